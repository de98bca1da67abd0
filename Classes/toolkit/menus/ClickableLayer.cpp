/*
 * Remembers the node under a starting touch and activates it only if the touch ends there too.
 */
#include "toolkit/menus/ClickableLayer.h"

ClickableLayer::ClickableLayer() {
    setTouchMode(engine::TouchMode::OneByOne);
    Layer::setTouchEnabled(true);
}

bool ClickableLayer::onTouchBegan(const engine::Touch& touch) {
    // A second finger calls the click off.
    const bool accepts = !touchedNode_ && enabled_ && isVisibleInTree();
    touchedNode_ = accepts ? nodeForTouch(touch) : nullptr;
    return touchedNode_ != nullptr;
}

void ClickableLayer::onTouchEnded(const engine::Touch& touch) {
    // Emptied before the click, so a new touch can begin, and held here in case the click removes
    // the node.
    const engine::Retained<Node> node = std::move(touchedNode_);
    if (node && nodeForTouch(touch) == node) activateNode(node);
}
