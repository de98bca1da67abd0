#pragma once

#include <string_view>
#include <vector>

#include "core/Geometry.h"

namespace engine {

class Font;

enum class TextAlignment { Left, Center, Right };

/// Where the characters of a text go.
struct TextLayout {
    struct Letter {
        char32_t character;
        Vec2 pen;  // at the top of its line, from the bottom left of the whole
    };

    /// A side of `dimensions` that is 0 follows the text. Lines wrap at spaces, and inside a word only if they must.
    static TextLayout arrange(std::string_view text, Font& font, Size dimensions, TextAlignment alignment);

    Size size;
    std::vector<Letter> letters;
};

}  // namespace engine
