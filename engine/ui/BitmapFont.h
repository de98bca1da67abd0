#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/Ref.h"
#include "ui/Font.h"

namespace engine {

/// A font of one page in the BMFont text format.
class BitmapFont final : public Font {
public:
    static std::optional<BitmapFont> read(std::string_view file);

    float getLineHeight() const override { return lineHeight_; }
    float advance(char32_t character) override { return find(character).advance; }
    float kerning(char32_t first, char32_t second) override;
    const Glyph& glyph(char32_t character, float) override { return find(character).glyph; }

private:
    struct Character {
        Glyph glyph;
        float advance = 0;
    };

    /// False when the line lacks a field.
    bool readLine(std::string_view line);
    /// A missing character is logged once and is a blank of no width.
    const Character& find(char32_t character);

    std::string file_;
    std::string pageFile_;
    Retained<Texture> page_;
    float lineHeight_ = 0;
    std::map<char32_t, Character> characters_;
    std::map<std::pair<char32_t, char32_t>, float> kernings_;
};

}  // namespace engine
