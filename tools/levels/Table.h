#pragma once

#include <box2d/b2_math.h>

#include <bitset>

#include "assetbuilder/levels/Level.h"
#include "playtest/Driver.h"
#include "shell/GameTypes.h"

#include "core/Ref.h"

class GameWorldLayer;
class LevelController;

namespace levels {

/// How a play ended.
struct Outcome {
    double height = 1000;  ///< thirds
    /// The condition holds and every bonus box is broken.
    bool goalsMet = false;
    bool conditionHolds = false;
    /// Every bomb went where it was put.
    bool placedAll = false;
    bool crashed = false;
    /// What the rules gave, if they ended the level.
    int stars = 0;
    /// Error lines in the log.
    int errors = 0;
    /// By part; only boxes, people and barrels.
    std::bitset<512> destroyed;

    bool wins(double target) const { return height <= target; }
    bool earnsThreeStars(double target) const { return goalsMet && wins(target); }
};

/// A loaded level at which to play. Every table sets its bombs off on the same tick, so all see the same fall.
class Table {
public:
    Table(const Table&) = delete;
    virtual ~Table();

    /// Leaves the level alone for ten seconds, and throws unless it stands still.
    void watchItStand();
    /// In thirds.
    double height() const;
    /// In a copy of the process, so that the table stays as it is.
    Outcome play(const std::vector<Round>& rounds);

protected:
    static constexpr int kTicksPerSecond = 60;
    static constexpr int kSetOffTick = 20 * kTicksPerSecond;

    Table(playtest::Driver& driver, Level level);

    virtual void placeBomb(eBombTypes kind, b2Vec2 point) = 0;
    virtual void useBonus(eBonusTypes bonus) = 0;
    virtual void setOff() = 0;
    /// Runs until the rules have had their say.
    virtual void awaitVerdict() = 0;

    /// Starts counting the world's ticks; it has had its first.
    void sitDown(GameWorldLayer* world, LevelController* rules);
    void runUntilTick(int tick);
    Outcome playHere(const std::vector<Round>& rounds);
    /// False when a bomb didn't stay on a beam.
    bool placeBombs(const Round& round);

    playtest::Driver& driver_;
    const Level level_;
    engine::Retained<GameWorldLayer> world_;
    LevelController* rules_ = nullptr;

private:
    b2Vec2 aim(const Shot& shot) const;

    int ticks_ = 0;
};

inline eBombTypes bombTypeOf(std::size_t kind) {
    return static_cast<eBombTypes>(kind + 1);
}
inline std::size_t kindOf(eBombTypes type) {
    return static_cast<std::size_t>(type) - 1;
}

}  // namespace levels
