#pragma once

#include <vector>

#include "core/Ref.h"

namespace engine {

class Layer;

/// The layers that listen to one kind of input. It does not own them: each leaves before it dies.
class LayerList {
public:
    /// A layer that is there already keeps its place.
    void add(Layer& layer);
    void remove(Layer& layer);
    bool contains(const Layer& layer) const;
    /// A copy that keeps the layers alive, so the list may change while it is walked.
    std::vector<Retained<Layer>> newestFirst() const;

private:
    std::vector<Layer*> layers_;
};

}  // namespace engine
