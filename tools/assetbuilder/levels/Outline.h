#pragma once

#include <optional>
#include <vector>

#include "assetbuilder/art/Geometry.h"

namespace levels {

using assets::Point;

/// A closed interval.
struct Span {
    double low = 0;
    double high = 0;

    double middle() const { return (low + high) / 2; }
    double size() const { return high - low; }
    void include(Span other);
};

/// A convex polygon, counter-clockwise with y up.
struct Outline {
    std::vector<Point> corners;

    static Outline rectangle(Point centre, double width, double height, double radians = 0);

    bool empty() const { return corners.size() < 3; }
    double area() const;
    Span across() const;
    Span upwards() const;
    Point middle() const { return {across().middle(), upwards().middle()}; }

    /// The part of it that lies within `margin` of `other`; a negative margin asks for that much overlap.
    Outline within(const Outline& other, double margin = 0) const;
    /// The part of it between two verticals.
    Outline slice(Span columns) const;
    /// How far it could fall before it met `lower`: negative when it is not above, nothing when it would pass by.
    std::optional<double> heightAbove(const Outline& lower) const;
};

}  // namespace levels
