#pragma once

#include "scene/Node.h"

/// The ways in which things pop in, pop out and drop in. Times are seconds.
class NodeAnimations {
public:
    static void runMapItemScaleInAnimation(engine::Node* node, float scale, float wait);
    /// Leaves the node visible, at scale 0.
    static void runMapItemScaleOutAnimation(engine::Node* node, float scale, float wait);
    /// From above the screen to where the node stands.
    static void runMapItemFallDownAnimation(engine::Node* node, float wait);

    static void runScaleInAnimation(engine::Node* node, float wait);
    /// Leaves the node hidden, at its old scale.
    static void runScaleOutAnimation(engine::Node* node);
    /// Hides the node and gives it back the scale that it had before popping out.
    static void scaleOutAnimationDidEnd(engine::Node* node, float scale);

    /// Swells a node by a factor and back, each way in so long.
    static engine::Action* pulse(const engine::Node* node, float factor, float seconds);
};
