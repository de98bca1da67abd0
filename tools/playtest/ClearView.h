#pragma once

#include <string>
#include <vector>

class Body;

namespace playtest {

/// A beam, bonus box or person of the running level that a control of its interface covers.
struct Covered {
    const Body* body;
    std::string control;  ///< the control's layout member
    float depth;          ///< how far under it the body reaches, in screen points
};

/// What the running level's controls cover, as the level stands now; an edge that a control touches within a
/// point stays in sight.
std::vector<Covered> whatLiesUnderTheControls();

}  // namespace playtest
