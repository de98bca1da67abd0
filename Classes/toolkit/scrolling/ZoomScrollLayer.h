#pragma once

#include <array>

#include "toolkit/scrolling/ScrollLayer.h"

/// A scroll layer that two fingers also zoom, from scale 1 up to a limit.
class ZoomScrollLayer : public ScrollLayer {
public:
    void setMaxScaleFactor(float factor) { maxScale_ = factor; }
    /// While off, no touch begins or moves anything.
    void setControlIsEnabled(bool enabled) { controlEnabled_ = enabled; }
    bool isNavigationModeEnabled() const { return pinch_ || getIsScrollMode(); }
    /// The centre is where the fingers met; the zoom keeps the middle of the view instead.
    void zoomWithScaleDeltaAndCenter(float delta, engine::Vec2 center);
    // One step of a zoom button.
    void zoomIn();
    void zoomOut();

    void onTouchesBegan(engine::Touches touches) override;
    void onTouchesMoved(engine::Touches touches) override;
    void onTouchesEnded(engine::Touches touches) override;

private:
    struct Pinch {
        std::array<engine::Touch, 2> fingers;
        float distance = 0;   // at the last step; 0 before the first
        engine::Vec2 center;  // between the fingers at the first step
    };

    void enableZoomMode(engine::Touches touches);
    void disableZoomMode();
    void followPinch(engine::Touches touches);

    std::optional<Pinch> pinch_;
    float maxScale_ = 1;
    bool controlEnabled_ = true;
};
