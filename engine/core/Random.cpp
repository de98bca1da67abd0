#include "core/Random.h"

#include <random>

namespace engine {
namespace {

// The standard fixes this generator's numbers but not those of its distributions, so none is used.
std::mt19937& generator() {
    static std::mt19937 numbers;
    return numbers;
}

}  // namespace

void seedRandom(std::uint32_t seed) {
    generator().seed(seed);
}

std::uint32_t randomBelow(std::uint32_t count) {
    return static_cast<std::uint32_t>(std::uint64_t{generator()()} * count >> 32);
}

float randomUnit() {
    constexpr std::uint32_t kSteps = 1 << 24;  // as many as a float tells apart
    return static_cast<float>(randomBelow(kSteps)) / kSteps;
}

float randomSigned() {
    return randomUnit() * 2 - 1;
}

}  // namespace engine
