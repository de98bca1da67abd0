#pragma once

#include "scene/Node.h"

namespace engine {
class Skeleton;
}

/// The foreman. He hovers at the target height, and a dashed line runs from him leftwards across the world.
class MainHeroInGame : public engine::Node {
public:
    static MainHeroInGame* creatMainHero();

    /// He arrives, and then draws the line.
    void start();
    /// Back to standing about.
    void finish();

private:
    MainHeroInGame() = default;
    friend MainHeroInGame* engine::make<MainHeroInGame>();

    void initDottedLineBatchNode();
    /// False when his skeleton can't be made.
    bool initPersonageSkeleton();
    void fillDots();

    // Children.
    engine::Skeleton* skeleton_ = nullptr;
    engine::Node* dashes_ = nullptr;
};
