#pragma once

#include <box2d/b2_math.h>

#include <optional>
#include <span>
#include <vector>

/// An endless line in a polygon's own coordinates.
struct sCutLine {
    b2Vec2 point;
    b2Vec2 direction;
};

struct sPolygonHalves {
    /// Below the line, or right of a vertical one.
    std::vector<b2Vec2> rightDown;
    std::vector<b2Vec2> leftUp;
};

/// Cuts a convex polygon in two, keeping the order of its vertices. A cut that passes close to a vertex goes through
/// it. Nothing when the line misses the polygon or would only take a corner off from such a vertex.
std::optional<sPolygonHalves> cutBySliceLineWithParams(std::span<const b2Vec2> vertices, const sCutLine& line);
