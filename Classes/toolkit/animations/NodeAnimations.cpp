/*
 * Puts a node into its starting state at once, then runs a timed sequence that brings it to its
 * final one. The map item scale effects are told the resting scale by the caller. The others read
 * it from the node, so they must be called while the node stands at its normal scale and, for the
 * fall, at its final place.
 */
#include "toolkit/animations/NodeAnimations.h"

#include "actions/Actions.h"
#include "scene/Director.h"

using namespace engine::actions;
using engine::Node;

void NodeAnimations::runMapItemScaleInAnimation(Node* node, float scale, float wait) {
    // Zeroed before the delay, so nothing shows during the wait. At scale 1 the node then
    // stretches to 0.8 by 1.3 and settles at 1.
    node->setScale(0);
    node->setVisible(true);
    node->runAction(sequence({delay(wait), scaleTo(0.2f, 0.8f * scale, 1.3f * scale), scaleTo(0.1f, scale)}));
}

void NodeAnimations::runMapItemScaleOutAnimation(Node* node, float scale, float wait) {
    node->setScale(scale);
    node->setVisible(true);
    node->runAction(sequence({delay(wait), scaleTo(0.1f, 0.8f * scale, 1.3f * scale), scaleTo(0.2f, 0)}));
}

void NodeAnimations::runMapItemFallDownAnimation(Node* node, float wait) {
    // Scale and position are read before they are overwritten below, as the sequence has to end on
    // them.
    const float scale = node->getScale();
    const engine::Vec2 home = node->getPosition();
    node->setPosition(
        {home.x, engine::Director::instance().getWinSize().height + node->getContentSize().height * scale});
    node->setScale(0.8f * scale, 1.2f * scale);
    node->runAction(
        sequence({delay(wait), moveTo(0.4f, home), scaleTo(0.1f, 1.2f * scale, 0.8f * scale), scaleTo(0.2f, scale)}));
}

void NodeAnimations::runScaleInAnimation(Node* node, float wait) {
    const float scale = node->getScale();
    node->setVisible(true);
    node->setScale(0);
    node->runAction(sequence({delay(wait), scaleTo(0.3f, 1.3f * scale), scaleTo(0.1f, scale)}));
}

void NodeAnimations::runScaleOutAnimation(Node* node) {
    const float scale = node->getScale();
    // By the last step the node is at scale 0, so the old scale is carried in the callback.
    // Without it, a later runScaleInAnimation would read 0 and grow to nothing.
    node->runAction(sequence({scaleTo(0.1f, 1.3f * scale), scaleTo(0.3f, 0),
                              call([node, scale] { scaleOutAnimationDidEnd(node, scale); })}));
}

void NodeAnimations::scaleOutAnimationDidEnd(Node* node, float scale) {
    node->setVisible(false);
    node->setScale(scale);
}

// Only builds the action; the caller runs it. Both target scales are fixed here, so repeating it
// does not drift.
engine::Action* NodeAnimations::pulse(const Node* node, float factor, float seconds) {
    return sequence({scaleTo(seconds, factor * node->getScale()), scaleTo(seconds, node->getScale())});
}
