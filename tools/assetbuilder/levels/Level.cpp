/*
 * Holds the geometry of a level: where its file belongs, what outline a part has, which beam a
 * bomb aimed at a point would sit on, and how thirds of a unit become world coordinates and a
 * screen height. World positions are measured from the middle of the beams and statics, so adding
 * one of those can move everything else sideways.
 */
#include "assetbuilder/levels/Level.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "assetbuilder/levels/Script.h"

namespace levels {

namespace {

/// Spreads the bodies just enough for beams that lie end to end not to push each other.
constexpr double kSpread = 1.005;

constexpr double kClosestView = 10;
// What the interface leaves free of a 4:3 screen, in screen heights from the ground and from the middle.
constexpr double kFreeHeight = 0.73;
constexpr double kFreeHalfWidth = 0.49;
constexpr double kVisibleHalfWidth = 0.66;

}  // namespace

LevelId LevelId::of(const assets::Path& source) {
    // atoi stops at the first character that is no digit, so "07_name.level" gives 7. A name
    // without a leading number gives 0, which the range below refuses.
    LevelId id{.number = std::atoi(source.filename().c_str())};
    for (; id.chapter <= kTutorials; ++id.chapter) {
        const int last = id.isTutorial() ? 11 : 30;
        if (id.folder() == source.parent_path().filename() && id.number >= 1 && id.number <= last) return id;
    }
    throw assets::SourceError(source, "a level is named chapter_N/NN_name.level or tutorials/NN_name.level");
}

std::string LevelId::folder() const {
    return isTutorial() ? "tutorials" : "chapter_" + std::to_string(chapter);
}

std::string LevelId::assetPath() const {
    return "levels/" + folder() + "/level_" + std::to_string(number) + ".plist";
}

Outline Part::outline() const {
    Outline outline = Outline::rectangle(centre, width, height, angle);
    // A ramp is a triangle: the rectangle less one corner, and a different one when it is flipped.
    if (name.starts_with("static_ramp")) outline.corners.erase(outline.corners.begin() + (flipped ? 2 : 3));
    return outline;
}

bool Part::isTilted() const {
    // The sine of the doubled angle vanishes at every quarter turn, so lying and upright parts
    // both count as straight. The tolerance absorbs the rounding of pi.
    return std::abs(std::sin(2 * angle)) > 1e-6 || name.starts_with("static_ramp");
}

Point Part::pointAlong(int tenths) const {
    return {centre.x + std::cos(angle) * tenths / 10, centre.y + std::sin(angle) * tenths / 10};
}

std::optional<Shot> Level::shotAt(std::size_t kind, Point point) const {
    std::optional<Shot> nearest;
    // Beams further than this from the point are out of reach, and without a nearer one there is
    // no shot.
    double least = 1.5;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Part& beam = parts[i];
        if (!beam.takesBombs()) continue;
        const double along =
            (point.x - beam.centre.x) * std::cos(beam.angle) + (point.y - beam.centre.y) * std::sin(beam.angle);
        // The point's foot on the beam's centre line, rounded to tenths and held within the beam's
        // reach: 2.34 along becomes 23.
        const int tenths = std::clamp(static_cast<int>(std::lround(along * 10)), -beam.reach(), beam.reach());
        const Point foot = beam.pointAlong(tenths);
        const double distance = std::hypot(foot.x - point.x, foot.y - point.y);
        if (distance > least) continue;
        least = distance;
        nearest = {kind, i, tenths};
    }
    return nearest;
}

double Level::buildingMiddle() const {
    // Needs at least one part, and counts the first whatever its role.
    Span building = parts.front().outline().across();
    for (const Part& part : parts)
        if (part.role == Role::Beam || part.role == Role::Static) building.include(part.outline().across());
    return building.middle();
}

Point Level::toWorld(Point point, double lift) const {
    // Heights are not spread. That leaves stacked parts resting on each other as they were
    // drafted.
    return {(point.x - buildingMiddle() - view) * kSpread / kThirdsPerUnit, (point.y + lift) / kThirdsPerUnit};
}

Point Level::toWorld(const Part& part, Point point) const {
    if (!part.slabMiddle) return toWorld(point, part.lift);
    // Spread, the pieces of one slab would part with a seam between them.
    const Point middle = toWorld({*part.slabMiddle, point.y}, part.lift);
    // Only the slab's middle is spread. The pieces keep their plain distances from it and so stay
    // flush.
    return {middle.x + (point.x - *part.slabMiddle) / kThirdsPerUnit, middle.y};
}

double Level::screenHeight() const {
    // Framed about the building's own middle, so that a view resting beside it keeps the building's size.
    const double offMiddle = view * kSpread / kThirdsPerUnit;
    double height = kClosestView;
    for (const Part& part : parts) {
        if (part.spare) continue;
        const bool isScenery = part.role == Role::Decor || part.role == Role::Static;
        const Outline outline = part.outline();
        for (const double x : {outline.across().low, outline.across().high}) {
            const Point corner = toWorld({x, outline.upwards().high}, part.lift);
            // Adding the offset undoes the view's sideways shift. An edge 9.8 from the middle asks
            // for a height of 20 if it has to stay clear of the interface, but for about 14.8 if
            // it is scenery.
            height = std::max({height, corner.y / kFreeHeight,
                               std::abs(corner.x + offMiddle) / (isScenery ? kVisibleHalfWidth : kFreeHalfWidth)});
        }
    }
    // The setting is a percentage: 10 makes the screen a tenth higher.
    return height * (1 + viewOut / 100);
}

void requireRoomForAll(const Level& level) {
    if (level.misfits.empty()) return;
    // One misfit is enough to refuse the level. Words are counted from 0 inside and from 1 in the
    // message.
    const Spot& spot = level.misfits.front();
    throw LineError(spot.line,
                    "there is no level floor with room near the spot of word " + std::to_string(spot.word + 1));
}

}  // namespace levels
