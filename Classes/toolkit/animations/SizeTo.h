/*
 * Declares an action that is built with its end size only and takes the start size from its target
 * later.
 */
#pragma once

#include "actions/Action.h"
#include "core/Geometry.h"

/// Animates a node's content size.
class SizeTo : public engine::Action {
public:
    SizeTo(float duration, engine::Size size) : Action(duration), end_(size) {}

    void startWithTarget(engine::Node* target) override;
    void update(float progress) override;

private:
    engine::Size start_;
    engine::Size end_;
};
