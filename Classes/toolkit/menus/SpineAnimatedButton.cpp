/*
 * Makes a button out of a looping skeleton animation that dims while pressed. The layout only
 * supplies the animation's name, which is stored; the skeleton is built by a separate call. That
 * call needs the button's content size to be set, since the figure's height and place come from
 * it.
 */
#include "toolkit/menus/SpineAnimatedButton.h"

#include "shell/ResourcesManager.h"
#include "shell/SoundManager.h"
#include "skeleton/Skeleton.h"
#include "toolkit/Widgets.h"

SpineAnimatedButton::SpineAnimatedButton() {
    PressLayer::setTouchEnabled(false);
    // Lets the colour set in showPressed reach the skeleton, which is a child.
    setCascadeTint(true);
}

bool SpineAnimatedButton::onAssignLayoutCustomProperty(std::string_view name, std::string_view value) {
    if (name == "animation") animationName_ = value;
    return name == "animation";
}

void SpineAnimatedButton::addSpineAnimationNamed(std::string_view name, std::string_view atlas) {
    auto* skeleton = engine::Skeleton::create(ResourcesManager::getPathToSpineAnimation(name), atlas);
    if (!skeleton) return;
    scaleFigureToHeight(skeleton, getContentSize().height);
    addAt(this, skeleton, getContentSize().center())->setAnimation("animation", true);
}

bool SpineAnimatedButton::isTouchCaptured(const engine::Touch& touch) const {
    return containsWorldPoint(touch.location);
}

engine::Node* SpineAnimatedButton::buttonAt(engine::Vec2 point) {
    // The bare point is wrapped as a touch, so presses go through the same test as
    // isTouchCaptured.
    return isEnabled() && isTouchCaptured({.location = point, .previousLocation = point}) ? this : nullptr;
}

void SpineAnimatedButton::showPressed(Node&, bool pressed) {
    setColor(pressed ? kDimmedColor : engine::kWhite);
}

void SpineAnimatedButton::click(Node&) {
    // Played before the selector, which may remove the button; without a selector the button stays
    // silent.
    if (hasSelector()) SoundManager::sharedManger()->playButtonClickSound();
    callSelector(this);
}
