#pragma once

#include "levels/LevelFile.h"

namespace levels {

/// One PNG of the levels as the game draws them on a 4:3 screen, each with its target and its solution's bombs,
/// or as those leave it.
void saveContactSheet(const std::vector<LevelFile>& files, const assets::Path& picture, bool fallen, int jobs);

}  // namespace levels
