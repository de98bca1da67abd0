#pragma once

#include <string>
#include <vector>

#include "assetbuilder/sound/Signal.h"

namespace assets::sound {

/// The bytes of an MP3 file of one or two channels, with the header that lets a decoder drop the codec's padding.
std::string encodeMp3(const std::vector<Signal>& channels);

}  // namespace assets::sound
