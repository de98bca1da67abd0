#pragma once

#include "scene/Node.h"

/// The loaded location's scenery round the world layer. The distant layers lag behind when it is moved.
class ParallaxBackground : public engine::Node {
public:
    /// It takes the size of `front`, which it then holds between the ground and the grass.
    ParallaxBackground(engine::Node* front, engine::Vec2 anchor, engine::Vec2 position);

    void setPosition(engine::Vec2 position) override;

private:
    struct MovingLayer {
        engine::Node* node;
        /// How much of the world's sideways motion it follows.
        float ratio;
        engine::Vec2 home;
    };

    void initSubLayers();

    std::vector<MovingLayer> movingLayers_;
    engine::Vec2 nullPosition_;
};
