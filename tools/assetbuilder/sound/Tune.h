#pragma once

#include <vector>

#include "assetbuilder/sound/Signal.h"

namespace assets::sound {

struct Statement;

/// Renders the statement `tune`, with the tracks and patterns of `source`, to a seamless stereo loop.
std::vector<Signal> renderTune(const Statement& tune, const std::vector<Statement>& source);

}  // namespace assets::sound
