#pragma once

#include <set>

#include "assetbuilder/core/Json.h"

namespace assets {

/// Outlined lettering, rasterised into one page.
struct BitmapFont {
    Path typeface;
    Json style;    ///< an entry of `fonts.json`
    double scale;  ///< pixels per unit of the style's lengths
    std::set<char32_t> characters;

    /// Writes the BMFont text file and its picture.
    void write(const Path& description, const Path& page) const;
};

}  // namespace assets
