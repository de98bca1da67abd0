#pragma once

#include "gameplay/level/LevelController.h"
#include "levels/Table.h"

namespace levels {

/// The world layer and the rules in their scenery, without the interface: the quickest way to play a level.
class Sandbox : public Table, private LevelControllerDelegate {
public:
    Sandbox(playtest::Driver& driver, const Level& level);
    ~Sandbox() override;

    /// Does the waiting once that every play would otherwise do.
    void skipToSetOff() { runUntilTick(kSetOffTick); }
    /// With the target's line and the solution's first bombs, or as the solution leaves it.
    void savePicture(const std::string& file, bool fallen);

private:
    void placeBomb(eBombTypes kind, b2Vec2 point) override;
    void useBonus(eBonusTypes bonus) override;
    void setOff() override;
    void awaitVerdict() override;

    // The rules ask one of these whenever they judge.
    void levelFinished(const LevelReport&) override { judged_ = true; }
    bool thereAreNoBeamsForBombsPlacing() override;
    void levelBombsCountChanged() override {}
    int bombsPlacedOnBeamsCount() override { return 0; }
    void allowToFinishManualy() override {}

    bool judged_ = false;
};

}  // namespace levels
