/*
 * Turns each tile's box into whole pixels, packs those sizes at many texture widths in two orders,
 * and renders the tiles into the cheapest result. Only a list of indices is sorted, so the places
 * stay in the order of the tiles. No tiles give a 1 by 1 texture.
 */
#include "assetbuilder/art/Texture.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace assets {

namespace {

/// Pixels of extrusion. None are needed at the texture's own edges, where sampling is clamped.
constexpr int kBorder = 2;
// Wide enough for the borders of two neighbours to lie side by side without overlapping.
constexpr int kGap = 2 * kBorder;
constexpr int kWidthStep = 64;

// At equal area the square wins: 1024 by 1024 costs 1048576, and 2048 by 512 costs 98304 more.
struct Packing {
    std::vector<PixelRect> places;
    int width = 1;
    int height = 1;

    /// Small is good, and so is square.
    long cost() const { return long(width) * height + long(std::abs(width - height)) * kWidthStep; }
};

/// Puts the rectangle at the highest place that the columns filled so far leave for it.
void settle(PixelRect& place, std::vector<int>& filled) {
    const int span = place.width + kGap;
    place.y = std::numeric_limits<int>::max();
    // `filled` holds the first free row of each column and is one gap wider than the texture, so a
    // rectangle may touch the right edge. In a width of 64, two rectangles 30 wide land at x 0 and
    // 34.
    for (int x = 0; x + span <= std::ssize(filled); ++x) {
        // Skips columns that can't beat the best place so far, and those level with their left
        // neighbour, where starting one column earlier is at least as good.
        if (filled[x] >= place.y || (x > 0 && filled[x] == filled[x - 1])) continue;
        const int y = *std::max_element(filled.begin() + x, filled.begin() + x + span);
        if (y < place.y) place = {x, y, place.width, place.height};
    }
    std::fill_n(filled.begin() + place.x, span, place.y + place.height + kGap);
}

Packing packInto(int width, const std::vector<PixelRect>& sizes, const std::vector<std::size_t>& order) {
    Packing packing{sizes};
    std::vector<int> filled(width + kGap);
    for (const std::size_t index : order) {
        PixelRect& place = packing.places[index];
        settle(place, filled);
        packing.width = std::max(packing.width, place.x + place.width);
        packing.height = std::max(packing.height, place.y + place.height);
    }
    return packing;
}

Packing pack(const std::vector<PixelRect>& sizes) {
    int widest = 1;
    for (const PixelRect& size : sizes) widest = std::max(widest, size.width);

    std::optional<Packing> best;
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // Tallest first suits sprites; widest first suits long strips of scenery.
    for (const auto side : {&PixelRect::height, &PixelRect::width}) {
        // The sort is stable, so in the second pass equal widths stay tallest first.
        std::ranges::stable_sort(order, std::greater(), [&](std::size_t index) { return sizes[index].*side; });
        for (int width = kMaxTextureSize; width >= widest; width -= kWidthStep) {
            const Packing packing = packInto(width, sizes, order);
            // Narrower textures tend to be taller still, so the search moves on to the next order.
            if (packing.height > kMaxTextureSize) break;
            if (!best || packing.cost() < best->cost()) best = packing;
        }
    }
    if (!best) throw std::runtime_error("does not fit a texture of " + std::to_string(kMaxTextureSize) + " a side");
    return *best;
}

// A length of 0.3 still gets one pixel. An oversized one becomes 4097, which leaves `pack` no
// width to try and makes it throw.
int toPixels(double length) {
    return int(std::clamp(std::round(length), 1.0, kMaxTextureSize + 1.0));
}

}  // namespace

Texture packTexture(const std::vector<Tile>& tiles) {
    std::vector<PixelRect> sizes;
    sizes.reserve(tiles.size());
    for (const Tile& tile : tiles) {
        sizes.push_back({0, 0, toPixels(tile.box.width * tile.scale), toPixels(tile.box.height * tile.scale)});
    }
    const Packing packing = pack(sizes);
    Texture texture{Image(packing.width, packing.height), packing.places};
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const PixelRect& place = texture.places[i];
        const Image picture = tiles[i].drawing->render(tiles[i].box, place.width, place.height);
        texture.image.paste(picture, place.x, place.y, kBorder);
    }
    return texture;
}

}  // namespace assets
