#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/Geometry.h"

/// The collision shapes of every level object by name, as the shape files give them.
class ShapeCache {
public:
    /// One fixture's geometry, in world units.
    struct FixtureDef {
        std::variant<b2PolygonShape, b2CircleShape> shape;
        bool isSensor = false;
    };
    struct BodyDef {
        std::vector<FixtureDef> fixtures;
        /// In the file's points, as the shape editor placed it.
        engine::Vec2 anchorPoint;
    };

    static ShapeCache* sharedShapeCache();

    /// A later file's body replaces an earlier one of its name. A faulty body is logged and skipped.
    void addShapesWithFile(std::string_view path);
    /// False for an unknown name. A mirrored body uses its "_flipx" twin where it has one.
    bool addFixturesToBody(b2Body* body, const std::string& name, float density, float friction, float restitution,
                           const b2Filter& filter, bool flipX) const;
    /// (0, 0) for an unknown name.
    engine::Vec2 anchorPointForShape(const std::string& name) const;
    /// The first fixture's shape; null for an unknown name.
    const b2Shape* takeShapeOfBody(const std::string& name) const;
    /// Forgets every shape.
    void reset() { bodies_.clear(); }

private:
    std::map<std::string, BodyDef> bodies_;
};
