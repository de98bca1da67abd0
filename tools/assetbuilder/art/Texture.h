#pragma once

#include "assetbuilder/art/Drawing.h"

namespace assets {

inline constexpr int kMaxTextureSize = 4096;

/// A part of a drawing that gets a place in a texture.
struct Tile {
    const Drawing* drawing;
    Box box;
    double scale;  ///< pixels per SVG unit
};

struct Texture {
    Image image;
    std::vector<PixelRect> places;  ///< in the order of the tiles
};

/// Renders the tiles into one small texture, with their edges extruded. Throws when they don't fit.
Texture packTexture(const std::vector<Tile>& tiles);

}  // namespace assets
