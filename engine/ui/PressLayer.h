#pragma once

#include "scene/Layer.h"

namespace engine {

/// The tint of a button that is pressed or disabled.
inline constexpr Color3 kDimmedButton{166, 166, 166};

/// A layer that follows one finger over its buttons and clicks the one on which the finger is lifted.
class PressLayer : public Layer {
public:
    void setTouchEnabled(bool enabled) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onExit() override;

protected:
    PressLayer();

    /// The enabled button at a screen point, if any: this layer or one of its children.
    virtual Node* buttonAt(Vec2 point) = 0;
    virtual void showPressed(Node& button, bool pressed) = 0;
    virtual void click(Node& button) = 0;

private:
    /// Null too where the layer is hidden or clipped away.
    Node* reachableButtonAt(Vec2 point);
    void press(Node* button);
    void stopTracking();

    bool tracking_ = false;
    Retained<Node> pressed_;  // dropped on leaving the stage, since it may be this layer
};

}  // namespace engine
