/*
 * Turns a drafted level into a finished one. compileLevel reads the draft, assembles the building,
 * furnishes it and aims the solution's shots, in that order. Assembly does the building: rivet and
 * bond join parts, check reports those that float, sink or overlap, and lift raises parts so that
 * they rest with a gap. Joints have to be complete before check, since linked parts hold each
 * other and may overlap. lift must follow check, which fills the list of what lies below each
 * part.
 */
#include <algorithm>
#include <numeric>
#include <set>

#include "assetbuilder/core/Text.h"
#include "assetbuilder/levels/Draft.h"
#include "assetbuilder/levels/Script.h"

namespace levels {

namespace {

constexpr double kTouch = 0.05;
/// Square parts that share less than this meet only corner to corner.
constexpr double kLeastSeam = 0.01;
constexpr double kRivetReach = 0.3;
/// Enough for a load on a platform that hangs from a beam that stands on it all.
constexpr int kLiftPasses = 4;
constexpr std::size_t kMostErrors = 6;
constexpr double kFurthestView = 24;

std::string describe(const Part& part) {
    const Outline outline = part.outline();
    const auto text = [](Span span) {
        // The cast cuts towards zero, so half a unit is added away from zero first: -1.26 becomes
        // -12.6, then -13.1, then -1.3.
        const auto rounded = [](double value) {
            return assets::formatNumber(static_cast<int>(value * 10 + (value < 0 ? -0.5 : 0.5)) / 10.0);
        };
        return rounded(span.low) + ".." + rounded(span.high);
    };
    return part.name + " (x " + text(outline.across()) + ", y " + text(outline.upwards()) + ")";
}

// Parts are known by their index, and their outlines are taken once at the start, so parts must
// not be added or moved while this is in use.
class Assembly {
public:
    explicit Assembly(Level& level) : parts_(level.parts), links_(level.links), partners_(parts_.size()) {
        for (const Part& part : parts_) outlines_.push_back(part.outline());
    }

    void rivet(const Draft::Rivet& rivet) {
        std::vector<std::size_t> found;
        const Outline head = Outline::rectangle(rivet.point, 2 * kRivetReach, 2 * kRivetReach);
        for (std::size_t i = 0; i < parts_.size(); ++i)
            if (!head.within(outlines_[i]).empty()) found.push_back(i);
        if (found.size() < 2) return complain(rivet.line, "a joint needs two bodies at its point");
        // The last part found is joined to the others: 2, 5 and 9 give 9 with 2 and 9 with 5. The
        // pair of 9 with itself is turned away by link.
        for (const std::size_t other : found) link(rivet.joint, rivet.point, found.back(), other);
    }

    void bond(const Draft::Bond& bond) {
        for (std::size_t own = bond.first; own < bond.end; ++own) {
            for (std::size_t other = 0; other < parts_.size(); ++other) {
                // Inside the bond's range just the earlier parts count, so that a pair comes up
                // once; outside it, parts count if alsoToOthers is set. For parts 3 to 5, part 4
                // looks at 3 and then perhaps at 0 to 2 and from 6 up.
                if (other >= bond.first && other < bond.end ? other >= own : !bond.alsoToOthers) continue;
                const Outline seam = outlines_[own].within(outlines_[other], kTouch);
                const bool tilted = parts_[own].isTilted() || parts_[other].isTilted();
                // Tilted parts may touch in a tiny area and still be joined, so the least seam
                // applies to square ones alone.
                if (!seam.empty() && (tilted || seam.area() > kLeastSeam)) link(bond.joint, seam.middle(), own, other);
            }
        }
    }

    void check() {
        // Comes first, because findHeld asks restsOn, which reads below_.
        findSupports();
        const std::vector<bool> held = findHeld();
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            const Part& part = parts_[i];
            if (!held[i]) complain(part.line, describe(part) + " floats");
            if (!isStatic(i) && outlines_[i].upwards().low < -kTouch)
                complain(part.line, describe(part) + " is in the ground");
            for (std::size_t other = 0; other < i; ++other) {
                // The negative margin lets parts touch, or sink slightly into each other, without
                // counting as an overlap.
                if (!collide(i, other) || outlines_[i].within(outlines_[other], -kTouch).empty()) continue;
                complain(part.line, describe(part) + " overlaps " + describe(parts_[other]) + " of line " +
                                        std::to_string(parts_[other].line));
            }
        }
        if (!errors_.empty()) throw std::runtime_error(errors_);
    }

    void lift() {
        std::vector<std::size_t> order(parts_.size());
        std::iota(order.begin(), order.end(), 0);
        // From the lowest up, so that a part is mostly raised after what carries it. Joints can
        // also make a part depend on one higher up, which is why there are several passes.
        std::ranges::stable_sort(order, {}, [&](std::size_t i) { return outlines_[i].upwards().low; });
        for (int pass = 0; pass < kLiftPasses; ++pass)
            for (const std::size_t i : order)
                if (!isStatic(i)) parts_[i].lift = liftOf(i);
    }

private:
    struct Below {
        std::size_t part;
        double distance;
    };

    bool isStatic(std::size_t i) const { return parts_[i].role == Role::Static; }
    bool isOnGround(std::size_t i) const { return outlines_[i].upwards().low < kTouch; }
    // Linked parts count as not colliding. That makes link ignore a second joint between them,
    // spares them the overlap test and leaves out the gap in liftOf.
    bool collide(std::size_t a, std::size_t b) const {
        return a != b && !(isStatic(a) && isStatic(b)) && !partners_[a].contains(b);
    }

    void complain(int line, const std::string& reason) {
        // Complaints past the limit are counted but not written down.
        if (++errorCount_ > kMostErrors) return;
        errors_ += (errors_.empty() ? "" : "\n    ") + std::string(LineError(line, reason).what());
    }

    void link(const std::string& joint, Point anchor, std::size_t first, std::size_t second) {
        if (!collide(first, second)) return;
        links_.push_back({joint, anchor, first, second});
        partners_[first].insert(second);
        partners_[second].insert(first);
    }

    void findSupports() {
        below_.resize(parts_.size());
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            for (std::size_t other = 0; other < parts_.size(); ++other) {
                const auto distance = outlines_[i].heightAbove(outlines_[other]);
                // Reaches further than contact does, since a part lifted from below can come up
                // against one that hangs a little above it.
                if (distance && *distance > -2 * kTouch && *distance < 1) below_[i].push_back({other, *distance});
            }
        }
    }

    bool restsOn(std::size_t upper, std::size_t lower) const {
        // Static parts may hold each other from any side, as long as they touch, but a movable
        // part never holds a static one.
        if (isStatic(upper)) return isStatic(lower) && !outlines_[upper].within(outlines_[lower], kTouch).empty();
        return std::ranges::any_of(below_[upper],
                                   [&](Below below) { return below.part == lower && below.distance < 2 * kTouch; });
    }

    std::vector<bool> findHeld() const {
        std::vector<bool> held(parts_.size());
        std::vector<std::size_t> holders;
        const auto hold = [&](std::size_t i) {
            if (!held[i]) holders.push_back(i);
            held[i] = true;
        };
        for (std::size_t i = 0; i < parts_.size(); ++i)
            if (isOnGround(i)) hold(i);
        // Spreads from the parts on the ground to whatever rests on them or is joined to them. The
        // list grows during the loop, so it is walked by index; held keeps a part from entering
        // twice, which ends the loop even when joints form a ring.
        for (std::size_t next = 0; next < holders.size(); ++next)
            for (std::size_t i = 0; i < parts_.size(); ++i)
                if (restsOn(i, holders[next]) || partners_[i].contains(holders[next])) hold(i);
        return held;
    }

    double liftOf(std::size_t i) const {
        double lift = isOnGround(i) ? kRestingGap : 0;
        bool rests = isOnGround(i);
        for (const auto [other, distance] : below_[i]) {
            // A part must clear what lies below by that part's own lift less the space between
            // them: a lift of 0.3 over a space of 0.1 asks for 0.2, plus the resting gap if the
            // two can collide.
            lift = std::max(lift, parts_[other].lift - distance + (collide(i, other) ? kRestingGap : 0));
            rests = rests || restsOn(i, other);
        }
        // A part that stands on nothing hangs from its joints, so it follows its highest partner.
        if (!rests)
            for (const std::size_t partner : partners_[i]) lift = std::max(lift, parts_[partner].lift);
        return lift;
    }

    std::vector<Part>& parts_;
    std::vector<Link>& links_;
    std::vector<std::set<std::size_t>> partners_;
    std::vector<Outline> outlines_;
    std::vector<std::vector<Below>> below_;
    std::string errors_;
    std::size_t errorCount_ = 0;
};

// Runs after assembling and furnishing, because the shots are worked out against the level as it
// then stands.
void aim(Draft& draft) {
    for (const std::vector<Draft::Aim>& aims : draft.rounds) {
        Round& round = draft.level.solution.emplace_back();
        // A point that the building has moved away from leaves the solution short, which the level check finds.
        for (const Draft::Aim& aim : aims)
            if (const auto shot = draft.level.shotAt(aim.kind, aim.point)) round.push_back(*shot);
    }
}

}  // namespace

void assemble(Draft& draft) {
    Assembly assembly(draft.level);
    // The first joint of two bodies holds, so the most particular wishes go first.
    for (const Draft::Rivet& rivet : draft.rivets) assembly.rivet(rivet);
    for (const Draft::Bond& bond : draft.bonds) assembly.bond(bond);
    assembly.check();
    assembly.lift();
}

Level compileLevel(LevelId id, const std::string& source, const Footprints& footprints) {
    Draft draft = readDraft(id, source, footprints);
    if (std::ranges::none_of(draft.level.parts, &Part::takesBombs)) throw std::runtime_error("no beam takes a bomb");
    assemble(draft);
    furnish(draft);
    aim(draft);
    if (draft.level.screenHeight() > kFurthestView)
        throw std::runtime_error("too big: keep it within 70 wide and 50 high");
    // A member is not moved out of a local by itself, so without std::move the level would be
    // copied.
    return std::move(draft.level);
}

}  // namespace levels
