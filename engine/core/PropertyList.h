#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Value.h"

namespace engine {

/// Reads an XML property list through the search paths. Every scalar arrives as text; booleans as "1" and "0".
std::optional<Dictionary> readPropertyList(std::string_view file);

/// The XML text that `readPropertyList` reads back.
std::string printPropertyList(const Dictionary& dictionary);

}  // namespace engine
