/*
 * Turns the shapes drawn in pictures into property lists of physics bodies. add() checks a body
 * and writes it through BodyWriter, a second time if it is also wanted mirrored. The results are
 * collected per shape file, and documents() wraps each collection in its metadata. Coordinates
 * change on the way from SVG's, where y points down, to ones relative to the body's origin, where
 * y points up.
 */
#include "assetbuilder/art/ShapeCatalog.h"

#include <algorithm>

#include "assetbuilder/art/SvgFile.h"
#include "assetbuilder/core/Text.h"

namespace assets {

namespace {

/// The game reads all of these, so each is written even when it has no body.
constexpr const char* kFiles[] = {
    "game_objects_beams_models",
    "game_objects_interactives_models",
    "game_objects_static_models",
    "game_objects_decors_all_models",
    "game_objects_decors_usa_models",
    "game_objects_decors_china_models",
    "game_objects_decors_great_britain_models",
    "game_objects_decors_arabic_models",
};

// Box2D's usual limit for one polygon.
constexpr std::size_t kMaxCorners = 8;

using Polygon = std::vector<Point>;

/// Whether every other corner lies to the left of every edge.
bool isConvexCounterClockwise(const Polygon& polygon) {
    // The cross product is positive if c lies to the left of the edge from a to b, with y pointing
    // up. The small threshold also refuses corners in line. Testing all the other corners, not
    // just the next, refuses stars, which turn left at each corner but cross themselves.
    const std::size_t count = polygon.size();
    for (std::size_t edge = 0; edge < count; ++edge) {
        const Point a = polygon[edge], b = polygon[(edge + 1) % count];
        for (std::size_t step = 2; step < count; ++step) {
            const Point c = polygon[(edge + step) % count];
            if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < 1e-6) return false;
        }
    }
    return true;
}

// A rect's corners are listed so that they run counter-clockwise once y points up. Other elements
// are read from `points`, and one without them gives no corners, which polygon() refuses.
Polygon cornersOf(pugi::xml_node shape) {
    if (shape.name() == std::string_view("rect")) {
        const double left = numberOf(shape, "x"), top = numberOf(shape, "y");
        const double right = left + numberOf(shape, "width"), bottom = top + numberOf(shape, "height");
        return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
    }
    const std::vector<double> numbers = parseNumbers(shape.attribute("points").value());
    Polygon corners;
    // A last number without a partner is left out.
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) corners.push_back({numbers[i], numbers[i + 1]});
    return corners;
}

/// Writes one body, as drawn or mirrored.
struct BodyWriter {
    const ShapeCatalog::Body& body;
    bool flip;

    void require(bool condition, const std::string& rule) const {
        if (!condition) throw std::runtime_error("a shape of \"" + body.name + "\" must " + rule);
    }

    // With the origin at (50, 80) and a scale of 2, the point (60, 50) goes to (20, 60), or to
    // (-20, 60) when mirrored.
    Point place(Point point) const {
        return {(point.x - body.origin.x) * (flip ? -body.scale : body.scale), (body.origin.y - point.y) * body.scale};
    }

    // Mirroring moves only the centre. A missing radius reads as 0 and is refused.
    Plist circle(pugi::xml_node shape) const {
        const Point centre = place({numberOf(shape, "cx"), numberOf(shape, "cy")});
        const double radius = numberOf(shape, "r") * body.scale;
        require(radius > 0, "have a radius");
        return Plist::Dictionary{{"radius", radius}, {"position", Plist::point(centre.x, centre.y)}};
    }

    Plist polygon(pugi::xml_node shape) const {
        Polygon corners = cornersOf(shape);
        // The count has to be checked before the convexity, since fewer than three corners would
        // pass that test.
        require(corners.size() >= 3 && corners.size() <= kMaxCorners, "be a rect, a circle or have 3 to 8 corners");
        for (Point& corner : corners) corner = place(corner);
        // Mirroring reverses the direction of the corners, and a picture may draw them either way
        // round, so the direction is settled after place(). If the reversed order fails too, the
        // shape itself is at fault.
        if (!isConvexCounterClockwise(corners)) std::ranges::reverse(corners);
        require(isConvexCounterClockwise(corners), "be convex, with no three corners in line");
        Plist::Array points;
        for (const Point& corner : corners) points.emplace_back(Plist::point(corner.x, corner.y));
        return points;
    }

    Plist fixture(pugi::xml_node shape) const {
        // The coordinates are read as they are written, so a transform on the shape would have no
        // effect on its body.
        require(!shape.attribute("transform"), "have no transform");
        // The format calls for these values, but the game puts its material's in their place.
        Plist::Dictionary fixture = {{"density", 1.0},           {"friction", 0.5},      {"restitution", 0.0},
                                     {"filter_categoryBits", 2}, {"filter_maskBits", 2}, {"filter_groupIndex", 0},
                                     {"isSensor", false}};
        if (shape.name() == std::string_view("circle")) {
            fixture.emplace_back("fixture_type", "CIRCLE");
            fixture.emplace_back("circle", circle(shape));
        } else {
            fixture.emplace_back("fixture_type", "POLYGON");
            fixture.emplace_back("polygons", Plist::Array(1, polygon(shape)));
        }
        return fixture;
    }

    // Shapes drawn as A, B, C are written as C, B, A, which leaves A to be made last.
    Plist write() const {
        Plist::Array fixtures;
        for (const pugi::xml_node shape : body.shapes) fixtures.push_back(fixture(shape));
        // Box2D lists the fixture that was made last as a body's first, and blasts aim at that one.
        std::ranges::reverse(fixtures);
        return Plist::Dictionary{{"anchorpoint", Plist::point(0.5, 0.5)}, {"fixtures", fixtures}};
    }
};

}  // namespace

ShapeCatalog::ShapeCatalog() {
    // Naming the entry creates it empty. That gives each file a document, and gives add() its list
    // of known files.
    for (const char* file : kFiles) files_[file];
}

void ShapeCatalog::add(const std::string& file, const Body& body) {
    if (!files_.contains(file)) {
        throw std::runtime_error('"' + body.name + "\" has shapes, but \"" + file + "\" is not a shape file");
    }
    // The file must be known by now, because store() would create an entry for any name.
    store(file, body.name, BodyWriter{body, false}.write());
    if (body.mirror) store(file, body.name + "_flipx", BodyWriter{body, true}.write());
}

// The same body may be added again, for instance by two pictures that share it, as long as it
// yields the same document. The first one is kept. Names are compared only within one shape file.
void ShapeCatalog::store(const std::string& file, const std::string& name, const Plist& body) {
    const auto [entry, isNew] = files_[file].emplace(name, body);
    if (!isNew && entry->second.document() != body.document()) {
        throw std::runtime_error("the body \"" + name + "\" already has other shapes");
    }
}

std::map<std::string, std::string> ShapeCatalog::documents() const {
    const Plist::Dictionary metadata = {{"format", 1}, {"ptm_ratio", kPointsPerUnit}};
    std::map<std::string, std::string> documents;
    // A file without bodies still gets its metadata and an empty dictionary.
    for (const auto& [file, bodies] : files_) {
        const Plist::Dictionary root = {{"metadata", metadata},
                                        {"bodies", Plist::Dictionary(bodies.begin(), bodies.end())}};
        documents[file] = Plist(root).document();
    }
    return documents;
}

}  // namespace assets
