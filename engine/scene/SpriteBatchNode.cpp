/*
 * Visits its whole subtree inside one draw group that carries its blend.
 */
#include "scene/SpriteBatchNode.h"

#include "render/Renderer.h"

namespace engine {

void SpriteBatchNode::visit(Renderer& renderer, const Affine& parentToWorld) {
    renderer.drawGroup(blend_, [&] { Node::visit(renderer, parentToWorld); });
}

}  // namespace engine
