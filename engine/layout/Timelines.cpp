/*
 * Plays one timeline at a time on a layout's root. run() finds it by name, resets the shared clock
 * and schedules advance(), which moves the clock, applies the matching tracks and goes on to the
 * next timeline at the end. All timelines must be added before the first run, since the scheduled
 * callback keeps an iterator into their vector.
 */
#include "layout/Timelines.h"

#include <algorithm>

#include "core/Log.h"

namespace engine {
namespace {

constexpr std::string_view kScheduleKey = "timeline";

}  // namespace

// Tracks belong in place before the first run too, as resting poses are taken only then.
void Timelines::addTrack(std::string timeline, Node& node, Property property, KeyedTrack keys) {
    tracks_.push_back({std::move(timeline), &node, property, std::move(keys), {}});
}

bool Timelines::has(std::string_view name) const {
    return std::ranges::find(timelines_, name, &Timeline::name) != timelines_.end();
}

void Timelines::run(std::string_view name) {
    const auto timeline = std::ranges::find(timelines_, name, &Timeline::name);
    if (timeline == timelines_.end()) return logError("A layout has no timeline \"%s\"", std::string(name).c_str());
    // Only once: a later run would take an already animated pose for the resting one, and its
    // offsets would add up.
    if (!std::exchange(hasRun_, true)) takeRestingPoses();

    time_ = 0;
    root_.schedule(kScheduleKey, [self = Retained(this), timeline](float dt) { self->advance(*timeline, dt); });
    // Shows the first pose at once instead of a frame later.
    advance(*timeline, 0);
}

void Timelines::takeRestingPoses() {
    for (Track& track : tracks_)
        track.rest = track.property == Property::Move ? track.node->getPosition()
                                                      : Vec2{track.node->getScaleX(), track.node->getScaleY()};
}

void Timelines::advance(const Timeline& timeline, float dt) {
    time_ += dt;
    // The sum of the frames falls a hair short, which would make every loop a frame too long.
    if (time_ + dt / 2 >= timeline.duration) time_ = timeline.duration;
    for (const Track& track : tracks_)
        if (track.timeline == timeline.name) apply(track, time_);
    if (time_ < timeline.duration) return;

    // Must come before run(), which schedules the next timeline under the same key.
    root_.unschedule(kScheduleKey);
    if (!timeline.next.empty()) run(timeline.next);
}

void Timelines::apply(const Track& track, float time) {
    const Vec2 value = track.keys.at(time);
    switch (track.property) {
        case Property::Move: return track.node->setPosition(track.rest + value);
        // Factors, not sizes: a node resting at 0.5 with a key of 2 ends at 1.
        case Property::Scale: return track.node->setScale(track.rest.x * value.x, track.rest.y * value.y);
        case Property::Rotation: return track.node->setRotation(value.x);
        case Property::Opacity:
            // Clamped first, because converting a float outside the byte's range is undefined.
            return track.node->setOpacity(static_cast<std::uint8_t>(std::clamp(value.x, 0.0f, 255.0f)));
        case Property::Visible: return track.node->setVisible(value.x > 0);
    }
}

}  // namespace engine
