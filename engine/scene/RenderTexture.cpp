#include "scene/RenderTexture.h"

#include <algorithm>

#include "render/Renderer.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height)
    : texture_(make<Texture>(Image(std::max(width, 1), std::max(height, 1)))),
      sprite_(make<Sprite>(make<SpriteFrame>(texture_, Rect{{}, texture_->getSize()}))) {
    addChild(sprite_);
}

void RenderTexture::render(Node& node, const Affine& parentToPicture) {
    // The node may hold this one, and a picture can't be drawn into itself.
    const bool visible = sprite_->isVisible();
    sprite_->setVisible(false);
    Renderer& renderer = Renderer::instance();
    renderer.drawInto(*texture_, [&] { node.visit(renderer, parentToPicture); });
    sprite_->setVisible(visible);
}

}  // namespace engine
