#pragma once

#include <optional>
#include <string>

#include "core/Value.h"

namespace engine {

/// The engine's own JSON files, skeletons. Nothing for a malformed text; the caller knows which file to blame.
std::optional<Value> parseJson(const std::string& text);

}  // namespace engine
