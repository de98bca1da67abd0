/*
 * Splits one colour into the node's colour and opacity, and draws the content rectangle as one
 * quad of the white texture.
 */
#include "scene/ColorLayer.h"

#include "render/Quads.h"
#include "render/Renderer.h"

namespace engine {

ColorLayer::ColorLayer(Color4 color) {
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
}

void ColorLayer::draw(Renderer& renderer, const Affine& nodeToWorld) {
    const Color4 tint = getDisplayedTint();
    if (tint.a == 0) return;
    // The empty source puts all corners at uv 0, 0, which does for a one-pixel texture.
    const Quad quad = makeQuad({{}, getContentSize()}, {}, {1, 1}, tint);
    renderer.drawQuads({&quad, 1}, renderer.getWhiteTexture(), tint.a == 255 ? kBlendOpaque : kBlendNormal,
                       nodeToWorld);
}

}  // namespace engine
