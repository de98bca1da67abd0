/*
 * Breaks a text into lines and gives each character a pen position. `arrange` decodes the text,
 * `breakIntoLines` splits it at newlines and, given a width, wraps each paragraph, and the lines
 * are then placed from the top down. Widths and pens add up the same kerning and advances, so that
 * the indents fit.
 */
#include "ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "core/Text.h"
#include "ui/Font.h"

namespace engine {
namespace {

using Line = std::u32string_view;

float kerningBefore(Line line, std::size_t index, Font& font) {
    return index > 0 ? font.kerning(line[index - 1], line[index]) : 0;
}

float widthOf(Line line, Font& font) {
    float width = 0;
    for (std::size_t i = 0; i < line.size(); ++i) width += kerningBefore(line, i, font) + font.advance(line[i]);
    return width;
}

/// How much of a paragraph goes on its first line: at least one character.
std::size_t fittingLength(Line paragraph, Font& font, float maxWidth) {
    float width = 0;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        width += kerningBefore(paragraph, i, font) + font.advance(paragraph[i]);
        // The first character is taken even if it is too wide; otherwise `wrap` would never get
        // further.
        if (width <= maxWidth || i == 0) continue;
        // With characters 10 wide and a limit of 40, `ab cd` overflows at index 4 and breaks at
        // the space at 2. A space at 0 would give an empty line, so the word is cut instead.
        const std::size_t space = paragraph.rfind(U' ', i);
        return space == Line::npos || space == 0 ? i : space;
    }
    return paragraph.size();
}

void wrap(Line paragraph, Font& font, float maxWidth, std::vector<Line>& lines) {
    // Runs at least once, so that an empty paragraph still takes up a line.
    do {
        const Line line = paragraph.substr(0, fittingLength(paragraph, font, maxWidth));
        lines.push_back(line.substr(0, line.find_last_not_of(U' ') + 1));
        // Spaces at the break are dropped. The `min` turns a search that finds nothing into the
        // end of the paragraph.
        paragraph.remove_prefix(std::min(paragraph.find_first_not_of(U' ', line.size()), paragraph.size()));
    } while (!paragraph.empty());
}

std::vector<Line> breakIntoLines(Line text, Font& font, float maxWidth) {
    std::vector<Line> lines;
    // `<=` gives an empty text one line, and a text that ends in a newline a last empty one.
    for (std::size_t start = 0; start <= text.size();) {
        const Line paragraph = text.substr(start, text.find(U'\n', start) - start);
        if (maxWidth > 0)
            wrap(paragraph, font, maxWidth, lines);
        else
            lines.push_back(paragraph);
        start += paragraph.size() + 1;
    }
    return lines;
}

float indent(float spareWidth, TextAlignment alignment) {
    if (alignment == TextAlignment::Left) return 0;
    return std::floor(alignment == TextAlignment::Center ? spareWidth / 2 : spareWidth);
}

}  // namespace

TextLayout TextLayout::arrange(std::string_view text, Font& font, Size dimensions, TextAlignment alignment) {
    // The lines are views into this string, so it must outlive them.
    const std::u32string characters = decodeUtf8(text);
    const std::vector<Line> lines = breakIntoLines(characters, font, dimensions.width);
    float width = 0;
    for (const Line line : lines) width = std::max(width, std::ceil(widthOf(line, font)));
    const float height = font.getLineHeight() * static_cast<float>(lines.size());

    TextLayout layout;
    layout.size = {dimensions.width > 0 ? dimensions.width : width, dimensions.height > 0 ? dimensions.height : height};
    // Centres the block: 40 of text in a height of 100 starts at 70 and ends at 30.
    float top = std::round((layout.size.height + height) / 2);
    for (const Line line : lines) {
        float x = indent(layout.size.width - widthOf(line, font), alignment);
        for (std::size_t i = 0; i < line.size(); ++i) {
            x += kerningBefore(line, i, font);
            layout.letters.push_back({line[i], {x, top}});
            x += font.advance(line[i]);
        }
        top -= font.getLineHeight();
    }
    return layout;
}

}  // namespace engine
