/*
 * Fits the background to the button and turns presses into a tint and a selector call.
 * `PressLayer` drives it through `buttonAt`, `showPressed` and `click`, with this layer as the one
 * button.
 */
#include "ui/ControlButton.h"

namespace engine {

ControlButton::ControlButton() : background_(make<NineSliceSprite>()) {
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(kCenterAnchor);
    setCascadeTint(true);
    Layer::setContentSize({});
    addChild(background_, -1);
}

void ControlButton::setContentSize(Size size) {
    Layer::setContentSize(size);
    background_->setPosition(size.center());
    const Vec2 scale{background_->getScaleX(), background_->getScaleY()};
    // Divides out the background's own scale: for a width of 200 at scale 2 it gets 100.
    if (scale.x > 0 && scale.y > 0) background_->setContentSize({size.width / scale.x, size.height / scale.y});
}

void ControlButton::setEnabled(bool enabled) {
    Pressable::setEnabled(enabled);
    // Comes after the flag is set, since the colour depends on it.
    showPressed(*this, false);
}

Node* ControlButton::buttonAt(Vec2 point) {
    return isEnabled() && containsWorldPoint(point) ? this : nullptr;
}

void ControlButton::showPressed(Node&, bool pressed) {
    setColor(pressed || !isEnabled() ? kDimmedButton : kWhite);
}

void ControlButton::click(Node&) {
    callSelector(this);
}

}  // namespace engine
