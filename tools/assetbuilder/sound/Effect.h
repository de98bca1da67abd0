#pragma once

#include <vector>

#include "assetbuilder/sound/Signal.h"

namespace assets::sound {

struct Statement;

/// Renders the statement `sound`, with the recipes of `source`, to one channel at its final loudness.
std::vector<Signal> renderEffect(const Statement& sound, const std::vector<Statement>& source);

}  // namespace assets::sound
