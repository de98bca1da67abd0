#pragma once

#include <optional>
#include <string>

#include "core/Value.h"

struct cJSON;

namespace engine {

/// A parsed node and all below it; null for a JSON null.
Value valueOfJson(const cJSON* node);

/// The engine's own JSON files, skeletons. Nothing for a malformed text; the caller knows which file to blame.
std::optional<Value> parseJson(const std::string& text);

}  // namespace engine
