/*
 * Makes the shaken and the blind plays by which levels are judged, and holds the rules on room
 * between bombs. The number of a play seeds its dice, so the same number gives the same play for
 * the same level. Changing the order of the draws changes all of these plays.
 */
#include "levels/Trials.h"

#include <algorithm>
#include <cmath>

#include "levels/DesignRules.h"

namespace levels {

namespace {

/// A tenth of a unit, in tenths of a third.
constexpr int kShake = 3;
// A kind that finds no room in this many draws is given up, so a crowded level gets fewer bombs
// and not an endless loop.
constexpr int kTriesForRoom = 200;
/// Of the screen's height.
constexpr double kBombTouchReach = 0.055;

}  // namespace

std::vector<Round> shakyPlay(const Level& level, std::vector<Round> rounds, int number) {
    Dice dice(number);
    for (Round& round : rounds) {
        for (Shot& shot : round) {
            const int reach = level.parts[shot.beam].reach();
            // Kept on the beam: with a reach of 20, a bomb at 19 that is shaken by 3 ends at 20.
            shot.along = std::clamp(shot.along + dice.within(kShake), -reach, reach);
        }
    }
    return rounds;
}

Round blindPlay(const Level& level, int number) {
    Dice dice(number);
    // Used as the bound for a random index, so the parts counted here must come first in the
    // level.
    const std::size_t beams =
        std::ranges::count_if(level.parts, [](const Part& part) { return part.role <= Role::Beam; });
    const double spacing = bombSpacing(level);
    Round round;
    auto stock = level.stock;
    if (const auto guided = guidedShot(level)) {
        round.push_back({guided->kind, guided->beam, dice.within(level.parts[guided->beam].reach())});
        --stock[guided->kind];
    }
    for (std::size_t kind = 0; kind < kBombKinds.size(); ++kind) {
        for (int left = stock[kind], tries = 0; left > 0 && tries < kTriesForRoom; ++tries) {
            const std::size_t beam = dice.below(beams);
            const Shot shot{kind, beam, dice.within(level.parts[beam].reach())};
            if (!hasRoom(level, round, shot, spacing)) continue;
            // At a random place, so that the order of the kinds in the stock doesn't show in the
            // round.
            round.insert(round.begin() + dice.below(round.size() + 1), shot);
            --left;
        }
    }
    return round;
}

bool hasRoom(const Level& level, const Round& round, const Shot& shot, double spacing) {
    const Point point = level.parts[shot.beam].pointAlong(shot.along);
    // Two bombs are apart if either axis alone is enough. With a spacing of 2, offsets of 1.5 and
    // 2.5 leave room.
    return level.parts[shot.beam].takesBombs() && std::ranges::none_of(round, [&](const Shot& other) {
               const Point taken = level.parts[other.beam].pointAlong(other.along);
               return other.beam == shot.beam ||
                      std::max(std::abs(taken.x - point.x), std::abs(taken.y - point.y)) < spacing;
           });
}

double bombSpacing(const Level& level) {
    return kBombTouchReach * level.screenHeight() * kThirdsPerUnit;
}

bool mustBePuzzle(LevelId id) {
    return !id.isTutorial() && id > LevelId{0, 5};
}

}  // namespace levels
