#pragma once

#include "physics/explosions/ExplosionAnimator.h"

/// A line of light that shoots out both ways across the bomb's beam.
class LaserExplosion : public ExplosionAnimator {
public:
    using ExplosionAnimator::ExplosionAnimator;

    void startAnimation() override;
};
