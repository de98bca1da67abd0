#pragma once

#include "levels/Table.h"

namespace levels {

/// The real level scene, started by the game's director and played with nothing but touches.
class Stage : public Table {
public:
    Stage(playtest::Driver& driver, const Level& level);

    /// Throws when a beam is off the screen, or under the interface.
    void requireClearView() const;

private:
    void placeBomb(eBombTypes kind, b2Vec2 point) override;
    void useBonus(eBonusTypes bonus) override;
    void setOff() override;
    void awaitVerdict() override;

    engine::Vec2 toScreen(b2Vec2 point) const;
};

}  // namespace levels
