#pragma once

#include "input/Touch.h"

namespace engine {

class Layer;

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
};

}  // namespace engine
