#include "input/LayerList.h"

#include <algorithm>

#include "scene/Layer.h"

namespace engine {

void LayerList::add(Layer& layer) {
    if (!contains(layer)) layers_.push_back(&layer);
}

void LayerList::remove(Layer& layer) {
    std::erase(layers_, &layer);
}

bool LayerList::contains(const Layer& layer) const {
    return std::ranges::find(layers_, &layer) != layers_.end();
}

std::vector<Retained<Layer>> LayerList::newestFirst() const {
    return {layers_.rbegin(), layers_.rend()};
}

}  // namespace engine
