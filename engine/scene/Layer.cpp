/*
 * Ties a layer's wish for touches and the back key to its time on stage. The setters record the
 * wish in flags and register with the dispatchers only while the layer runs. `onEnter` registers
 * from the same flags, and `onExit` withdraws without clearing them, so a layer that returns to
 * the stage listens again.
 */
#include "scene/Layer.h"

#include "input/BackKeyDispatcher.h"
#include "input/TouchDispatcher.h"
#include "scene/Director.h"

namespace engine {

Layer::Layer() {
    Layer::setContentSize(Director::instance().getWinSize());
    Layer::setAnchorPoint(kCenterAnchor);
    Layer::ignoreAnchorPointForPosition(true);
}

Layer::~Layer() {
    TouchDispatcher::instance().forgetLayer(*this);
    BackKeyDispatcher::instance().removeLayer(*this);
}

void Layer::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    if (enabled && isRunning())
        TouchDispatcher::instance().addLayer(*this);
    else
        TouchDispatcher::instance().removeLayer(*this);
}

void Layer::setChildLayersTouchEnabled(bool enabled) {
    for (Layer* child : getChildrenOfType<Layer>()) child->setTouchEnabled(enabled);
}

void Layer::setBackKeyEnabled(bool enabled) {
    backKeyEnabled_ = enabled;
    if (enabled && isRunning())
        BackKeyDispatcher::instance().addLayer(*this);
    else
        BackKeyDispatcher::instance().removeLayer(*this);
}

void Layer::onEnter() {
    // Before the children, who are then newer and so asked first.
    if (touchEnabled_) TouchDispatcher::instance().addLayer(*this);
    if (backKeyEnabled_) BackKeyDispatcher::instance().addLayer(*this);
    Node::onEnter();
}

// The children leave first, the reverse of `onEnter`. Removal doesn't consult the flags.
void Layer::onExit() {
    Node::onExit();
    BackKeyDispatcher::instance().removeLayer(*this);
    TouchDispatcher::instance().removeLayer(*this);
}

}  // namespace engine
