/*
 * Keeps a sprite and an optional border in one batch and handles them as a pair. Both have the
 * same z order, so which one lies on top depends on the order in which they are added or raised:
 * the border first, the sprite after it. Creation by name looks up the frame before it touches the
 * old pair.
 */
#include "physics/bodies/GraphicBody.h"

#include <algorithm>

#include "core/Text.h"
#include "render/FrameCache.h"
#include "render/Renderer.h"
#include "shell/PlatformParams.h"
#include "toolkit/render/SpriteBatchNodeEXT.h"

namespace {

constexpr int kSpriteZ = 1;
constexpr engine::Color3 kBorderColor{10, 21, 79};
constexpr engine::Color3 kGlassBorderColor{12, 50, 125};

}  // namespace

bool GraphicBody::createSpriteWithParameters(const std::string& name, float scale, bool withBorder, bool flipX) {
    engine::SpriteFrame* frame = engine::frameCache::get(name + ".png");
    if (!frame) return false;
    replaceSprites([&](float border) { return SpriteEXT::createWithSpriteFrame(frame, scale, border, flipX); },
                   withBorder, engine::contains(name, "glass"));
    // Kept without ".png", so that the same name can find the physics shape again, as
    // Body::makeFlip() needs.
    frameName_ = name;
    return true;
}

void GraphicBody::replaceSprites(const std::function<SpriteEXT*(float)>& make, bool withBorder, bool isGlass) {
    removeSprite();
    if (withBorder) {
        // Thinner than a pixel, it would show on some edges and not on others.
        border_ = make(std::max(PlatformParams::BEAMS_BORDERS_Width(), 1.0f));
        border_->setColor(isGlass ? kGlassBorderColor : kBorderColor);
        batch_->addChild(border_, kSpriteZ);
    }
    sprite_ = make(0);
    batch_->addChild(sprite_, kSpriteZ);
}

void GraphicBody::removeSprite() {
    for (auto* sprite : {&sprite_, &border_}) {
        // Out of the batch first, as that holds the sprite as its child; then the reference is
        // dropped. A second call finds null and does nothing.
        if (*sprite) (*sprite)->removeFromParent();
        *sprite = nullptr;
    }
}

void GraphicBody::placeSprites(engine::Vec2 position, float degrees) {
    for (SpriteEXT* sprite : {sprite_.get(), border_.get()}) {
        if (!sprite) continue;
        sprite->setPosition(position);
        sprite->setRotation(degrees);
    }
}

void GraphicBody::bringSpritesToFront() {
    // Border before sprite, as in replaceSprites(), so that the sprite ends up above it.
    if (border_) border_->setZOrder(kSpriteZ);
    if (sprite_) sprite_->setZOrder(kSpriteZ);
}

void GraphicBody::drawOutline(engine::Renderer& renderer, const engine::Affine& layerToWorld, bool filled) const {
    constexpr engine::Color4 kRed{255, 0, 0};
    constexpr float kLineWidth = 2;
    constexpr float kAxisLength = 20;
    if (!sprite_) return;

    const engine::Affine transform = layerToWorld * sprite_->nodeToParentTransform();
    std::vector<engine::Vec2> corners;
    // Only the first getVerticesCount() entries are corners to draw. They are in the sprite's own
    // coordinates, which `transform` takes on from there.
    for (const engine::Vertex& vertex : std::span(sprite_->getPolygon().vertices).first(sprite_->getVerticesCount()))
        corners.push_back({vertex.x, vertex.y});

    if (filled) renderer.fillPolygon(corners, {255, 0, 0, 128}, transform);
    // The index wraps round: with four corners, the last line runs from corner 3 to corner 0.
    for (std::size_t i = 0; !filled && i < corners.size(); ++i)
        renderer.strokeLine(corners[i], corners[(i + 1) % corners.size()], kLineWidth, kRed, transform);
    // Green is the sprite's y axis and red its x axis, so a turned sprite shows its angle.
    renderer.strokeLine({}, {0, kAxisLength}, kLineWidth, {0, 255, 0}, transform);
    renderer.strokeLine({}, {kAxisLength, 0}, kLineWidth, kRed, transform);
}
