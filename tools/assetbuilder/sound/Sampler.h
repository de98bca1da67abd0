#pragma once

#include <vector>

#include "assetbuilder/sound/Notation.h"
#include "assetbuilder/sound/Signal.h"

namespace assets::sound {

/// Plays `notes`, timed in seconds, on the General MIDI instrument that the `instrument` option of `line` names.
Signal playNotes(const Statement& line, const std::vector<Note>& notes);

}  // namespace assets::sound
