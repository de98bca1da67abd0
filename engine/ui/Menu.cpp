/*
 * Finds the menu item under the finger and passes presses on to it, while `NodeMenuItem` shows its
 * state as a tint on its picture. `PressLayer` decides when `buttonAt`, `showPressed` and `click`
 * run.
 */
#include "ui/Menu.h"

namespace engine {

Menu::Menu() {
    setCascadeTint(true);
}

Node* Menu::buttonAt(Vec2 point) {
    MenuItem* topMost = nullptr;
    // No early exit: where items overlap, the last match in child order wins.
    for (MenuItem* item : getChildrenOfType<MenuItem>())
        if (item->isVisible() && item->isEnabled() && item->containsWorldPoint(point)) topMost = item;
    return topMost;
}

void Menu::showPressed(Node& button, bool pressed) {
    // The cast holds because `buttonAt` returns nothing but menu items.
    auto& item = static_cast<MenuItem&>(button);
    if (pressed)
        item.selected();
    else
        item.unselected();
}

void Menu::click(Node& button) {
    static_cast<MenuItem&>(button).activate();
}

NodeMenuItem::NodeMenuItem(Node* picture) {
    setCascadeTint(true);
    setPicture(picture);
}

void NodeMenuItem::setPicture(Node* picture) {
    if (picture_) picture_->removeFromParent();
    picture_ = picture;
    // Without a picture the item keeps its former size.
    if (!picture) return;
    const Size size = picture->boundingBox().size;
    setContentSize(size);
    picture->setAnchorPoint(kCenterAnchor);
    picture->setPosition(size.center());
    addChild(picture, -1);
}

void NodeMenuItem::selected() {
    MenuItem::selected();
    showState();
}

void NodeMenuItem::unselected() {
    MenuItem::unselected();
    showState();
}

void NodeMenuItem::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showState();
}

void NodeMenuItem::showState() {
    setColor(isSelected() || !isEnabled() ? kDimmedButton : kWhite);
}

}  // namespace engine
