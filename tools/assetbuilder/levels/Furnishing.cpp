/*
 * Finds standing room for the loose things of a draft and appends them to the level's parts. Each
 * place is dropped to the floor below it, then tried sideways in small steps until nothing is in
 * the way and the floor carries the thing. Things already placed take up room for later ones, so
 * the order of placing matters. Places that fail are noted as misfits and raise no error here.
 */
#include <algorithm>
#include <cmath>

#include "assetbuilder/levels/Draft.h"

namespace levels {

namespace {

constexpr double kSky = 1000;
constexpr double kLevel = 0.01;
constexpr double kElbowRoom = 0.15;
constexpr double kSlideStep = 0.25;
constexpr int kSlideSteps = 16;

bool isFloor(const Part& part) {
    return part.role == Role::Beam || part.role == Role::Static;
}

/// The height of the first surface that is met going down from a place.
double floorUnder(const std::vector<Part>& parts, Place place) {
    // The ground at 0 is the floor when no part qualifies. A place without a height looks down
    // from kSky and so finds the topmost surface.
    double floor = 0;
    for (const Part& part : parts) {
        const Outline column = part.outline().slice({place.x - kLevel, place.x + kLevel});
        if (isFloor(part) && !column.empty() && column.upwards().high <= place.y.value_or(kSky) + kLevel)
            floor = std::max(floor, column.upwards().high);
    }
    return floor;
}

/// Its lift, if the thing has room where it is and a level floor under its middle.
std::optional<double> findFooting(const std::vector<Part>& parts, const Part& thing) {
    const double floor = thing.centre.y - thing.height / 2;
    // Wider than the thing by the elbow room on each side and higher by about as much, but its
    // bottom starts kLevel above the floor, so that the floor itself is not in the way.
    const Outline room = Outline::rectangle({thing.centre.x, thing.centre.y + kElbowRoom / 2 + kLevel},
                                            thing.width + 2 * kElbowRoom, thing.height + kElbowRoom);
    // The ground carries everything. Elsewhere the span starts inside out, so that the first
    // support included sets both ends.
    Span carried = floor < kLevel ? Span{-kSky, kSky} : Span{kSky, -kSky};
    double lift = 0;
    for (const Part& part : parts) {
        const Outline outline = part.outline();
        if (!room.within(outline).empty()) return std::nullopt;
        const Outline under = outline.slice(thing.outline().across());
        if (!isFloor(part) || part.isTilted() || under.empty() || std::abs(under.upwards().high - floor) > kLevel)
            continue;
        carried.include(under.across());
        lift = std::max(lift, part.lift);
    }
    // How far the floor has to reach to each side of the middle: 0.7 for a width of 2, and no more
    // than 1 for wide things.
    const double needed = std::min(thing.width * 0.35, 1.0);
    if (carried.low > thing.centre.x - needed || carried.high < thing.centre.x + needed) return std::nullopt;
    return lift + kRestingGap;
}

/// As near to the place as it can, on the floor below it.
std::optional<Part> stand(const std::vector<Part>& parts, Part thing, Place place) {
    thing.centre.y = floorUnder(parts, place) + thing.height / 2;
    for (int step = 0; step <= kSlideSteps; ++step) {
        // Right before left at each distance, up to 4 away. The height was settled above, so
        // sliding never changes floors.
        for (const int side : {1, -1}) {
            thing.centre.x = place.x + side * step * kSlideStep;
            const auto lift = findFooting(parts, thing);
            if (!lift) continue;
            thing.lift = *lift;
            return thing;
        }
    }
    return std::nullopt;
}

void place(Level& level, Draft::Prop prop) {
    // In an order that stays when the solver puts another spot first, so that nothing shifts.
    std::ranges::sort(prop.placesAndWords, {},
                      [](const auto& entry) { return std::pair(entry.first.x, entry.first.y); });
    std::vector<Spot> spots;
    for (const auto& [where, word] : prop.placesAndWords) {
        // Alternatives all stand in the level at once, so each needs room beside the others.
        const std::optional<Part> part = stand(level.parts, prop.part, where);
        (part ? spots : level.misfits).push_back({prop.part.line, word, level.parts.size()});
        if (part) level.parts.push_back(*part);
    }
    // Back in written order: the first place that worked is the one in use, and the rest are
    // spare.
    std::ranges::sort(spots, {}, &Spot::word);
    for (std::size_t i = 1; i < spots.size(); ++i) level.parts[spots[i].part].spare = true;
    if (prop.part.role == Role::Interactive && !spots.empty()) level.choices.push_back(spots);
}

}  // namespace

void furnish(Draft& draft) {
    // Interactive things choose first, and decorations make do with the room that is left.
    for (const Role role : {Role::Interactive, Role::Decor})
        for (const Draft::Prop& prop : draft.props)
            if (prop.part.role == role) place(draft.level, prop);
}

}  // namespace levels
