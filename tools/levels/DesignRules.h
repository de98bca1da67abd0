#pragma once

#include "assetbuilder/levels/Level.h"

namespace levels {

/// Throws when the level breaks a rule that can be seen without playing: its goals, people, stock and lessons.
void requireSoundDesign(const Level& level);

/// Throws unless the solution can be played from the stock, and follows the level's lesson if it has one.
void requireFairSolution(const Level& level);

/// The bomb that a guided level has the player place first, in the middle of its beam.
std::optional<Shot> guidedShot(const Level& level);
bool followsGuidance(const Level& level, const Round& round);

/// Equal for two levels whose beams lie alike, mirrored or in another material.
std::string arrangementOf(const Level& level);

}  // namespace levels
