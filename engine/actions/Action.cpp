#include "actions/Action.h"

namespace engine {

bool Action::isOverAt(double seconds) const {
    // Far less than a frame, and more than the rounding in a duration that is meant to be whole frames.
    constexpr double kTolerance = 1e-4;
    return seconds + kTolerance >= duration_;
}

}  // namespace engine
