/*
 * Loads collision shapes from property lists into a map keyed by body name, and puts them on Box2D
 * bodies on request. A file has to be added before its names can be found. BodyReader converts
 * points to world units and checks each fixture, and one refusal drops that whole body while the
 * rest of the file still loads.
 */
#include "physics/bodies/ShapeCache.h"

#include <algorithm>
#include <array>

#include "core/Log.h"
#include "core/PropertyList.h"
#include "physics/bodies/PolygonShape.h"

namespace {

// These keys must be present, but only the sensor flag and the type are read here. Density,
// friction, restitution and filter come from the caller of addFixturesToBody().
constexpr std::array kRequiredFixtureKeys{
    "filter_categoryBits", "filter_maskBits", "filter_groupIndex", "friction", "density",
    "restitution",         "isSensor",        "fixture_type",
};

/// In world units from the body's origin. The physics hangs or aborts on giants.
constexpr float kFarthestReach = 10;

// For a circle the far edge counts: a centre 8 away with radius 3 reaches 11 and is refused. A NaN
// coordinate fails the comparison too.
bool staysNearOrigin(b2Vec2 point, float radius = 0) {
    return point.Length() + radius <= kFarthestReach;
}

/// Reads the bodies of one shape file. A refusal leaves its reason in `fault`.
struct BodyReader {
    // At a ratio of 32, a point at 64 in the file lies 2 world units from the origin.
    float ratio;  // the file's points per world unit
    std::string fault;

    std::optional<ShapeCache::BodyDef> read(const engine::Array& fixtures) {
        if (fixtures.empty()) return refuse("it has no fixtures"), std::nullopt;
        ShapeCache::BodyDef body;
        // The first bad fixture discards the body, so none is stored with only part of its
        // collision shape.
        for (const engine::Value& fixture : fixtures)
            if (!readFixture(fixture.asDictionary(), body)) return std::nullopt;
        return body;
    }

    bool readFixture(const engine::Dictionary& fixture, ShapeCache::BodyDef& body) {
        // The test stops at the first missing key, and has() has by then recorded that key as the
        // fault.
        if (!std::ranges::all_of(kRequiredFixtureKeys, [&](const char* key) { return has(fixture, key); }))
            return false;
        const bool isSensor = fixture["isSensor"].asBool();
        const std::string& type = fixture["fixture_type"].asString();
        if (type == "POLYGON")
            return has(fixture, "polygons") && readPolygons(fixture["polygons"].asArray(), isSensor, body);
        if (type == "CIRCLE")
            return has(fixture, "circle") && readCircle(fixture["circle"].asDictionary(), isSensor, body);
        // An unknown type adds nothing and is not a fault, so a body can end up with no fixtures
        // at all.
        return true;
    }

    bool readPolygons(const engine::Array& polygons, bool isSensor, ShapeCache::BodyDef& body) {
        for (const engine::Value& polygon : polygons) {
            std::vector<b2Vec2> vertices;
            for (const engine::Value& point : polygon.asArray()) vertices.push_back(toWorld(point));
            if (!std::ranges::all_of(vertices, [](b2Vec2 corner) { return staysNearOrigin(corner); }))
                return refuse("a polygon is too large");
            const auto shape = makePolygonShape(vertices);
            if (!shape) return refuse("a polygon is not convex and counter-clockwise with 3 to 8 corners");
            // One fixture in the file can hold several polygons. Each becomes a fixture of its own
            // with the same sensor flag.
            body.fixtures.push_back({*shape, isSensor});
        }
        return true;
    }

    bool readCircle(const engine::Dictionary& circle, bool isSensor, ShapeCache::BodyDef& body) {
        if (!has(circle, "radius") || !has(circle, "position")) return false;
        b2CircleShape shape;
        shape.m_radius = circle["radius"].asFloat() / ratio;
        shape.m_p = toWorld(circle["position"]);
        // A NaN radius slips past the first comparison but fails the second.
        if (shape.m_radius < b2_linearSlop || !staysNearOrigin(shape.m_p, shape.m_radius))
            return refuse("a circle has no usable size or place");
        body.fixtures.push_back({shape, isSensor});
        return true;
    }

    b2Vec2 toWorld(const engine::Value& value) const {
        const engine::Vec2 point = value.asPoint();
        return {point.x / ratio, point.y / ratio};
    }

    bool has(const engine::Dictionary& dictionary, const std::string& key) {
        return dictionary.contains(key) || refuse("\"" + key + "\" is missing");
    }

    // The result is false in every case, so a reader can record the reason and fail in one return
    // statement.
    bool refuse(std::string reason) {
        fault = std::move(reason);
        return false;
    }
};

}  // namespace

ShapeCache* ShapeCache::sharedShapeCache() {
    static ShapeCache cache;
    return &cache;
}

void ShapeCache::addShapesWithFile(std::string_view path) {
    const auto file = engine::readPropertyList(path);
    if (!file) return;
    const std::string fileName(path);
    BodyReader reader{(*file)["metadata"].asDictionary()["ptm_ratio"].asFloat(), {}};
    // The negated test also catches NaN, which "ratio <= 0" would let through. Every coordinate is
    // divided by this ratio, so zero must not pass.
    if (!(reader.ratio > 0)) return engine::logError("%s: \"ptm_ratio\" is missing or not positive", fileName.c_str());

    for (const auto& [name, description] : (*file)["bodies"].asDictionary()) {
        const engine::Array& fixtures = description.asDictionary()["fixtures"].asArray();
        // One reader serves the whole file, and its fault may still hold an earlier body's reason.
        // It is meaningful only straight after a refusal.
        if (auto body = reader.read(fixtures)) {
            body->anchorPoint = description.asDictionary()["anchorpoint"].asPoint();
            bodies_[name] = std::move(*body);
        } else
            engine::logError("%s: body %s is skipped: %s", fileName.c_str(), name.c_str(), reader.fault.c_str());
    }
}

bool ShapeCache::addFixturesToBody(b2Body* body, const std::string& name, float density, float friction,
                                   float restitution, const b2Filter& filter, bool flipX) const {
    // A mirrored "beam" looks for "beam_flipx" first and falls back to the plain "beam". Without
    // mirroring, the search starts as not found, so the plain name is looked up directly.
    auto found = flipX ? bodies_.find(name + "_flipx") : bodies_.end();
    if (found == bodies_.end()) found = bodies_.find(name);
    if (found == bodies_.end()) return false;

    b2FixtureDef fixture;
    fixture.density = density;
    fixture.friction = friction;
    fixture.restitution = restitution;
    fixture.filter = filter;
    for (const FixtureDef& definition : found->second.fixtures) {
        // The visitor gives both kinds of shape one base pointer into the cache. CreateFixture()
        // clones the shape, so many bodies can be built from the same entry.
        fixture.shape = std::visit([](const b2Shape& shape) { return &shape; }, definition.shape);
        fixture.isSensor = definition.isSensor;
        body->CreateFixture(&fixture);
    }
    return true;
}

engine::Vec2 ShapeCache::anchorPointForShape(const std::string& name) const {
    const auto found = bodies_.find(name);
    return found == bodies_.end() ? engine::Vec2{} : found->second.anchorPoint;
}

// The cache keeps ownership. The pointer dies when the entry is replaced by a later file or the
// cache is reset.
const b2Shape* ShapeCache::takeShapeOfBody(const std::string& name) const {
    const auto found = bodies_.find(name);
    if (found == bodies_.end() || found->second.fixtures.empty()) return nullptr;
    return std::visit([](const b2Shape& shape) { return &shape; }, found->second.fixtures.front().shape);
}
