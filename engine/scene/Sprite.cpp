/*
 * Draws one frame as a single tinted quad, flipped and blended as set; `setFrame` keeps size and
 * opacity in step with the frame.
 */
#include "scene/Sprite.h"

#include "render/FrameCache.h"
#include "render/Quads.h"
#include "render/Renderer.h"

namespace engine {

Sprite::Sprite(SpriteFrame* frame) {
    setAnchorPoint(kCenterAnchor);
    setFrame(frame);
}

Sprite::Sprite(std::string_view frameName) : Sprite(frameCache::get(frameName)) {}

void Sprite::setFrame(SpriteFrame* frame) {
    frame_ = frame;
    // Reads the texture through `frame_`, so that is set first; a null frame stops the test before
    // `getRect`.
    opaque_ = getTexture() && getTexture()->isLargeAndOpaque(frame->getRect());
    setContentSize(frame ? frame->getSize() : Size{});
}

void Sprite::draw(Renderer& renderer, const Affine& nodeToWorld) {
    Texture* texture = getTexture();
    const Color4 tint = getDisplayedTint();
    if (!texture || tint.a == 0) return;

    const Size size = frame_->getSize();
    // Flipped in x, a picture 40 wide starts at 40 with width -40 and so covers the same place.
    const Rect place{size.at(flipX_, flipY_), {flipX_ ? -size.width : size.width, flipY_ ? -size.height : size.height}};
    const Quad quad = makeQuad(place, frame_->getRect(), texture->getSize(), tint);

    const BlendFunc blend = renderer.blendFor(blend_);
    const bool hidesBackground = opaque_ && tint.a == 255 && blend == kBlendNormal;
    renderer.drawQuads({&quad, 1}, texture, hidesBackground ? kBlendOpaque : blend, nodeToWorld);
}

}  // namespace engine
