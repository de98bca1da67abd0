/*
 * Turns a placed level into the property list text that the game reads. `levelDocument` works out
 * the size of the world, then gathers the bomb stock, the goals, one list of bodies for each role,
 * and the joints. Joints refer to bodies by id, so both lists must number parts in the same way,
 * through `idOf`.
 */
#include <cmath>
#include <numbers>

#include "assetbuilder/core/Plist.h"
#include "assetbuilder/levels/Level.h"

namespace levels {

using assets::Plist;

namespace {

// The game shows 1.15 times a level's height, and makes the world 1.7 times its width but at most three screens high.
constexpr double kHeadroom = 1.15;
constexpr double kElbowRoom = 1.7;
constexpr double kWidestWorld = 3;

int idOf(std::size_t part) {
    return static_cast<int>(part) + 1;
}

std::string pointText(Point point) {
    return Plist::point(point.x, point.y);
}

// Goes through all the parts and keeps one role, so an id follows the part's place in
// `level.parts`, not its place in this list. A spare writes nothing but still uses up its id: with
// a spare at index 1, the ids run 1, 3.
Plist bodies(const Level& level, Role role) {
    Plist::Array entries;
    for (std::size_t i = 0; i < level.parts.size(); ++i) {
        const Part& part = level.parts[i];
        if (part.role != role || part.spare) continue;
        const Point origin{part.centre.x + part.origin.x, part.centre.y + part.origin.y};
        // The written rotation is in degrees and runs clockwise, so a quarter turn
        // counter-clockwise, pi / 2, becomes -90.
        Plist::Dictionary entry = {{"name", part.name},
                                   {"position", pointText(level.toWorld(part, origin))},
                                   {"rotation", -part.angle * 180 / std::numbers::pi},
                                   {"id", idOf(i)}};
        if (part.flipped) entry.emplace_back("flipx", "1");
        entries.emplace_back(std::move(entry));
    }
    return entries;
}

Plist joints(const Level& level) {
    Plist::Array entries;
    for (const Link& link : level.links) {
        // The two parts may be raised by different amounts, so the joint takes the mean: lifts of
        // 0.2 and 0.4 put it 0.3 up.
        const double lift = (level.parts[link.first].lift + level.parts[link.second].lift) / 2;
        entries.emplace_back(Plist::Dictionary{{"name", link.name},
                                               {"position", pointText(level.toWorld(link.anchor, lift))},
                                               {"id_objectA", idOf(link.first)},
                                               {"id_objectB", idOf(link.second)}});
    }
    return entries;
}

Plist parameters(const Level& level) {
    Plist::Dictionary bombs;
    // Kinds without a key or without stock are left out, not written as 0.
    for (std::size_t kind = 0; kind < kBombKinds.size(); ++kind)
        if (kBombKinds[kind].stockKey && level.stock[kind] > 0)
            bombs.emplace_back(kBombKinds[kind].stockKey, level.stock[kind]);
    return Plist::Dictionary{{"bombs", bombs},
                             {"mission2", Plist::Dictionary{{"mission2_type", level.condition}}},
                             {"height", level.target / kThirdsPerUnit}};
}

}  // namespace

std::string levelDocument(const Level& level) {
    // Always the widest world, so that it is the same on every screen.
    const double screen = level.screenHeight();
    // The width must be large enough for the limit of three screens to apply. A screen of 20 gives
    // 60 / 1.7 = 35.3, which becomes 37, and 1.7 * 37 = 62.9 exceeds the 60 of three screens.
    const Point size{std::ceil(kWidestWorld * screen / kElbowRoom) + 1, screen / kHeadroom};
    return Plist(Plist::Dictionary{{"levelParameters", parameters(level)},
                                   {"levelSize", pointText(size)},
                                   {"lastID", static_cast<int>(level.parts.size())},
                                   {"static", bodies(level, Role::Static)},
                                   {"beams", bodies(level, Role::Beam)},
                                   {"decors", bodies(level, Role::Decor)},
                                   {"interactives", bodies(level, Role::Interactive)},
                                   {"joints", joints(level)}})
        .document();
}

}  // namespace levels
