#include "actions/Ease.h"

#include <cmath>
#include <utility>

#include "core/Geometry.h"

namespace engine {

float applyEase(Ease ease, float progress) {
    constexpr float kOvershoot = 1.70158f;  // a tenth beyond the goal
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    const float rest = 1 - progress;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::In: return progress * progress;
        case Ease::Out: return 1 - rest * rest;
        case Ease::InOut: return progress < 0.5f ? 2 * progress * progress : 1 - 2 * rest * rest;
        case Ease::ExponentialIn: return std::exp2(-10 * rest);
        case Ease::ExponentialOut: return 1 - std::exp2(-10 * progress);
        case Ease::SineInOut: return (1 - std::cos(kPi * progress)) / 2;
        case Ease::Back: return 1 + rest * rest * (kOvershoot - (kOvershoot + 1) * rest);
        case Ease::Step: return 0;
    }
    return progress;
}

std::optional<Ease> findEase(std::string_view name) {
    constexpr std::pair<std::string_view, Ease> kNames[] = {
        {"linear", Ease::Linear},
        {"in", Ease::In},
        {"out", Ease::Out},
        {"inOut", Ease::InOut},
        {"exponentialIn", Ease::ExponentialIn},
        {"exponentialOut", Ease::ExponentialOut},
        {"sineInOut", Ease::SineInOut},
        {"back", Ease::Back},
        {"step", Ease::Step},
    };
    for (const auto& [known, ease] : kNames)
        if (known == name) return ease;
    return std::nullopt;
}

}  // namespace engine
