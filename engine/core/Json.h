#pragma once

#include <optional>
#include <string>

#include "core/Value.h"

namespace engine {

/// Nothing for a malformed text; the caller knows which file to blame.
std::optional<Value> parseJson(const std::string& text);

/// Indented JSON. A value that JSON has no form for is logged and left out.
std::string printJson(const Value& value);

}  // namespace engine
