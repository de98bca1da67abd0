/*
 * Turns touches into panning and zooming, and holds the layer over bounds given in its parent's
 * space. The handlers keep their own list of fingers in `touches_`: one finger pans, or in frame
 * mode lets `update` scroll, and two go to `pinch`. All these motions end in `panBy`, which
 * applies the resistance at the bounds. When the last finger lifts, `recoverPositionAndScale`
 * eases out any pull that is left.
 */
#include "toolkit/scrolling/LayerPanZoom.h"

#include <algorithm>
#include <cmath>

#include "actions/Actions.h"

using engine::Touch;
using engine::Vec2;

LayerPanZoom::LayerPanZoom() {
    Layer::setTouchEnabled(true);
}

void LayerPanZoom::setMaxScale(float scale) {
    maxScale_ = scale;
    setScale(std::min(getScale(), scale));
    // May raise the scale above the new maximum again, as covering the bounds takes precedence.
    fitToBounds();
}

void LayerPanZoom::setMinScale(float scale) {
    minScale_ = scale;
    setScale(std::max(getScale(), scale));
}

void LayerPanZoom::setPanBoundsRect(const engine::Rect& bounds) {
    bounds_ = bounds;
    fitToBounds();
}

float LayerPanZoom::minPossibleScale() const {
    const engine::Size size = getContentSize();
    if (!hasBounds() || size.width <= 0 || size.height <= 0) return minScale_;
    // The larger ratio covers both directions: a layer of 1000 by 500 needs 0.5 and 0.8 for bounds
    // of 500 by 400, so it gets 0.8.
    return std::max(bounds_.size.width / size.width, bounds_.size.height / size.height);
}

float LayerPanZoom::edgeDistance(float gap) const {
    // A negative gap means that the layer reaches beyond the bounds on that side, which counts as
    // no pull.
    return hasBounds() ? std::max(gap, 0.0f) : 0;
}

float LayerPanZoom::topEdgeDistance() const {
    return edgeDistance(bounds_.top() - boundingBox().top());
}

float LayerPanZoom::bottomEdgeDistance() const {
    return edgeDistance(boundingBox().origin.y - bounds_.origin.y);
}

float LayerPanZoom::leftEdgeDistance() const {
    return edgeDistance(boundingBox().origin.x - bounds_.origin.x);
}

float LayerPanZoom::rightEdgeDistance() const {
    return edgeDistance(bounds_.right() - boundingBox().right());
}

Vec2 LayerPanZoom::wayBack() const {
    // A layer pulled 30 to the right leaves a gap of 30 at the left edge, which gives -30 for x.
    return {rightEdgeDistance() - leftEdgeDistance(), topEdgeDistance() - bottomEdgeDistance()};
}

void LayerPanZoom::fitToBounds() {
    // The scale goes first: once the layer is as large as the bounds, no more than one edge in
    // each direction can be pulled in, and one move closes the gap.
    setScale(std::max(getScale(), minPossibleScale()));
    setPosition(getPosition() + wayBack());
}

void LayerPanZoom::recoverPositionAndScale() {
    using namespace engine::actions;
    const Vec2 position = getPosition();
    const float scale = getScale();
    // The fit is carried out for a moment to learn the target; the old position and scale are put
    // back below, and the actions cover the way.
    fitToBounds();
    if (getPosition() == position && getScale() == scale) return;

    const float seconds = settings.rubberEffectRecoveryTime;
    runAction(spawn({moveTo(seconds, getPosition()), scaleTo(seconds, getScale())}));
    setPosition(position);
    setScale(scale);
}

void LayerPanZoom::onEnter() {
    schedule("LayerPanZoom::update", [this](float dt) { update(dt); });
    Layer::onEnter();
}

void LayerPanZoom::onTouchesBegan(engine::Touches touches) {
    // Stops a recovery under way, which would otherwise work against the fingers.
    stopAllActions();
    // Just the first finger resets the distance. It stays readable after the last one lifts, so a
    // click can still be judged then.
    if (touches_.empty()) touchDistance_ = 0;
    touches_.insert(touches_.end(), touches.begin(), touches.end());
}

void LayerPanZoom::onTouchesMoved(engine::Touches touches) {
    for (Touch& held : touches_) {
        // Done for fingers missing from this event too; otherwise `pinch` would count their last
        // motion again.
        held.previousLocation = held.location;
        if (const auto moved = std::ranges::find(touches, held.id, &Touch::id); moved != touches.end())
            held.location = moved->location;
    }
    if (touches_.size() > 1) return pinch(touches_[0], touches_[1]);
    if (touches_.empty()) return;

    const Vec2 motion = inParent(touches_[0].location) - inParent(touches_[0].previousLocation);
    // Adds up the path, not the displacement: 200 out and 200 back make 400.
    touchDistance_ += motion.length();
    if (settings.mode == Mode::Default) panBy(motion);
}

void LayerPanZoom::onTouchesEnded(engine::Touches touches) {
    for (const Touch& touch : touches) std::erase_if(touches_, [&](const Touch& held) { return held.id == touch.id; });
    if (touches_.empty()) recoverPositionAndScale();
}

void LayerPanZoom::pinch(const Touch& first, const Touch& second) {
    const float before = (first.previousLocation - second.previousLocation).length();
    if (before == 0) return;
    const float wanted = getScale() * (first.location - second.location).length() / before;
    // Hard bounds must stay covered during the pinch. With a rubber effect the layer may shrink
    // further until the fingers lift.
    const float smallest = rubberEffectRatio_ == 0 ? std::max(minScale_, minPossibleScale()) : minScale_;

    // The point between the fingers is taken before the scale changes. Afterwards the layer is
    // panned so that this same point lies under their new middle.
    const Vec2 pivot = convertToNodeSpace((first.previousLocation + second.previousLocation) / 2);
    // The lower limit wins if it exceeds `maxScale_`, a case that `std::clamp` doesn't allow.
    setScale(std::max(std::min(wanted, maxScale_), smallest));
    panBy(inParent((first.location + second.location) / 2) - nodeToParentTransform().apply(pivot));
}

void LayerPanZoom::panBy(Vec2 motion) {
    const Vec2 pulled = wayBack();
    setPosition(getPosition() + motion);
    // Just the pull added by this motion is resisted, not what was there before. At a ratio of
    // 0.25, with an edge already pulled by 10, a motion of 20 gets 15 taken off and shows as 5.
    const Vec2 resisted = rubberEffectRatio_ == 0 ? wayBack() : (wayBack() - pulled) * (1 - rubberEffectRatio_);
    setPosition(getPosition() + resisted);
}

float LayerPanZoom::frameSpeed(float distanceToEdge, float margin) const {
    if (margin <= 0 || distanceToEdge > margin) return 0;
    // Fastest at the edge and slowest at the margin's inner end: with the default settings, a
    // distance of 25 gives 775. A finger beyond the edge counts as being on it.
    return std::lerp(settings.maxSpeed, settings.minSpeed, std::max(distanceToEdge, 0.0f) / margin);
}

void LayerPanZoom::update(float dt) {
    if (settings.mode != Mode::Frame || touches_.size() != 1) return;
    const engine::Rect frame = hasBounds() ? bounds_ : boundingBox();
    const Vec2 finger = inParent(touches_[0].location);
    // Near the left edge the layer moves right, which brings in what lies to the left; the other
    // edges work likewise.
    const Vec2 velocity{frameSpeed(finger.x - frame.origin.x, settings.leftFrameMargin) -
                            frameSpeed(frame.right() - finger.x, settings.rightFrameMargin),
                        frameSpeed(finger.y - frame.origin.y, settings.bottomFrameMargin) -
                            frameSpeed(frame.top() - finger.y, settings.topFrameMargin)};
    panBy(velocity * dt);
}
