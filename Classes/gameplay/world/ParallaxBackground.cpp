/*
 * Builds the scenery round a front node and makes the distant layers lag when the whole is moved.
 * The constructor takes the front node's size, hangs the pieces in one batch behind it and one
 * before it, and last of all records the home position. From then on setPosition turns the
 * distance from home into an offset for each registered layer, while the ground, the grass and the
 * side pieces move rigidly with the node.
 */
#include "gameplay/world/ParallaxBackground.h"

#include <cmath>

#include "render/FrameCache.h"
#include "scene/Sprite.h"
#include "scene/SpriteBatchNode.h"
#include "shell/PlatformParams.h"

using engine::Vec2;

namespace {

constexpr Vec2 kBottomCenter{0.5f, 0};
constexpr int kBackBatchTag = 20;
constexpr int kFrontBatchTag = 21;

enum class Side { Above, Below };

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

/// Continues a piece with its mirror image, for when the camera shakes past the top or the bottom of the world.
void addReflection(engine::Node* piece, engine::SpriteFrame* frame, Side side) {
    auto* reflection = engine::make<engine::Sprite>(frame);
    reflection->setFlipY(true);
    reflection->setAnchorPoint({0, 0});
    // The reflection is a child, so the piece's scale applies to it as well. One full height up or
    // down puts it edge to edge with the piece.
    reflection->setPosition(piece->getContentSize().at(0, side == Side::Above ? 1.f : -1.f));
    piece->addChild(reflection);
}

/// Two side by side, overlapping by a point so that no seam shows. Grass stands on whole points.
void addStrip(engine::Node* batch, engine::SpriteFrame* frame, float middle, bool wholePoints = false) {
    if (!frame) return;
    const float half = sceneryScale() * frame->getSize().width / 2;
    // With middle 500 and half 300 the centres are 200 and 799, so the pieces cover -100 to 500
    // and 499 to 1099.
    for (float x : {middle - half, middle + half - 1}) {
        if (wholePoints) x = std::ceil(x);
        addReflection(addPiece(batch, frame, kBottomCenter, {x, 0}), frame, Side::Below);
    }
}

}  // namespace

ParallaxBackground::ParallaxBackground(engine::Node* front, Vec2 anchor, Vec2 position) {
    setContentSize(front->getContentSize());
    setAnchorPoint(anchor);
    Node::setPosition(position);
    initSubLayers();

    front->setPosition(front->getContentSize().at(front->getAnchorPoint().x, front->getAnchorPoint().y));
    addChild(front, 0);
    enableParallax();
}

void ParallaxBackground::enableParallax() {
    parallaxEnabled_ = true;
    nullPosition_ = getPosition();
}

void ParallaxBackground::addNodeToParallaxArray(Node* node, Vec2 ratio, Vec2 offset) {
    movingLayers_.push_back({ratio, offset, node});
    node->setPosition(offset);
}

void ParallaxBackground::initSubLayers() {
    using engine::frameCache::find;
    using engine::frameCache::get;
    auto* behind = engine::make<engine::SpriteBatchNode>();
    auto* inFront = engine::make<engine::SpriteBatchNode>();
    addChild(behind, -1, kBackBatchTag);
    addChild(inFront, 1, kFrontBatchTag);

    const engine::Size size = getContentSize();
    engine::SpriteFrame* sky = get("background2.png");
    Node* far = addPiece(behind, sky, {0.5f, 1}, {});
    addReflection(far, sky, Side::Above);
    addNodeToParallaxArray(far, {0.1f, 1}, size.at(0.5f, 1));
    addNodeToParallaxArray(addPiece(behind, get("background1.png"), kBottomCenter, {}), {0.3f, 1}, size.at(0.5f, 0));

    addStrip(behind, get("background0.png"), size.width / 2);
    addStrip(inFront, find("back_ground_grass.png"), size.width / 2, true);
    addPiece(inFront, find("background_left.png"), {0, 0}, {0, 0});
    addPiece(inFront, find("background_right.png"), {1, 0}, size.at(1, 0));
}

void ParallaxBackground::setPosition(Vec2 position) {
    Node::setPosition(position);
    if (!parallaxEnabled_) return;
    // The position is in the parent's units and the layers stand in this node's, hence the
    // division by the scale.
    const Vec2 shift = (position - nullPosition_) / getScale();
    // A child already moves in full with its parent, so only the difference, ratio minus 1, is
    // added. For a shift of 100 and a ratio of 0.1 the layer is set back by 90 and travels 10; a
    // ratio of 1 keeps it fixed to the ground.
    for (const auto& [ratio, offset, node] : movingLayers_)
        node->setPosition(offset + Vec2{shift.x * (ratio.x - 1), shift.y * (ratio.y - 1)});
}
