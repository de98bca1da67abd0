#pragma once

#include <cstdint>

namespace playtest {

class Driver;

/// Does so many things at random that a player might do, but never confirms quitting the game.
void runMonkey(Driver& game, int actions, std::uint32_t seed);

}  // namespace playtest
