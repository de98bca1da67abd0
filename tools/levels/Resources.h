#pragma once

#include "assetbuilder/levels/Level.h"

namespace levels {

/// What the game has loaded by the time it starts this level.
void loadResourcesFor(LevelId id);

}  // namespace levels
