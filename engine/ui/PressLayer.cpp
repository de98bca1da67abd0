/*
 * Turns the touches of one finger into presses and clicks on the buttons a subclass reports. While
 * `tracking_` is set, `pressed_` follows the finger and is null between buttons, so sliding back
 * presses again. Each way out goes through `stopTracking`, which also restores the button's look.
 */
#include "ui/PressLayer.h"

#include "scene/ClippingNode.h"

namespace engine {

PressLayer::PressLayer() {
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kMenuTouchPriority);
    Layer::setTouchEnabled(true);
}

void PressLayer::setTouchEnabled(bool enabled) {
    if (!enabled) stopTracking();
    Layer::setTouchEnabled(enabled);
}

bool PressLayer::onTouchBegan(const Touch& touch) {
    if (tracking_) return false;
    press(reachableButtonAt(touch.location));
    tracking_ = pressed_ != nullptr;
    return tracking_;
}

void PressLayer::onTouchMoved(const Touch& touch) {
    if (tracking_) press(reachableButtonAt(touch.location));
}

void PressLayer::onTouchEnded(const Touch& touch) {
    onTouchMoved(touch);
    // Held here because `stopTracking` clears `pressed_`, and the click may remove the button from
    // its parent.
    const Retained<Node> button = pressed_;
    stopTracking();
    if (button) click(*button);
}

void PressLayer::onTouchCancelled(const Touch&) {
    stopTracking();
}

void PressLayer::onExit() {
    stopTracking();
    Layer::onExit();
}

Node* PressLayer::reachableButtonAt(Vec2 point) {
    if (!isVisibleInTree()) return nullptr;
    // One clipping ancestor that doesn't contain the point is enough to hide the button there.
    for (const Node* ancestor = getParent(); ancestor; ancestor = ancestor->getParent())
        if (dynamic_cast<const ClippingNode*>(ancestor) && !ancestor->containsWorldPoint(point)) return nullptr;
    return buttonAt(point);
}

void PressLayer::press(Node* button) {
    // Staying on the same button must not show it released and pressed again.
    if (button == pressed_) return;
    if (pressed_) showPressed(*pressed_, false);
    pressed_ = button;
    if (pressed_) showPressed(*pressed_, true);
}

void PressLayer::stopTracking() {
    tracking_ = false;
    press(nullptr);
}

}  // namespace engine
