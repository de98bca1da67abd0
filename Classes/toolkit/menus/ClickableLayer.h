#pragma once

#include "scene/Layer.h"

/// Turns a touch that begins and ends on the same node into a click.
class ClickableLayer : public engine::Layer {
public:
    /// A click that is under way still completes.
    void setEnabled(bool enabled) { enabled_ = enabled; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch&) override { touchedNode_ = nullptr; }

protected:
    ClickableLayer();

    virtual void activateNode(engine::Node* node) = 0;
    virtual engine::Node* nodeForTouch(const engine::Touch& touch) = 0;

private:
    engine::Retained<engine::Node> touchedNode_;
    bool enabled_ = true;
};
