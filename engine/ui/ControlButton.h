#pragma once

#include "ui/NineSliceSprite.h"
#include "ui/PressLayer.h"
#include "ui/Pressable.h"

namespace engine {

/// A free-standing button whose nine-slice background fills its content size. Anchored at its centre.
/// It darkens while pressed or disabled, and its children with it.
class ControlButton : public PressLayer, public Pressable {
public:
    ControlButton();

    NineSliceSprite* getBackground() const { return background_; }
    void setContentSize(Size size) override;
    void setEnabled(bool enabled) override;

private:
    Node* buttonAt(Vec2 point) override;
    void showPressed(Node& button, bool pressed) override;
    void click(Node& button) override;

    Retained<NineSliceSprite> background_;
};

}  // namespace engine
