#pragma once

#include <cstdint>

namespace engine {

/// The one source of chance. The host seeds it, and a seed gives the same numbers on every machine.
void seedRandom(std::uint32_t seed);

/// Uniform in [0, count).
std::uint32_t randomBelow(std::uint32_t count);
/// Uniform in [0, 1).
float randomUnit();
/// Uniform in [-1, 1).
float randomSigned();

}  // namespace engine
