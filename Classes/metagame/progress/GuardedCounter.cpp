#include "metagame/progress/GuardedCounter.h"

#include <algorithm>
#include <climits>
#include <random>

void GuardedCounter::set(int value) {
    // Not the game's generator: its sequence must not depend on how often a counter changes.
    static std::mt19937 masks{std::random_device{}()};
    mask_ = masks();
    masked_ = static_cast<unsigned>(value) ^ mask_;
}

void GuardedCounter::add(int amount) {
    set(static_cast<int>(std::clamp<long long>(static_cast<long long>(get()) + amount, INT_MIN, INT_MAX)));
}
