#pragma once

#include <box2d/b2_polygon_shape.h>

#include <span>

class b2Body;

/// Measurements of convex polygons and Box2D shapes.
class VerticesCalculations {
public:
    struct ClosestPoint {
        b2Vec2 point{0, 0};
        float distance = 0;
    };

    static bool isPolygonToSmallForPhysicsEngine(std::span<const b2Vec2> vertices);
    /// Positive for counter-clockwise vertices.
    static float areaOfPolygon(std::span<const b2Vec2> vertices);
    static float areaOfPolygonsBouningBox(std::span<const b2Vec2> vertices);

    /// The nearest point of the outline, for a point outside it. A circle is taken as centred on the origin.
    static ClosestPoint findClossestPointToShape(const b2Shape& shape, b2Vec2 point);
    /// The same over all of a body's fixtures, in world coordinates.
    static ClosestPoint findClosestBodysShapePointToWorldPoint(const b2Body& body, b2Vec2 worldPoint);

    /// The polygon with every edge moved outwards by `margin`; inwards when that is negative.
    static b2PolygonShape computePolygonWithFieldFromPolygon(const b2PolygonShape& polygon, float margin);

private:
    static ClosestPoint findClossestPointToPolygonShapeFromPoint(const b2PolygonShape& polygon, b2Vec2 point);
    static ClosestPoint findClossestPointToCircleShapeFromPoint(const b2Shape& circle, b2Vec2 point);
};
