#pragma once

#include "input/LayerList.h"

namespace engine {

/// Offers the back key to the listening layers, newest first, until one takes it.
class BackKeyDispatcher {
public:
    static BackKeyDispatcher& instance();

    void addLayer(Layer& layer) { layers_.add(layer); }
    void removeLayer(Layer& layer) { layers_.remove(layer); }
    void dispatch();

private:
    LayerList layers_;
};

}  // namespace engine
