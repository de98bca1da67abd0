/*
 * Adds up the elapsed time and turns it into a fading sine offset, in two phases, until the shake
 * runs out at 0.45 seconds.
 */
#include "gameplay/scene/EarthQuake.h"

#include <cmath>

namespace {

// Each phase lasts one period.
constexpr float kJoltSeconds = 0.2f;
constexpr float kTremorSeconds = 0.25f;

}  // namespace

std::optional<float> EarthQuake::computeEarthQuakeValue(float dt) {
    elapsed_ += dt;
    if (elapsed_ >= kJoltSeconds + kTremorSeconds) return std::nullopt;
    // With an amplitude of 8 the swing fades from 8 to 7 during the jolt and from 2 to 1 during
    // the tremor.
    const auto swing = [this](float amplitude, float start, float period) {
        return (amplitude - (elapsed_ - start) / period) * std::sin(elapsed_ * 6.28f / period);
    };
    return elapsed_ <= kJoltSeconds ? swing(amplitude_, 0, kJoltSeconds)
                                    : swing(amplitude_ / 4, kJoltSeconds, kTremorSeconds);
}
