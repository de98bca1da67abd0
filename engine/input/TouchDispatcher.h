#pragma once

#include <vector>

#include "input/LayerList.h"
#include "input/Touch.h"

namespace engine {

enum class TouchMode;

/// Hands touches to the layers that take them: first to the one-by-one layers, from the lowest priority number and,
/// among equals, the newest; what none of them claimed goes to every all-at-once layer.
/// Layers may come and go, and dispatch again, from inside a handler.
class TouchDispatcher {
public:
    static TouchDispatcher& instance();

    void touchesBegan(Touches touches);
    void touchesMoved(Touches touches);
    void touchesEnded(Touches touches);
    void touchesCancelled(Touches touches);

    void addLayer(Layer& layer) { layers_.add(layer); }
    /// The layer hears its touches cancelled. Those it had claimed reach nobody for the rest of their way.
    void removeLayer(Layer& layer);
    /// For a layer that is being destroyed, and so can hear nothing.
    void forgetLayer(Layer& layer);

private:
    using OneHandler = void (Layer::*)(const Touch&);
    using AllHandler = void (Layer::*)(Touches);

    struct Finger {
        Touch touch;
        bool claimed = false;
        Layer* owner = nullptr;
    };

    std::vector<Retained<Layer>> layersInOrder(TouchMode mode) const;
    Finger& track(const Touch& touch);
    Finger untrack(int id);
    bool offer(const Touch& touch);
    void finish(Touches touches, OneHandler toOwner, AllHandler toAll);
    void broadcast(Touches touches, AllHandler handler);

    LayerList layers_;
    std::vector<Finger> fingers_;
};

}  // namespace engine
