/*
 * Makes a bitmap font from a typeface and a style. Lettering scales the style to pixels and layers
 * the outline, makeLetter measures the resulting picture and spaces it, and BitmapFont::write
 * packs the pictures into one page and lists them in a text file. Letters, tiles and packed places
 * share one index, so their order must stay the same throughout.
 */
#include "assetbuilder/fonts/BitmapFont.h"

#include <cmath>
#include <sstream>

#include "assetbuilder/art/Texture.h"
#include "assetbuilder/fonts/Typeface.h"

namespace assets {

namespace {

/// A font's style in pixels.
struct Lettering {
    // Lengths are multiplied by the font's scale, so a size of 20 at scale 2 is 40 pixels. Weight,
    // outline, lip and tracking count as 0 when the style leaves them out.
    explicit Lettering(const BitmapFont& font)
        : size(font.style["size"].number() * font.scale),
          lineHeight(font.style["lineHeight"].number() * font.scale),
          weight(font.style["weight"].number(0) * font.scale),
          outline(font.style["outline"].number(0) * font.scale),
          lip(font.style["lip"].number(0) * font.scale),
          tracking(font.style["tracking"].number(0) * font.scale),
          color(font.style["color"].string()),
          outlineColor(font.style["outlineColor"].string()) {}

    std::string markup(const Typeface::Glyph& glyph) const {
        std::ostringstream text;
        // Half of a stroke lies outside its path, so a width of 2 * growth widens the shape by
        // growth. With weight 1 and outline 3, the outline reaches 4 out and the fill 1, which
        // leaves 3 showing. Round caps and joins also cover the spot where an unclosed contour
        // meets its start.
        const auto layer = [&](const std::string& paint, double growth, double drop) {
            text << "<path d='" << glyph.path << "' fill='" << paint << "' stroke='" << paint << "' stroke-width='"
                 << 2 * growth << "' stroke-linejoin='round' stroke-linecap='round' transform='translate(0 " << drop
                 << ")'/>";
        };
        // Painted first, so that just the part pushed down by the lip shows below the outline.
        layer(outlineColor, weight + outline, lip);
        layer(outlineColor, weight + outline, 0);
        layer(color, weight, 0);
        return text.str();
    }

    double size, lineHeight, weight, outline, lip, tracking;
    std::string color, outlineColor;
};

struct Letter {
    char32_t character;
    Drawing drawing;
    Box box;  ///< whole pixels
    long offset;
    long advance;
};

Letter makeLetter(char32_t character, const Typeface& typeface, const Lettering& lettering) {
    const Typeface::Glyph glyph = typeface.glyph(character);
    Letter letter{character, {"", lettering.markup(glyph)}, {}, 0, 0};
    // A blank such as the space has no ink to measure. Its box stays empty, but it still gets a
    // tile and an entry in the list.
    if (glyph.path.empty()) {
        letter.advance = std::lround(glyph.advance + lettering.outline);
        return letter;
    }
    letter.box = letter.drawing.inkBox().grown(1);
    // Letters are drawn one over the other, so each keeps half an outline clear on both sides.
    const double clear = lettering.outline / 2;
    const double left = std::max(glyph.box.x, clear);
    const double right = std::max(glyph.advance - glyph.box.x - glyph.box.width, clear);
    // With outline 4, weight 1, no tracking and a glyph 20 wide with bearings of 1, both sides are
    // raised to 2 and the advance is 2 + 20 + 2 + 2 = 26. If the picture starts at -5, the offset
    // is -5 - 1 + 2 + 1 = -3.
    letter.offset = std::lround(letter.box.x - glyph.box.x + left + lettering.weight);
    letter.advance = std::lround(left + glyph.box.width + right + 2 * lettering.weight + lettering.tracking);
    return letter;
}

}  // namespace

// The typeface needs an H even if characters lacks it, because the baseline is set by its height.
// With line height 40, an H of 24 and a lip of 4, base is 30: the H starts at 6 and its lip ends
// at 34, which leaves 6 on both sides.
void BitmapFont::write(const Path& description, const Path& page) const {
    const Lettering lettering(*this);
    const Typeface face(typeface, lettering.size);
    std::vector<Letter> letters;
    for (const char32_t character : characters) letters.push_back(makeLetter(character, face, lettering));
    std::vector<Tile> tiles;
    tiles.reserve(letters.size());
    // Tiles point into letters, which must not grow or move from here on.
    for (const Letter& letter : letters) tiles.push_back({&letter.drawing, letter.box, 1});
    const Texture texture = packTexture(tiles);
    texture.image.savePng(page);

    // Capitals, with their lip, stand in the middle of the line.
    const long base = std::lround((lettering.lineHeight + face.glyph('H').box.height - lettering.lip) / 2);
    std::ostringstream text;
    text << "info face=" << typeface.stem() << " size=" << std::lround(lettering.size) << " unicode=1\n"
         << "common lineHeight=" << std::lround(lettering.lineHeight) << " base=" << base
         << " scaleW=" << texture.image.width() << " scaleH=" << texture.image.height() << " pages=1 packed=0\n"
         << "page id=0 file=" << page.filename() << "\nchars count=" << letters.size() << '\n';
    // The box's y is negative above the baseline, so base 30 and a box at -28 give a yoffset of 2.
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const auto [x, y, width, height] = texture.places[i];
        const Letter& letter = letters[i];
        text << "char id=" << unsigned(letter.character) << " x=" << x << " y=" << y << " width=" << width
             << " height=" << height << " xoffset=" << letter.offset << " yoffset=" << base + letter.box.y
             << " xadvance=" << letter.advance << " page=0 chnl=15\n";
    }
    writeFile(description, text.str());
}

}  // namespace assets
