#pragma once

#include <vector>

#include "actions/Ease.h"
#include "core/Geometry.h"

namespace engine {

/// One or two numbers that change over time, from key to key.
class KeyedTrack {
public:
    struct Key {
        float time = 0;
        Vec2 value;
        Ease ease = Ease::InOut;  // of the way to the next key
    };

    /// False for a key that is earlier than the last, or not finite.
    bool add(const Key& key);
    /// The first key holds before its time and the last after it; a track without keys gives `rest`.
    Vec2 at(float time, Vec2 rest = {}) const;

private:
    std::vector<Key> keys_;
};

}  // namespace engine
