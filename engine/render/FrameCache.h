#pragma once

#include <string_view>

#include "render/SpriteFrame.h"

/// The frames of the loaded sprite sheets, by name.
namespace engine::frameCache {

/// The sheet's texture; null when the sheet was loaded already or can't be read.
Texture* addSheet(std::string_view file);
void removeSheet(std::string_view file);

/// For a frame that may be absent.
SpriteFrame* find(std::string_view name);
/// For a frame that should be there: logs an error when it is not.
SpriteFrame* get(std::string_view name);

}  // namespace engine::frameCache
