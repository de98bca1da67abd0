#pragma once

#include "levels/Stage.h"

namespace bench {

/// The heaviest level in the real scene, with its solution's first bombs in place.
class Collapse : public levels::Stage {
public:
    /// From setting off until the dust has settled.
    static constexpr int kFrames = 8 * kTicksPerSecond;

    /// Restarts that level, which must be the one on stage.
    explicit Collapse(playtest::Driver& game);

    /// The one with the largest file, which is the one with the most bodies and joints.
    static const levels::Level& heaviestLevel();

    GameWorldLayer& world() const { return *world_; }
};

}  // namespace bench
