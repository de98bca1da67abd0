#pragma once

#include "scene/Node.h"

/// The loaded location's scenery round the world layer. The distant layers lag behind when it is moved.
class ParallaxBackground : public engine::Node {
public:
    /// It takes the size of `front`, which it then holds between the ground and the grass.
    ParallaxBackground(engine::Node* front, engine::Vec2 anchor, engine::Vec2 position);
    static ParallaxBackground* nodeWithFrontNode(engine::Node* front, engine::Vec2 anchor = {},
                                                 engine::Vec2 position = {}) {
        return engine::make<ParallaxBackground>(front, anchor, position);
    }

    void setPosition(engine::Vec2 position) override;

    /// From here on the layers move against where the background stands now.
    void enableParallax();
    /// A layer that follows that share of the background's motion, standing at `offset` while the background is home.
    void addNodeToParallaxArray(engine::Node* node, engine::Vec2 ratio, engine::Vec2 offset);

private:
    struct MovingLayer {
        engine::Vec2 ratio;
        engine::Vec2 offset;
        engine::Node* node;
    };

    void initSubLayers();

    std::vector<MovingLayer> movingLayers_;
    bool parallaxEnabled_ = false;
    engine::Vec2 nullPosition_;
};
