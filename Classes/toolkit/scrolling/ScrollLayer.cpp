/*
 * Moves one content node by an offset from its initial point, held between limits that follow from
 * the sizes, the scale and the anchor. Drags, glides and the scroll methods all end in
 * scrollToOffsetPointWithDuration(), which clamps the offset and then jumps or animates. Meanwhile
 * a scheduled sampler reads the real position back into offset_ and measures the recent movement
 * in speed_, which sets the length of the glide when the finger lifts. A content node has to be
 * set before anything scrolls or scales.
 */
#include "toolkit/scrolling/ScrollLayer.h"

#include <algorithm>
#include <cmath>

#include "actions/Actions.h"
#include "core/Log.h"
#include "shell/PlatformParams.h"

using engine::Vec2;

namespace {

constexpr std::string_view kSampler = "sampler";
constexpr float kSampleSeconds = 0.1f;
constexpr float kGlideSeconds = 0.8f;
/// The content runs ahead of the finger.
constexpr Vec2 kDragGain{1.5625f, 1.25f};

}  // namespace

ScrollLayer::ScrollLayer() {
    setAnchorPoint({0.5f, 0});
}

void ScrollLayer::setContentNode(Node* node) {
    removeAllChildren();
    content_ = node;
    initialPoint_ = getContentSize().at(node->getAnchorPoint().x * getScaleX(), node->getAnchorPoint().y * getScaleY());
    node->setPosition(initialPoint_);
    addChild(node, 0);
    calculateScaledOffsetPoints();
}

// Has to run again whenever the content or its scale changes. Content 1000 wide in a layer 480
// wide, both at scale 1, leaves a spare of -520: with an anchor of 0.5 the limits are -260 and
// 260, with an anchor of 0 they are -520 and 0.
void ScrollLayer::calculateScaledOffsetPoints() {
    const Vec2 spare =
        getContentSize().at(getScaleX(), getScaleY()) - content_->getContentSize().at(1, 1) * getContentScale();
    const Vec2 anchor = content_->getAnchorPoint();
    offsetMin_ = {spare.x * (1 - anchor.x), spare.y * (1 - anchor.y)};
    offsetMax_ = {-spare.x * anchor.x, -spare.y * anchor.y};
}

Vec2 ScrollLayer::analyzeLimitsOfOffset(Vec2 offset) const {
    // Content that is smaller than the layer can't move: it stays midway between its crossed limits.
    const auto limit = [](float value, float lowest, float highest) {
        // Content 280 wide in a layer of 480, with an anchor of 0, has the limits 200 and 0, so it
        // rests at 100, with equal room on both sides.
        return lowest <= highest ? std::clamp(value, lowest, highest) : (lowest + highest) / 2;
    };
    return {limit(offset.x, offsetMin_.x, offsetMax_.x), limit(offset.y, offsetMin_.y, offsetMax_.y)};
}

void ScrollLayer::setContentScale(float scale) {
    content_->setScale(scale);
    calculateScaledOffsetPoints();
    // A zero move only clamps the offset again, as the new scale may have narrowed the limits.
    scrollWithDeltaOffsetPoint({});
}

Vec2 ScrollLayer::convertToContentNode(Vec2 point) const {
    return content_->nodeToParentTransform().inverted().apply(point);
}

void ScrollLayer::scrollWithDeltaOffsetPoint(Vec2 delta, float duration, eEASE_TYPES ease) {
    // Counts movement since the last sample, so that a glide starting between two samples includes
    // it.
    speed_ += delta;
    scrollToOffsetPointWithDuration(offset_ + delta, duration, ease);
}

void ScrollLayer::scrollToRightCorner(float duration) {
    scrollToOffsetPointWithDuration(offsetMin_, duration, eEASE_TYPES::InOut);
}

void ScrollLayer::scrollToLeftCorner(float duration) {
    scrollToOffsetPointWithDuration(offsetMax_, duration, eEASE_TYPES::InOut);
}

void ScrollLayer::scrollToCenter(float duration) {
    scrollToOffsetPointWithDuration({}, duration, eEASE_TYPES::InOut);
}

void ScrollLayer::scrollToOffsetPointWithDuration(Vec2 offset, float duration, eEASE_TYPES ease) {
    namespace actions = engine::actions;
    // This is the target; during an animation the sampler overwrites it with the place actually
    // reached.
    offset_ = analyzeLimitsOfOffset(offset);
    // This also drops the closing callback of the earlier move, which would stop the sampler that
    // the new move needs.
    content_->stopAllActions();
    schedule(
        kSampler, [this](float dt) { updateCurrentOffset(dt); }, kSampleSeconds);
    if (duration == 0) return content_->setPosition(initialPoint_ + offset_);
    content_->runAction(actions::sequence({actions::ease(actions::moveTo(duration, initialPoint_ + offset_), ease),
                                           actions::call([this] { scrollAnimationDidEnd(); })}));
}

void ScrollLayer::stopAnimations() {
    content_->stopAllActions();
    // The stopped sequence can no longer make this call itself.
    scrollAnimationDidEnd();
}

void ScrollLayer::scrollAnimationDidEnd() {
    // With a dt of 0 this reads the position but never completes a sample, so speed_ is kept.
    updateCurrentOffset(0);
    unschedule(kSampler);
}

void ScrollLayer::updateCurrentOffset(float dt) {
    offset_ = content_->getPosition() - initialPoint_;
    sinceSample_ += dt;
    if (sinceSample_ <= kSampleSeconds) return;
    sinceSample_ = 0;
    // If the content was at x 30 at the last sample and is at 48 now, the speed is 18, and a glide
    // aims 18 further.
    speed_ = offset_ - std::exchange(sampledOffset_, offset_);
}

const engine::Touch* ScrollLayer::findTracked(engine::Touches touches) const {
    // While no finger is tracked, trackedId_ is empty and equals no id, so nothing is found.
    const auto found =
        std::ranges::find_if(touches, [this](const engine::Touch& touch) { return touch.id == trackedId_; });
    return found == touches.end() ? nullptr : &*found;
}

void ScrollLayer::onTouchesBegan(engine::Touches touches) {
    if (scrolling_ || touches.size() != 1) return;
    lastTouch_ = touches[0].location;
    trackedId_ = touches[0].id;
}

void ScrollLayer::onTouchesMoved(engine::Touches touches) {
    const engine::Touch* touch = findTracked(touches);
    if (!touch) return;
    const Vec2 travel = touch->location - lastTouch_;
    if (scrolling_)
        scrollWithDeltaOffsetPoint({travel.x * kDragGain.x, travel.y * kDragGain.y});
    else if (std::max(std::abs(travel.x), std::abs(travel.y)) >= PlatformParams::PTM_Ratio_Current() / 2)
        enableScrollMode();
    // Until scrolling starts, lastTouch_ stays put and small moves add up to the threshold. The
    // move that crosses it only starts the mode, so the content doesn't jump by that distance.
    if (scrolling_) lastTouch_ = touch->location;
}

void ScrollLayer::onTouchesEnded(engine::Touches touches) {
    if (!findTracked(touches)) return;
    trackedId_.reset();
    if (!scrolling_) return;
    scrollWithDeltaOffsetPoint(speed_, kGlideSeconds, eEASE_TYPES::ExponentialOut);
    // Has to follow the glide, because it clears speed_. The glide runs on the content node and so
    // outlives the mode.
    disableScrollMode();
}

void ScrollLayer::enableScrollMode() {
    stopAnimations();  // a glide is caught where it is, not where it was going
    scrolling_ = true;
    speed_ = {};
    // The first sample then measures this drag alone, not movement from before it.
    sampledOffset_ = offset_;
    engine::log("SCROLL MODE was STARTED!");
}

void ScrollLayer::disableScrollMode() {
    scrolling_ = false;
    speed_ = {};
    trackedId_.reset();
    unschedule(kSampler);
    engine::log("SCROLL MODE was ENDED!");
}
