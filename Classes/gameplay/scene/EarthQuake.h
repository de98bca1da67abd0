#pragma once

#include <optional>

/// The up-and-down shake of the view: a hard jolt, then a quarter as much.
class EarthQuake {
public:
    /// In points.
    explicit EarthQuake(float amplitude) : amplitude_(amplitude) {}

    /// The view's offset after `dt` more seconds; nothing once the shake is over.
    std::optional<float> computeEarthQuakeValue(float dt);

private:
    float amplitude_;
    float elapsed_ = 0;
};
