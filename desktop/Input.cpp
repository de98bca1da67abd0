/*
 * Turns SDL events into the touches, back key and background changes that the Director takes. The
 * left mouse button acts as one finger and the wheel as two that pinch about the pointer, while
 * the fingers of a touch screen keep ids of their own. SDL counts y from the top and the Director
 * from the bottom, so every point is turned over on the way.
 */
#include "desktop/Input.h"

#include <SDL.h>

#include <cmath>

#include "scene/Director.h"

using engine::Director;
using engine::Vec2;

namespace desktop {
namespace {

// Apart from the ids of a touch screen's fingers.
constexpr int kMouseFinger = -1;
constexpr int kLeftPinchFinger = -2;
constexpr int kRightPinchFinger = -3;
constexpr float kZoomPerNotch = 1.12f;
// The pinch is spread over several moves: each scales by the cube root of 1.12, about 1.038, for a
// single notch.
constexpr int kPinchMoves = 3;

engine::Size screen() {
    return Director::instance().getWinSize();
}

Vec2 fromWindow(int x, int y) {
    // In a window 720 high, y = 100 becomes 620.
    return {static_cast<float>(x), screen().height - static_cast<float>(y)};
}

/// The fingers lie far out to either side of the pointer, where they can press nothing.
void pinch(int notches) {
    int x = 0, y = 0;
    // While the button is held the mouse finger is already down, and two more would make three.
    if (SDL_GetMouseState(&x, &y) & SDL_BUTTON_LMASK) return;
    const Vec2 middle = fromWindow(x, y);
    // On a screen 1280 wide they start 5120 to either side; one notch down brings them to about
    // 4571, still far outside.
    Vec2 reach{4 * screen().width, 0};
    Director& director = Director::instance();
    director.touchDown(kLeftPinchFinger, middle - reach);
    director.touchDown(kRightPinchFinger, middle + reach);
    for (int move = 0; move < kPinchMoves; ++move) {
        // A positive count moves the fingers apart, a negative one together, and zero leaves them
        // in place.
        reach.x *= std::pow(kZoomPerNotch, static_cast<float>(notches) / kPinchMoves);
        director.touchMove(kLeftPinchFinger, middle - reach);
        director.touchMove(kRightPinchFinger, middle + reach);
    }
    // Lifted within the same call, so no wheel finger stays down between events.
    director.touchUp(kLeftPinchFinger, middle - reach);
    director.touchUp(kRightPinchFinger, middle + reach);
}

void deliverFinger(const SDL_TouchFingerEvent& finger) {
    // The id has 64 bits; keeping the low 31 makes it zero or more, so it can't meet the negative
    // ids above.
    const int id = static_cast<int>(finger.fingerId & 0x7fffffff);
    // SDL gives a finger's place as a share of the window, from 0 to 1.
    const Vec2 point = screen().at(finger.x, 1 - finger.y);
    if (finger.type == SDL_FINGERDOWN) Director::instance().touchDown(id, point);
    if (finger.type == SDL_FINGERMOTION) Director::instance().touchMove(id, point);
    if (finger.type == SDL_FINGERUP) Director::instance().touchUp(id, point);
}

}  // namespace

void deliver(const SDL_Event& event) {
    Director& director = Director::instance();
    switch (event.type) {
        case SDL_QUIT: return director.end();
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                director.touchDown(kMouseFinger, fromWindow(event.button.x, event.button.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                director.touchUp(kMouseFinger, fromWindow(event.button.x, event.button.y));
            return;
        case SDL_MOUSEMOTION:
            // Without the button no mouse finger is down, so there is nothing to move.
            if (event.motion.state & SDL_BUTTON_LMASK)
                director.touchMove(kMouseFinger, fromWindow(event.motion.x, event.motion.y));
            return;
        case SDL_MOUSEWHEEL: return pinch(event.wheel.y);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return deliverFinger(event.tfinger);
        case SDL_KEYDOWN:
            // A held key sends repeats; without this check a single press could go back several
            // times.
            if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) director.pressBackKey();
            return;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) director.enterBackground();
            if (event.window.event == SDL_WINDOWEVENT_RESTORED) director.enterForeground();
            return;
        default: return;
    }
}

}  // namespace desktop
