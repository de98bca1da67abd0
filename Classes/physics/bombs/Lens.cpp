/*
 * Keeps an enlarged copy of part of the screen in a texture and frames it. The scale must be set
 * before the origin, since the captured area is the content size divided by it, and both before a
 * capture.
 */
#include "physics/bombs/Lens.h"

#include <algorithm>
#include <cmath>

#include "core/Text.h"
#include "render/Renderer.h"
#include "scene/Director.h"

Lens::Lens(int width, int height) : RenderTexture(width, height) {
    setContentSize({static_cast<float>(width), static_cast<float>(height)});
    getSprite()->setAnchorPoint({0, 0});
    getSprite()->setPosition({0, 0});
}

bool Lens::canTechnicallyCreateLens() {
    return !engine::contains(engine::Renderer::instance().getExtensions(), "GL_QCOM");
}

void Lens::setOrigin(engine::Vec2 requested) {
    const engine::Size screen = engine::Director::instance().getWinSize();
    const engine::Size captured = getContentSize() / lensScale_;
    // On a 480 wide screen, a 200 wide lens at scale 2 captures 100, so a request of 420 becomes
    // 380 and the offset -40.
    const engine::Vec2 allowed{std::min(std::max(requested.x, 0.0f), screen.width - captured.width),
                               std::min(std::max(requested.y, 0.0f), screen.height - captured.height)};
    offset_ = allowed - requested;
    origin_ = {std::trunc(allowed.x), std::trunc(allowed.y)};
}

void Lens::capture(engine::Node& node) {
    // Maps the origin to the texture's corner: a point p lands at (p - origin) * scale.
    render(node, {lensScale_, 0, 0, lensScale_, -origin_.x * lensScale_, -origin_.y * lensScale_});
}

void Lens::draw(engine::Renderer& renderer, const engine::Affine& nodeToWorld) {
    const engine::Size size = getContentSize();
    // The larger dark rectangle goes first, so the white one leaves only its outer edge showing.
    for (const auto& [share, color] : {std::pair{0.035f, engine::Color4{10, 21, 79}}, {0.02f, {255, 255, 255}}}) {
        const float rim = share * size.width;
        renderer.fillRect({{-rim, -rim}, {size.width + 2 * rim, size.height + 2 * rim}}, color, nodeToWorld);
    }
}
