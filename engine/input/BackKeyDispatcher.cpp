#include "input/BackKeyDispatcher.h"

#include "scene/Layer.h"

namespace engine {

BackKeyDispatcher& BackKeyDispatcher::instance() {
    static auto* dispatcher = new BackKeyDispatcher;
    return *dispatcher;
}

void BackKeyDispatcher::dispatch() {
    for (Layer* layer : layers_.newestFirst())
        if (layers_.contains(*layer) && layer->keyBackClicked()) return;
}

}  // namespace engine
