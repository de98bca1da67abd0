#include "platform/FramePacer.h"

namespace engine {
namespace {

constexpr std::chrono::nanoseconds kFrame{1'000'000'000 / 60};
constexpr int kMostFramesAtOnce = 4;

}  // namespace

int FramePacer::framesDue(Clock::time_point now) {
    int frames = 0;
    for (; next_ <= now && frames < kMostFramesAtOnce; ++frames) next_ += kFrame;
    // Half a frame out of step with the display, where its jitter can't turn one step into none or two.
    if (next_ <= now) next_ = now + kFrame / 2;
    return frames;
}

}  // namespace engine
