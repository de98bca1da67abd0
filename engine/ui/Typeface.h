#pragma once

#include <optional>
#include <string>

#include "ui/TrueTypeFont.h"

namespace engine {

/// A TrueType file and the sizes of it that are in use.
class Typeface {
public:
    static std::optional<Typeface> read(std::string_view file);

    Font* atSize(float size);

private:
    std::unique_ptr<const std::string> bytes_;  // the fonts point into it
    std::map<int, std::unique_ptr<TrueTypeFont>> fonts_;
};

}  // namespace engine
