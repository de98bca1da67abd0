#pragma once

#include <box2d/b2_polygon_shape.h>

#include <optional>
#include <span>

/// A little under Box2D's own, so that resting bodies show less of a gap.
inline constexpr float kPolygonSkinRadius = 0.0095f;

/// A shape with exactly these vertices in this order, or nothing unless they are 3 to 8, convex, counter-clockwise and
/// enclose a real area. Use it instead of `b2PolygonShape::Set`, which reorders them and aborts on a sliver.
std::optional<b2PolygonShape> makePolygonShape(std::span<const b2Vec2> vertices);

inline std::span<const b2Vec2> verticesOf(const b2PolygonShape& shape) {
    return {shape.m_vertices, static_cast<std::size_t>(shape.m_count)};
}
