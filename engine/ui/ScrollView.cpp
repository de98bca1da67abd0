/*
 * Clips a movable container to the view's size through an inner window node. Scrolling is just a
 * change of the container's position, at once or by an action.
 */
#include "ui/ScrollView.h"

#include "actions/Actions.h"
#include "scene/ClippingNode.h"

namespace engine {

ScrollView::ScrollView() : window_(make<ClippingNode>()) {
    window_->setContentSize(getContentSize());
    addChild(window_);
    setContainer(make<Node>());
}

void ScrollView::setContentSize(Size size) {
    Layer::setContentSize(size);
    window_->setContentSize(size);
}

void ScrollView::setContainer(Node* container) {
    // Null is ignored, so `container_` is set from construction on and needs no checks elsewhere.
    if (!container) return;
    window_->removeAllChildren();
    container_ = container;
    container->setAnchorPoint({});
    container->setPosition({});
    window_->addChild(container);
}

void ScrollView::setContentOffset(Vec2 offset, float duration) {
    // Ends a scroll under way along with its closing call, so the delegate hears only of animated
    // scrolls that run to their end.
    container_->stopAllActions();
    if (duration <= 0) return container_->setPosition(offset);

    const auto tellDelegate = [this] {
        if (delegate_) delegate_->stoppedAnimatedScroll();
    };
    container_->runAction(actions::sequence(
        {actions::ease(actions::moveTo(duration, offset), Ease::SineInOut), actions::call(tellDelegate)}));
}

}  // namespace engine
