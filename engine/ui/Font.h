#pragma once

#include "core/Geometry.h"

namespace engine {

class Texture;

/// The picture of one character.
struct Glyph {
    Texture* texture = nullptr;  // the font keeps it; null for a blank
    Rect source;
    Vec2 offset;  // to its top left corner from the pen, which is at the top of the line; y runs down
};

/// The characters of one face at one size. Fonts are shared and last for good.
class Font {
public:
    virtual float getLineHeight() const = 0;
    virtual float advance(char32_t character) = 0;
    virtual float kerning(char32_t first, char32_t second) = 0;
    /// The picture for a pen that stands `fraction` of a pixel to the right of the pixel from which it is offset.
    virtual const Glyph& glyph(char32_t character, float fraction) = 0;

protected:
    ~Font() = default;
};

}  // namespace engine
