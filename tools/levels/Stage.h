#pragma once

#include "levels/Table.h"

class GameWorld;

namespace levels {

/// The real level scene, started by the game's director and played with nothing but touches.
class Stage : public Table {
public:
    Stage(playtest::Driver& driver, const Level& level);
    /// Sits down at the level once a player's own presses have started it.
    Stage(playtest::Driver& driver, const Level& level, const std::function<void()>& enter);

    using Table::playHere;

    /// Throws when a beam is off the screen, or a beam, bonus box or person is under a control.
    void requireClearView() const;

private:
    void awaitLevel(const GameWorld* previous);
    void placeBomb(eBombTypes kind, b2Vec2 point) override;
    void useBonus(eBonusTypes bonus) override;
    void setOff() override;
    void awaitVerdict() override;

    engine::Vec2 toScreen(b2Vec2 point) const;
};

}  // namespace levels
