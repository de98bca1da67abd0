/*
 * Builds and moves textured quads, turning pixel rectangles into corner positions and texture
 * coordinates.
 */
#pragma once

#include "render/Vertex.h"

namespace engine {

constexpr Rect pixelRect(int x, int y, int width, int height) {
    return {{static_cast<float>(x), static_cast<float>(y)}, {static_cast<float>(width), static_cast<float>(height)}};
}

// Two opposite corners settle it only for a size that isn't negative, hence the first checks.
constexpr bool liesWithin(const Rect& rect, Size bounds) {
    const Rect whole{{}, bounds};
    return rect.size.width >= 0 && rect.size.height >= 0 && whole.contains(rect.origin) &&
           whole.contains({rect.right(), rect.top()});
}

/// Shows `source`, in pixels from the top left of a texture, at `place`. A negative size mirrors it.
constexpr Quad makeQuad(const Rect& place, const Rect& source, Size textureSize, Color4 color) {
    const float left = source.origin.x / textureSize.width;
    const float right = source.right() / textureSize.width;
    const float upper = source.origin.y / textureSize.height;
    const float lower = source.top() / textureSize.height;
    // v runs down but y runs up, so the bottom corners take the larger v. Rows 10 to 30 of a
    // texture 100 high give v 0.3 at the bottom and 0.1 at the top.
    return {{{place.origin.x, place.origin.y, 0, color, left, lower},
             {place.right(), place.origin.y, 0, color, right, lower},
             {place.right(), place.top(), 0, color, right, upper},
             {place.origin.x, place.top(), 0, color, left, upper}}};
}

constexpr Quad transformed(Quad quad, const Affine& transform) {
    for (Vertex& corner : quad) {
        const Vec2 point = transform.apply(Vec2{corner.x, corner.y});
        corner.x = point.x;
        corner.y = point.y;
    }
    return quad;
}

}  // namespace engine
