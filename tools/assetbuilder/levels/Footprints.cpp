/*
 * Measures the bodies of a physics shape document: every coordinate pair below a body widens one
 * box, which is stored in thirds of a unit under the body's name, replacing an earlier entry of
 * that name.
 */
#include "assetbuilder/levels/Footprints.h"

#include <cstdio>

#include "assetbuilder/art/ShapeCatalog.h"

namespace levels {

namespace {

constexpr double kPointsPerThird = assets::ShapeCatalog::kPointsPerUnit / 3.0;

Footprint footprintOf(pugi::xml_node body) {
    std::optional<Footprint> box;
    for (const pugi::xpath_node& text : body.select_nodes("array//string")) {
        Point point;
        // Strings that are not a plain pair are passed over.
        if (std::sscanf(text.node().child_value(), "{%lf,%lf}", &point.x, &point.y) != 2) continue;
        // Only a circle's centre has a number beside it.
        const double radius = text.node().parent().child("real").text().as_double();
        const auto around = [&](double at) {
            return Span{(at - radius) / kPointsPerThird, (at + radius) / kPointsPerThird};
        };
        // Starts from the first point, so that the box need not contain the origin. A polygon's
        // corner has radius 0.
        if (!box) box = {around(point.x), around(point.y)};
        box->across.include(around(point.x));
        box->upwards.include(around(point.y));
    }
    return box.value_or(Footprint{});
}

}  // namespace

void readFootprints(const std::string& shapeDocument, Footprints& footprints) {
    pugi::xml_document document;
    document.load_string(shapeDocument.c_str());
    for (const pugi::xpath_node& key :
         document.select_nodes("/plist/dict/key[.='bodies']/following-sibling::dict[1]/key"))
        footprints[key.node().child_value()] = footprintOf(key.node().next_sibling());
}

}  // namespace levels
