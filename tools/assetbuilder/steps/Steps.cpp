#include "assetbuilder/steps/Steps.h"

namespace assets {

Plan planAssets(const Path& content) {
    // Slow steps first, so that no processor is left alone with a long job at the end.
    constexpr void (*kSteps[])(Plan&) = {
        planSounds, planPictures, planTexts, planParticles, planLayouts,
    };
    Plan plan(content);
    for (const auto step : kSteps) plan.attempt(content, [&] { step(plan); });
    return plan;
}

}  // namespace assets
