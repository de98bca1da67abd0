/*
 * Adds a two-finger zoom to the scroll layer and decides which of the two a touch serves. Two
 * fingers open pinch_ and end any scroll; each later change in their distance becomes a change of
 * scale, and the pinch ends when one of them lifts. The zoom buttons take the same path through
 * zoomWithScaleDeltaAndCenter() with a fixed step.
 */
#include "toolkit/scrolling/ZoomScrollLayer.h"

#include <algorithm>

#include "core/Log.h"

namespace {

constexpr float kClosestFingers = 2;
constexpr float kScalePerPoint = 0.005f;
constexpr float kButtonStep = 0.075f;

}  // namespace

void ZoomScrollLayer::zoomWithScaleDeltaAndCenter(float delta, engine::Vec2) {
    const float before = getContentScale();
    // std::clamp needs maxScale_ to be at least 1. At its default of 1 the scale can't change.
    setContentScale(std::clamp(before + delta, 1.0f, maxScale_));
    // The offset grows with the scale, so the middle of the view stays put.
    scrollWithDeltaOffsetPoint(getCurrentOffsetPoint() * (getContentScale() - before));
}

void ZoomScrollLayer::zoomIn() {
    zoomWithScaleDeltaAndCenter(kButtonStep, {});
}

void ZoomScrollLayer::zoomOut() {
    zoomWithScaleDeltaAndCenter(-kButtonStep, {});
}

void ZoomScrollLayer::onTouchesBegan(engine::Touches touches) {
    // Fingers that land during a scroll or a pinch are ignored, so neither mode interrupts the
    // other here.
    if (!controlEnabled_ || isNavigationModeEnabled()) return;
    if (touches.size() == 2)
        enableZoomMode(touches);
    else
        ScrollLayer::onTouchesBegan(touches);
}

void ZoomScrollLayer::onTouchesMoved(engine::Touches touches) {
    if (!controlEnabled_) return;
    if (!pinch_ && (getIsScrollMode() || touches.size() == 1)) return ScrollLayer::onTouchesMoved(touches);
    // Catches two fingers that landed one after the other and so never began as a pair.
    if (!pinch_ && touches.size() == 2) enableZoomMode(touches);
    if (pinch_) followPinch(touches);
}

// Heard even while control is off, so that a scroll or pinch begun before always ends.
void ZoomScrollLayer::onTouchesEnded(engine::Touches touches) {
    if (!pinch_) return ScrollLayer::onTouchesEnded(touches);
    if (std::ranges::find_first_of(touches, pinch_->fingers, {}, &engine::Touch::id, &engine::Touch::id) !=
        touches.end())
        disableZoomMode();
}

void ZoomScrollLayer::enableZoomMode(engine::Touches touches) {
    // This also forgets the tracked finger, so the one left after a pinch doesn't scroll until it
    // is put down again.
    disableScrollMode();
    pinch_ = Pinch{.fingers = {touches[0], touches[1]}, .distance = 0, .center = {}};
    engine::log("ZOOM MODE WAS ENABLED!");
}

void ZoomScrollLayer::disableZoomMode() {
    pinch_.reset();
}

void ZoomScrollLayer::followPinch(engine::Touches touches) {
    auto& [first, second] = pinch_->fingers;
    // An event may bring only one of the two fingers; the other keeps its last known location.
    for (const engine::Touch& touch : touches) {
        if (touch.id == first.id) first = touch;
        if (touch.id == second.id) second = touch;
    }
    const float distance = (second.location - first.location).length();
    // The stored distance stays as it was, so the next wider step is measured from there.
    if (distance < kClosestFingers) return;

    // Going from 100 to 140 apart adds 40 * 0.005 = 0.2 to the scale. The first step has no
    // earlier distance, so it only records the distance and the centre.
    if (const float before = std::exchange(pinch_->distance, distance); before > 0)
        return zoomWithScaleDeltaAndCenter((distance - before) * kScalePerPoint, pinch_->center);
    pinch_->center = (first.location + second.location) / 2;
    engine::log("ZOOM STARTED with center point x:%f y:%f", pinch_->center.x, pinch_->center.y);
    engine::log("Zoom Radius New :%f", distance);
}
