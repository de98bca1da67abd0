#pragma once

#include "scene/ColorLayer.h"

class WindowLayer;

/// Dims the whole screen behind a window, and takes the touches that the window doesn't.
class ShadowedWindow : public engine::ColorLayer {
public:
    ShadowedWindow();
    /// With the window inside it, in the middle.
    static ShadowedWindow* createWithWindow(WindowLayer* window);

    bool onTouchBegan(const engine::Touch&) override { return true; }
};
