/*
 * Runs the ordinary Node visit inside a clip, the node's bounding box taken from parent to screen
 * points.
 */
#include "scene/ClippingNode.h"

#include "render/Renderer.h"

namespace engine {

void ClippingNode::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!isVisible()) return;
    renderer.drawClipped(parentToWorld.apply(boundingBox()), [&] { Node::visit(renderer, parentToWorld); });
}

}  // namespace engine
