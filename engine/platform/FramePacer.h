#pragma once

#include <chrono>

namespace engine {

/// Turns real time into whole frames, so that the game runs at one speed on every display.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// How many frames to step now. After a stall it catches up a few and forgets the rest.
    int framesDue(Clock::time_point now = Clock::now());
    Clock::time_point nextFrameTime() const { return next_; }

private:
    Clock::time_point next_;
};

}  // namespace engine
