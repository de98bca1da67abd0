#pragma once

#include <random>

#include "assetbuilder/levels/Level.h"

/// The plays by which a level is judged. They are the same every time, for the solver and for the check.
namespace levels {

// A finger is not exact.
inline constexpr int kShakyTries = 10;
inline constexpr int kShakyWinsNeeded = 8;
inline constexpr int kShakyThreeStarsNeeded = 5;

// A level is a puzzle.
inline constexpr int kBlindTries = 20;
inline constexpr int kBlindThreeStarsAllowed = 4;

/// How far the standing building must be above its target, in thirds.
inline constexpr double kLeastDrop = kThirdsPerUnit;

/// The same numbers with every standard library, unlike the distributions.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    std::size_t below(std::size_t count) { return engine_() % count; }
    int within(int reach) { return static_cast<int>(below(2 * reach + 1)) - reach; }

private:
    std::mt19937 engine_;
};

/// With every bomb up to 0.1 unit along its beam from where it belongs.
std::vector<Round> shakyPlay(const Level& level, std::vector<Round> rounds, int number);

/// The whole stock, anywhere; but where a level shows the player a beam, one bomb is on that.
Round blindPlay(const Level& level, int number);

/// Whether a finger can add this bomb to those: it has a beam of its own, and the tap hits none of them.
bool hasRoom(const Level& level, const Round& round, const Shot& shot, double spacing);

/// How far apart bombs must be for that on the smallest screen, in thirds.
double bombSpacing(const Level& level);

/// Tutorials and the game's first five levels may be won by anybody.
bool mustBePuzzle(LevelId id);

}  // namespace levels
