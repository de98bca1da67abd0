/*
 * Fills a Box2D polygon shape field by field, which keeps the caller's vertex order. Count, size
 * and area are tested first, then each edge is tested for convexity as its normal is stored.
 */
#include "physics/bodies/PolygonShape.h"

#include <algorithm>

#include "physics/fracture/VerticesCalculations.h"

namespace {

constexpr float kSmallestArea = 1e-4f;
/// How far rounding may put a vertex outside an edge that it is in line with.
constexpr float kConvexityTolerance = 1e-5f;

b2Vec2 centroidOf(std::span<const b2Vec2> vertices, float area) {
    b2Vec2 weighted(0, 0);
    for (std::size_t i = 2; i < vertices.size(); ++i) {
        const b2Vec2 first = vertices[i - 1] - vertices[0];
        const b2Vec2 second = vertices[i] - vertices[0];
        // Each triangle of the fan weighs half the cross product, and its centroid is a third of
        // the two sides' sum, hence the 6. A unit square from (0, 0) sums to (0.5, 0.5).
        weighted += b2Cross(first, second) / 6 * (first + second);
    }
    return vertices[0] + 1 / area * weighted;
}

}  // namespace

std::optional<b2PolygonShape> makePolygonShape(std::span<const b2Vec2> vertices) {
    if (vertices.size() > b2_maxPolygonVertices) return std::nullopt;
    if (VerticesCalculations::isPolygonToSmallForPhysicsEngine(vertices)) return std::nullopt;
    const float area = VerticesCalculations::areaOfPolygon(vertices);
    if (!b2IsValid(area) || area < kSmallestArea) return std::nullopt;

    b2PolygonShape shape;
    shape.m_count = static_cast<int32>(vertices.size());
    shape.m_radius = kPolygonSkinRadius;
    shape.m_centroid = centroidOf(vertices, area);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // For a counter-clockwise outline this normal points outwards: the bottom edge (1, 0)
        // gives (0, -1). In a clockwise one the other corners lie outside, so it is refused.
        b2Vec2 normal = b2Cross(vertices[(i + 1) % vertices.size()] - vertices[i], 1.0f);
        normal.Normalize();
        const auto liesOutside = [&](b2Vec2 other) { return b2Dot(normal, other - vertices[i]) > kConvexityTolerance; };
        if (std::ranges::any_of(vertices, liesOutside)) return std::nullopt;
        shape.m_vertices[i] = vertices[i];
        shape.m_normals[i] = normal;
    }
    return shape;
}
