#include "actions/KeyedTrack.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool KeyedTrack::add(const Key& key) {
    if (!std::isfinite(key.time + key.value.lengthSquared()) || (!keys_.empty() && key.time < keys_.back().time))
        return false;
    keys_.push_back(key);
    return true;
}

Vec2 KeyedTrack::at(float time, Vec2 rest) const {
    if (keys_.empty()) return rest;
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return next->value;
    const Key& last = next[-1];
    if (next == keys_.end()) return last.value;
    return last.value +
           (next->value - last.value) * applyEase(last.ease, (time - last.time) / (next->time - last.time));
}

}  // namespace engine
