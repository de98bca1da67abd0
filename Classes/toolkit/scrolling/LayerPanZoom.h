#pragma once

#include "scene/Layer.h"

/// A layer that one finger pans and two fingers zoom, and that keeps covering its pan bounds.
class LayerPanZoom : public engine::Layer {
public:
    /// In frame mode one finger doesn't pan, but scrolls the layer while it rests near an edge.
    enum class Mode { Default, Frame };

    /// Lengths are points and speeds points a second.
    struct Settings {
        Mode mode = Mode::Default;
        float maxTouchDistanceToClick = 315;
        float minSpeed = 100;
        float maxSpeed = 1000;
        float topFrameMargin = 100;
        float bottomFrameMargin = 100;
        float leftFrameMargin = 100;
        float rightFrameMargin = 100;
        float rubberEffectRecoveryTime = 0.2f;
    };

    LayerPanZoom();

    void setMaxScale(float scale);
    void setMinScale(float scale);
    /// How much of a pull past the bounds is shown; at 0 the bounds are hard.
    void setRubberEffectRatio(float ratio) { rubberEffectRatio_ = ratio; }
    /// In the parent; an empty one sets no bounds.
    void setPanBoundsRect(const engine::Rect& bounds);
    /// The smallest that fills the bounds.
    float minPossibleScale() const;
    /// Whether the finger has travelled too far for a click.
    bool isTouchMoved() const { return touchDistance_ > settings.maxTouchDistanceToClick; }

    // How far each edge has been pulled into the bounds.
    float topEdgeDistance() const;
    float bottomEdgeDistance() const;
    float leftEdgeDistance() const;
    float rightEdgeDistance() const;
    /// Eases the layer back over its bounds.
    void recoverPositionAndScale();

    void onEnter() override;
    void onTouchesBegan(engine::Touches touches) override;
    void onTouchesMoved(engine::Touches touches) override;
    void onTouchesEnded(engine::Touches touches) override;
    void onTouchesCancelled(engine::Touches touches) override { onTouchesEnded(touches); }

    Settings settings;

private:
    void update(float dt);
    void pinch(const engine::Touch& first, const engine::Touch& second);
    void panBy(engine::Vec2 motion);
    void fitToBounds();
    bool hasBounds() const { return bounds_.size.width > 0 && bounds_.size.height > 0; }
    float edgeDistance(float gap) const;
    /// The motion that would cover the bounds again.
    engine::Vec2 wayBack() const;
    float frameSpeed(float distanceToEdge, float margin) const;
    engine::Vec2 inParent(engine::Vec2 screenPoint) const { return getParent()->convertToNodeSpace(screenPoint); }

    std::vector<engine::Touch> touches_;
    float touchDistance_ = 0;
    float maxScale_ = 3;
    float minScale_ = 0.7f;
    float rubberEffectRatio_ = 0;
    engine::Rect bounds_;
};
