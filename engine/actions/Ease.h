#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// How progress is spread over time. `In`, `Out` and `InOut` have rate 2; `Back` overshoots at the end;
/// `Step` stays at the start until the end.
enum class Ease { Linear, In, Out, InOut, ExponentialIn, ExponentialOut, SineInOut, Back, Step };

float applyEase(Ease ease, float progress);

/// By the name that files use: "linear", "inOut", "exponentialOut" and so on.
std::optional<Ease> findEase(std::string_view name);

}  // namespace engine
