#pragma once

#include <map>

#include "assetbuilder/art/Geometry.h"
#include "assetbuilder/core/Plist.h"
#include "assetbuilder/core/Xml.h"

namespace assets {

/// Collects the physics bodies that pictures describe, for the files of `physics_models/`.
class ShapeCatalog {
public:
    /// Every shape file has this many points to a world unit.
    static constexpr int kPointsPerUnit = 96;

    struct Body {
        std::string name;
        std::vector<pugi::xml_node> shapes{};
        Point origin{};    ///< in the shapes' coordinates
        double scale = 1;  ///< points per unit of those coordinates
        bool mirror = false;
    };

    ShapeCatalog();

    /// Throws on a shape that the physics can't take, on an unknown file and on two unlike bodies of one name.
    void add(const std::string& file, const Body& body);

    /// The property list of every shape file, by its name.
    std::map<std::string, std::string> documents() const;

private:
    void store(const std::string& file, const std::string& name, const Plist& body);

    std::map<std::string, std::map<std::string, Plist>> files_;
};

}  // namespace assets
