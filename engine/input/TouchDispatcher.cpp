#include "input/TouchDispatcher.h"

#include <algorithm>

#include "scene/Layer.h"

namespace engine {

TouchDispatcher& TouchDispatcher::instance() {
    static auto* dispatcher = new TouchDispatcher;
    return *dispatcher;
}

void TouchDispatcher::touchesBegan(Touches touches) {
    std::vector<Touch> unclaimed;
    for (const Touch& touch : touches) {
        if (offer(touch)) continue;
        track(touch) = {touch};
        unclaimed.push_back(touch);
    }
    broadcast(unclaimed, &Layer::onTouchesBegan);
}

void TouchDispatcher::touchesMoved(Touches touches) {
    std::vector<Touch> unclaimed;
    for (const Touch& touch : touches) {
        const Finger finger = track(touch);
        if (!finger.claimed) unclaimed.push_back(touch);
        if (const Retained<Layer> owner = finger.owner) owner->onTouchMoved(touch);
    }
    broadcast(unclaimed, &Layer::onTouchesMoved);
}

void TouchDispatcher::touchesEnded(Touches touches) {
    finish(touches, &Layer::onTouchEnded, &Layer::onTouchesEnded);
}

void TouchDispatcher::touchesCancelled(Touches touches) {
    finish(touches, &Layer::onTouchCancelled, &Layer::onTouchesCancelled);
}

void TouchDispatcher::removeLayer(Layer& layer) {
    if (!layers_.contains(layer)) return;
    const Retained<Layer> alive = &layer;
    const bool allAtOnce = layer.getTouchMode() == TouchMode::AllAtOnce;
    std::vector<Touch> lost;
    for (const Finger& finger : fingers_)
        if (allAtOnce ? !finger.claimed : finger.owner == &layer) lost.push_back(finger.touch);
    forgetLayer(layer);

    if (!allAtOnce)
        for (const Touch& touch : lost) layer.onTouchCancelled(touch);
    else if (!lost.empty())
        layer.onTouchesCancelled(lost);
}

void TouchDispatcher::forgetLayer(Layer& layer) {
    layers_.remove(layer);
    for (Finger& finger : fingers_)
        if (finger.owner == &layer) finger.owner = nullptr;
}

std::vector<Retained<Layer>> TouchDispatcher::layersInOrder(TouchMode mode) const {
    auto layers = layers_.newestFirst();
    std::erase_if(layers, [mode](const Layer* layer) { return layer->getTouchMode() != mode; });
    std::ranges::stable_sort(layers, {}, &Layer::getTouchPriority);
    return layers;
}

TouchDispatcher::Finger& TouchDispatcher::track(const Touch& touch) {
    for (Finger& finger : fingers_) {
        if (finger.touch.id != touch.id) continue;
        finger.touch = touch;
        return finger;
    }
    return fingers_.emplace_back(Finger{touch});
}

TouchDispatcher::Finger TouchDispatcher::untrack(int id) {
    const auto found = std::ranges::find(fingers_, id, [](const Finger& finger) { return finger.touch.id; });
    if (found == fingers_.end()) return {};
    const Finger finger = *found;
    fingers_.erase(found);
    return finger;
}

bool TouchDispatcher::offer(const Touch& touch) {
    for (Layer* layer : layersInOrder(TouchMode::OneByOne)) {
        if (!layers_.contains(*layer) || !layer->onTouchBegan(touch)) continue;
        const bool stillListens = layers_.contains(*layer);
        track(touch) = {touch, true, stillListens ? layer : nullptr};
        if (!stillListens) layer->onTouchCancelled(touch);
        return true;
    }
    return false;
}

void TouchDispatcher::finish(Touches touches, OneHandler toOwner, AllHandler toAll) {
    std::vector<Touch> unclaimed;
    for (const Touch& touch : touches) {
        // Untracked first, so that a handler which closes its own layer does not also hear the touch cancelled.
        const Finger finger = untrack(touch.id);
        if (!finger.claimed) unclaimed.push_back(touch);
        if (const Retained<Layer> owner = finger.owner) (*owner.*toOwner)(touch);
    }
    broadcast(unclaimed, toAll);
}

void TouchDispatcher::broadcast(Touches touches, AllHandler handler) {
    if (touches.empty()) return;
    for (Layer* layer : layersInOrder(TouchMode::AllAtOnce))
        if (layers_.contains(*layer)) (layer->*handler)(touches);
}

}  // namespace engine
