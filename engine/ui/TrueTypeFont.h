#pragma once

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string_view>

#include "ui/Font.h"

namespace engine {

/// A TrueType face at one size. Glyphs are rasterised when first drawn, for each quarter of a pixel that the pen may
/// stand at, which keeps small text both sharp and evenly spaced.
class TrueTypeFont final : public Font {
public:
    /// Sizes are rounded to quarters of a pixel. `bytes` must outlive the font. Null when they are no font.
    static std::unique_ptr<TrueTypeFont> open(std::string_view bytes, float size);
    static int toQuarters(float size);

    /// `quarters` is the size that the face was opened at.
    TrueTypeFont(TTF_Font* font, int quarters) : font_(font, TTF_CloseFont), quarters_(quarters) {}

    float getLineHeight() const override;
    float advance(char32_t character) override;
    float kerning(char32_t first, char32_t second) override;
    const Glyph& glyph(char32_t character, float fraction) override;

private:
    Glyph rasterise(char32_t character, int phase);

    std::unique_ptr<TTF_Font, void (*)(TTF_Font*)> font_;
    int quarters_;
    std::map<char32_t, float> advances_;
    std::map<std::pair<char32_t, int>, Glyph> glyphs_;
};

}  // namespace engine
