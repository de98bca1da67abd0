#pragma once

#include "levels/LevelFile.h"

namespace levels {

/// One PNG of the levels as the game draws them on a 4:3 screen, each with its target and its solution's bombs.
void saveContactSheet(const std::vector<LevelFile>& files, const assets::Path& picture, int jobs);

}  // namespace levels
