/*
 * Measures polygons and finds the outline point nearest to a given one. The search over a body
 * goes through its fixtures in the body's own coordinates, picks a routine by shape type and keeps
 * the shortest distance. Where edges matter, the last vertex joins the first. Nothing is stored
 * between calls.
 */
#include "physics/fracture/VerticesCalculations.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <optional>

#include "physics/bodies/PolygonShape.h"

namespace {

using ClosestPoint = VerticesCalculations::ClosestPoint;

void keepCloser(std::optional<ClosestPoint>& closest, const ClosestPoint& candidate) {
    if (!closest || candidate.distance < closest->distance) closest = candidate;
}

}  // namespace

// Too few vertices or two neighbours that practically coincide make it true; area plays no part.
bool VerticesCalculations::isPolygonToSmallForPhysicsEngine(std::span<const b2Vec2> vertices) {
    if (vertices.size() <= 2) return true;
    for (std::size_t i = 0; i < vertices.size(); ++i)
        if (b2DistanceSquared(vertices[i], vertices[(i + 1) % vertices.size()]) <= b2_epsilon * b2_epsilon) return true;
    return false;
}

float VerticesCalculations::areaOfPolygon(std::span<const b2Vec2> vertices) {
    float twice = 0;
    // For the unit square from (0, 0) the cross products are 0, 1, 1 and 0, so the area is 1.
    // Clockwise order would give -1.
    for (std::size_t i = 0; i < vertices.size(); ++i)
        twice += b2Cross(vertices[i], vertices[(i + 1) % vertices.size()]);
    return twice / 2;
}

float VerticesCalculations::areaOfPolygonsBouningBox(std::span<const b2Vec2> vertices) {
    if (vertices.empty()) return 0;
    b2Vec2 lower = vertices[0];
    b2Vec2 upper = vertices[0];
    for (const b2Vec2 vertex : vertices) {
        lower = b2Min(lower, vertex);
        upper = b2Max(upper, vertex);
    }
    return (upper.x - lower.x) * (upper.y - lower.y);
}

ClosestPoint VerticesCalculations::findClossestPointToShape(const b2Shape& shape, b2Vec2 point) {
    if (shape.GetType() == b2Shape::e_circle) return findClossestPointToCircleShapeFromPoint(shape, point);
    if (shape.GetType() == b2Shape::e_polygon)
        return findClossestPointToPolygonShapeFromPoint(static_cast<const b2PolygonShape&>(shape), point);
    return {};
}

ClosestPoint VerticesCalculations::findClosestBodysShapePointToWorldPoint(const b2Body& body, b2Vec2 worldPoint) {
    const b2Vec2 point = body.GetLocalPoint(worldPoint);
    std::optional<ClosestPoint> closest;
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext())
        keepCloser(closest, findClossestPointToShape(*fixture->GetShape(), point));
    // A body's transform keeps lengths, so only the point has to go back to the world. A body
    // without fixtures gives the origin and 0.
    return closest ? ClosestPoint{body.GetWorldPoint(closest->point), closest->distance} : ClosestPoint{};
}

b2PolygonShape VerticesCalculations::computePolygonWithFieldFromPolygon(const b2PolygonShape& polygon, float margin) {
    b2PolygonShape result = polygon;
    for (int i = 0; i < polygon.m_count; ++i) {
        const b2Vec2 bisector = polygon.m_normals[i] + polygon.m_normals[(i + polygon.m_count - 1) % polygon.m_count];
        // Scaled so that the corner moves by the margin along each normal: with normals (1, 0) and
        // (0, 1) and margin 0.1 it moves by (0.1, 0.1). The edges stay parallel, so the copied
        // normals still hold.
        result.m_vertices[i] += margin / b2Dot(bisector, polygon.m_normals[i]) * bisector;
    }
    return result;
}

ClosestPoint VerticesCalculations::findClossestPointToPolygonShapeFromPoint(const b2PolygonShape& polygon,
                                                                            b2Vec2 point) {
    std::optional<ClosestPoint> closest;
    for (int i = 0; i < polygon.m_count; ++i) {
        const b2Vec2 start = polygon.m_vertices[i];
        const b2Vec2 edge = polygon.m_vertices[(i + 1) % polygon.m_count] - start;
        const float along = b2Dot(point - start, edge) / edge.LengthSquared();
        const b2Vec2 foot = start + along * edge;
        if (along >= 0 && along <= 1 && b2Dot(polygon.m_normals[i], point - foot) >= 0)
            keepCloser(closest, {foot, b2Distance(point, foot)});
    }
    if (closest) return *closest;
    // Reached when the point lies off a corner, or inside, where no edge faces it; the nearest
    // corner is then taken.
    for (b2Vec2 vertex : verticesOf(polygon)) keepCloser(closest, {vertex, b2Distance(point, vertex)});
    return closest.value_or(ClosestPoint{});
}

ClosestPoint VerticesCalculations::findClossestPointToCircleShapeFromPoint(const b2Shape& circle, b2Vec2 point) {
    // Normalize returns the old length and leaves a unit vector: for radius 1, (3, 4) gives (0.6,
    // 0.8) at distance 4. Inside the circle the distance is negative.
    const float length = point.Normalize();
    return {circle.m_radius * point, length - circle.m_radius};
}
