/*
 * Counts frames for actions and callbacks, and turns the counts into seconds when they are played
 * or called.
 */
#include "scene/Task.h"

#include <algorithm>
#include <cmath>

#include "scene/Director.h"

namespace engine {
namespace {

/// The frames that must pass for that time to be over, forgiving the rounding in times such as 0.1 s.
int toFrames(float seconds) {
    // A quotient of 6.004 gives 6 frames, one of 6.01 gives 7. Zero and negative times give 1, and
    // the cap keeps the cast within `int`.
    const double frames = std::ceil(static_cast<double>(seconds) / kFrameSeconds - 0.005);
    return frames > 1 ? static_cast<int>(std::min(frames, 1e9)) : 1;
}

}  // namespace

void ActionTask::advanceFrame() {
    // Multiplied afresh from the count, so rounding does not pile up.
    if (playback_.playTo(getOwner(), ++frames_ * static_cast<double>(kFrameSeconds))) end();
}

CallbackTask::CallbackTask(Node& owner, std::string_view key, Callback callback, float seconds, bool repeats)
    : Task(owner), key_(key), period_(toFrames(seconds)), repeats_(repeats) {
    setCallback(std::move(callback));
}

bool CallbackTask::repeatsEvery(float seconds) const {
    return repeats_ && period_ == toFrames(seconds);
}

void CallbackTask::setCallback(Callback callback) {
    callback_ = std::make_shared<Callback>(std::move(callback));
}

void CallbackTask::advanceFrame() {
    if (++frames_ < period_) return;
    frames_ = 0;
    if (!repeats_) end();
    // This copy keeps the function alive if the call replaces it through `setCallback`.
    const auto callback = callback_;
    (*callback)(static_cast<float>(period_) * kFrameSeconds);
}

}  // namespace engine
