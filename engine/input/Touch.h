#pragma once

#include <span>

#include "core/Geometry.h"

namespace engine {

/// One finger, in screen points from the bottom left.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
};

using Touches = std::span<const Touch>;

}  // namespace engine
