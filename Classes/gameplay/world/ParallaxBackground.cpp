#include "gameplay/world/ParallaxBackground.h"

#include <cmath>

#include "render/FrameCache.h"
#include "scene/Sprite.h"
#include "scene/SpriteBatchNode.h"
#include "shell/PlatformParams.h"

using engine::Vec2;

namespace {

constexpr Vec2 kBottomCenter{0.5f, 0};

float sceneryScale() {
    return PlatformParams::PLATFORM_Scale() / PlatformParams::sharedInstance()->getGameWorldBackgroundScale();
}

engine::Sprite* addPiece(engine::Node* batch, engine::SpriteFrame* frame, Vec2 anchor, Vec2 position) {
    auto* piece = engine::make<engine::Sprite>(frame);
    piece->setScale(sceneryScale());
    piece->setAnchorPoint(anchor);
    piece->setPosition(position);
    batch->addChild(piece);
    return piece;
}

/// Two side by side, overlapping by a point so that no seam shows.
void addStrip(engine::Node* batch, engine::SpriteFrame* frame, float middle) {
    if (!frame) return;
    const float half = sceneryScale() * frame->getSize().width / 2;
    addPiece(batch, frame, kBottomCenter, {middle - half, 0});
    addPiece(batch, frame, kBottomCenter, {middle + half - 1, 0});
}

}  // namespace

ParallaxBackground::ParallaxBackground(engine::Node* front, Vec2 anchor, Vec2 position) : nullPosition_(position) {
    setContentSize(front->getContentSize());
    setAnchorPoint(anchor);
    Node::setPosition(position);
    initSubLayers();

    front->setPosition(front->getContentSize().at(front->getAnchorPoint().x, front->getAnchorPoint().y));
    addChild(front, 0);
}

void ParallaxBackground::initSubLayers() {
    using engine::frameCache::find;
    using engine::frameCache::get;
    auto* behind = engine::make<engine::SpriteBatchNode>();
    auto* inFront = engine::make<engine::SpriteBatchNode>();
    addChild(behind, -1);
    addChild(inFront, 1);

    const engine::Size size = getContentSize();
    Node* far = addPiece(behind, get("background2.png"), {0.5f, 1}, size.at(0.5f, 1));
    Node* middle = addPiece(behind, get("background1.png"), kBottomCenter, size.at(0.5f, 0));
    movingLayers_ = {{far, 0.1f, far->getPosition()}, {middle, 0.3f, middle->getPosition()}};

    addStrip(behind, get("background0.png"), size.width / 2);
    addStrip(inFront, find("back_ground_grass.png"), size.width / 2);
    addPiece(inFront, find("background_left.png"), {0, 0}, {0, 0});
    addPiece(inFront, find("background_right.png"), {1, 0}, size.at(1, 0));
}

void ParallaxBackground::setPosition(Vec2 position) {
    Node::setPosition(position);
    const float shift = (position.x - nullPosition_.x) / getScale();
    for (const auto& [node, ratio, home] : movingLayers_) node->setPosition(home + Vec2{shift * (ratio - 1), 0});
}
