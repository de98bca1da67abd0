#pragma once

#include "levels/LevelFile.h"
#include "levels/Table.h"

namespace levels {

/// Plays a level with a box or a person on every spot that it offers, to learn which bombs fell it and who gets hit.
/// Puts the best spots first in `file`, and answers the most promising rounds.
std::vector<Round> survey(playtest::Driver& driver, LevelFile& file, const Round& hint, double seconds, unsigned seed);

/// How many of the level's boxes and people meet the wrong fate on all of their spots.
int countMissedGoals(const Level& level, const Outcome& outcome);

}  // namespace levels
