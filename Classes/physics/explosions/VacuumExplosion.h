#pragma once

#include "physics/explosions/ExplosionAnimator.h"

/// A sphere that draws in and swallows the bomb's beam.
class VacuumExplosion : public ExplosionAnimator {
public:
    using ExplosionAnimator::ExplosionAnimator;

    void startAnimation() override;
};
