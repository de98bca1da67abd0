/*
 * Does the geometry of convex outlines: building rectangles, measuring them, clipping one by
 * another and finding the gap between two. Clipping is the base of the rest: `within` cuts by each
 * edge of the other outline in turn, `slice` clips by a tall rectangle, and `heightAbove` compares
 * thin slices. All of it relies on corners that run counter-clockwise, since inside means left of
 * an edge.
 */
#include "assetbuilder/levels/Outline.h"

#include <algorithm>
#include <cmath>

namespace levels {

namespace {

constexpr double kFar = 1e4;
/// Outlines that share less width than this stand side by side.
constexpr double kGraze = 0.05;
constexpr double kHair = 1e-4;

// Starts inside out, so that the first corner sets both ends. Without corners it stays that way,
// with a negative size.
Span extent(const std::vector<Point>& corners, double Point::*axis) {
    Span span{kFar, -kFar};
    for (const Point& corner : corners) span.include({corner.*axis, corner.*axis});
    return span;
}

/// Keeps what is left of the line from `a` to `b`, or within `margin` of it.
Outline cut(const Outline& outline, Point a, Point b, double margin) {
    // Dividing by the length turns the cross product into a distance, so that `margin` can be
    // added to it. The two points must differ, or this divides by zero.
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    const auto depth = [&](Point p) {
        return ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / length + margin;
    };
    Outline kept;
    for (std::size_t i = 0; i < outline.corners.size(); ++i) {
        const Point from = outline.corners[i], to = outline.corners[(i + 1) % outline.corners.size()];
        if (depth(from) >= 0) kept.corners.push_back(from);
        if ((depth(from) >= 0) == (depth(to) >= 0)) continue;
        // The ends lie on different sides here, so the divisor can't be 0. Depths of 3 and -1 put
        // the new corner 3 / 4 of the way along.
        const double part = depth(from) / (depth(from) - depth(to));
        kept.corners.push_back({from.x + part * (to.x - from.x), from.y + part * (to.y - from.y)});
    }
    return kept;
}

}  // namespace

void Span::include(Span other) {
    low = std::min(low, other.low);
    high = std::max(high, other.high);
}

Outline Outline::rectangle(Point centre, double width, double height, double radians) {
    const double cosine = std::cos(radians), sine = std::sin(radians);
    Outline outline;
    for (const Point side : {Point{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
        const double x = side.x * width / 2, y = side.y * height / 2;
        outline.corners.push_back({centre.x + x * cosine - y * sine, centre.y + x * sine + y * cosine});
    }
    return outline;
}

double Outline::area() const {
    double twice = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point from = corners[i], to = corners[(i + 1) % corners.size()];
        twice += from.x * to.y - from.y * to.x;
    }
    return twice / 2;
}

Span Outline::across() const {
    return extent(corners, &Point::x);
}

Span Outline::upwards() const {
    return extent(corners, &Point::y);
}

Outline Outline::within(const Outline& other, double margin) const {
    Outline kept = *this;
    // Stops as soon as fewer than three corners are left, as nothing can come back after a cut.
    for (std::size_t i = 0; i < other.corners.size() && !kept.empty(); ++i)
        kept = cut(kept, other.corners[i], other.corners[(i + 1) % other.corners.size()], margin);
    return kept;
}

Outline Outline::slice(Span columns) const {
    return within(rectangle({columns.middle(), 0}, columns.size(), kFar));
}

std::optional<double> Outline::heightAbove(const Outline& lower) const {
    const Span shared{std::max(across().low, lower.across().low), std::min(across().high, lower.across().high)};
    // Also catches outlines that don't overlap at all, whose shared span has a negative size.
    if (shared.size() < kGraze) return std::nullopt;
    // Both are convex, so they come closest at a corner of one of them.
    double least = kFar;
    for (const Outline* outline : {this, &lower}) {
        for (const Point& corner : outline->corners) {
            // A corner beyond the shared span is moved to its edge: with spans 0 to 10 and 8 to
            // 20, the corner at 0 is measured at 8.
            const double x = std::clamp(corner.x, shared.low, shared.high);
            // The column needs some width, because a rectangle of width 0 has edges of no length,
            // which `cut` can't divide by.
            const Span column{x - kHair, x + kHair};
            least = std::min(least, slice(column).upwards().low - lower.slice(column).upwards().high);
        }
    }
    return least;
}

}  // namespace levels
