#pragma once

#include <functional>
#include <vector>

#include "actions/Action.h"
#include "actions/Ease.h"
#include "core/Geometry.h"

namespace engine {
class SpriteFrame;
}

/// The stock actions. Times are seconds.
namespace engine::actions {

Action* moveTo(float duration, Vec2 position);
Action* jumpTo(float duration, Vec2 position, float height, int jumps);
Action* scaleTo(float duration, float scale);
Action* scaleTo(float duration, float x, float y);
Action* rotateBy(float duration, float degrees);
Action* skewTo(float duration, float degreesX);
Action* fadeTo(float duration, std::uint8_t opacity);
/// These two start from the opposite extreme, whatever the node's opacity.
Action* fadeIn(float duration);
Action* fadeOut(float duration);
Action* tintTo(float duration, Color3 color);
/// Leaves the node as visible as it was.
Action* blink(float duration, int times);
/// Shows the frames in turn on a sprite.
Action* animate(std::vector<Retained<SpriteFrame>> frames, float secondsPerFrame);

Action* delay(float duration);
Action* call(std::function<void()> callback);
Action* removeSelf();

Action* sequence(const std::vector<Retained<Action>>& steps);
Action* spawn(const std::vector<Retained<Action>>& together);
Action* repeat(Action* action, int times);
Action* repeatForever(Action* action);
Action* ease(Action* action, Ease ease);

}  // namespace engine::actions
