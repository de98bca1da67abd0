#pragma once

#include "scene/Node.h"

namespace engine {
class Skeleton;
}

/// The foreman. He hovers at the target height, and a dashed line runs from him leftwards across the world.
class MainHeroInGame : public engine::Node {
public:
    MainHeroInGame();

    /// He arrives, and then draws the line.
    void start();

private:
    void initDottedLineBatchNode();
    void fillDots();

    // Children.
    engine::Skeleton* skeleton_ = nullptr;
    engine::Node* dashes_ = nullptr;
};
