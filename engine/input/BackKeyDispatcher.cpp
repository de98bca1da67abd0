#include "input/BackKeyDispatcher.h"

#include <algorithm>

#include "scene/Layer.h"

namespace engine {

BackKeyDispatcher& BackKeyDispatcher::instance() {
    static auto* dispatcher = new BackKeyDispatcher;
    return *dispatcher;
}

void BackKeyDispatcher::dispatch() {
    auto layers = layers_.newestFirst();
    // A message box keeps the key even from a window that opened under it.
    std::ranges::stable_sort(layers, {},
                             [](const Layer* layer) { return layer->getTouchPriority() >= kMenuTouchPriority; });
    for (Layer* layer : layers)
        if (layers_.contains(*layer) && layer->keyBackClicked()) return;
}

}  // namespace engine
