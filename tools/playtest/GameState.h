#pragma once

#include <string>
#include <string_view>

#include "core/Value.h"

class GameWorld;

namespace playtest {

/// What a script can ask about the game.
engine::Dictionary gameState();
/// The text of the state's value at a dotted key, such as "level.finished"; "none" when there is none.
std::string stateValue(std::string_view key);

/// Null on any other screen.
GameWorld* runningLevel();
/// Where a point of the running level's world is on the screen.
engine::Vec2 worldToScreen(engine::Vec2 point);

}  // namespace playtest
