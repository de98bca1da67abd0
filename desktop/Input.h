#pragma once

union SDL_Event;

namespace desktop {

/// Hands the game what an event would be on a phone: the mouse is a finger, the wheel a pinch, Escape the back key.
void deliver(const SDL_Event& event);

}  // namespace desktop
