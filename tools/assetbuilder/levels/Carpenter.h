#pragma once

#include "assetbuilder/levels/Arguments.h"

namespace levels {

/// What the words in front of a statement say, and what the blocks round it hand down.
struct Style {
    std::string material = "wood";
    bool hidden = false;
    bool flipped = false;
    bool sturdy = false;
    /// Where x = 0 lies.
    double shift = 0;
    int depth = 0;
    Variables variables{};

    static bool isMaterial(std::string_view word);
};

/// Carries out one statement that adds beams or statics.
class Carpenter {
public:
    Carpenter(std::vector<Part>& parts, const Footprints& footprints, const Style& style, Arguments& arguments)
        : parts_(parts), footprints_(footprints), style_(style), arguments_(arguments) {}

    /// False when the keyword is not one of its own.
    bool build(std::string_view keyword);

private:
    void slab();
    void block();
    void beam();
    void post();
    void stack();
    void wall();
    void storey();
    void slope();
    void roof();

    /// The lower left corner of something that wide.
    Point corner(Place place, double width) const;
    std::string material(const std::string& option);
    void addStatic(const std::string& name, Point corner);
    const Footprint& footprintOf(const std::string& name) const;
    void addBeam(const std::string& material, Point centre, double length, double angle);
    void addLying(const std::string& material, Point corner, double length);
    void addUpright(const std::string& material, Point corner, double length);

    std::vector<Part>& parts_;
    const Footprints& footprints_;
    const Style& style_;
    Arguments& arguments_;
};

}  // namespace levels
