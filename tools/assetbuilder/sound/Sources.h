#pragma once

#include "assetbuilder/sound/Signal.h"

namespace assets::sound {

struct Statement;

// The raw material of an effect's layers, before filters and envelope. `pitch` multiplies every frequency.

Signal makeNoise(const Statement& layer, double pitch, Dice& dice);
Signal makeTone(const Statement& layer, double pitch, Dice& dice);
/// The ringing of a struck object.
Signal makeModes(const Statement& layer, double pitch, Dice& dice);
/// A cartoon voice that glides through a few speech sounds.
Signal makeVoice(const Statement& layer, double pitch, Dice& dice);
/// A phrase on a sampled instrument.
Signal makeNotes(const Statement& layer, double pitch, Dice& dice);

/// The option `key` of `layer` as a sweep of frequencies.
Curve frequencies(const Statement& layer, const char* key, double pitch);

}  // namespace assets::sound
