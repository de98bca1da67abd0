#pragma once

#include <optional>
#include <string>

#include "core/Value.h"

/// Turns a dictionary into JSON text and back.
class JSONConverter {
public:
    static std::string strFrom(const engine::Dictionary& dictionary);
    /// Nothing unless the whole text is one JSON object.
    static std::optional<engine::Dictionary> dictionaryFrom(const std::string& text);
};
