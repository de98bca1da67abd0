#pragma once

#include <string_view>

#include "render/Texture.h"

/// Textures by file. Names that resolve to the same file are the same entry.
namespace engine::textureCache {

/// Reads the picture on first use; null when it can't be read.
Texture* load(std::string_view file);
/// Starts decoding the picture on another thread, so that a `load` soon after finds it ready.
void prefetch(std::string_view file);
/// Null when it is not loaded.
Texture* find(std::string_view file);
/// The texture itself lives on while something retains it.
void remove(std::string_view file);

}  // namespace engine::textureCache
