#pragma once

#include "physics/explosions/ExplosionAnimator.h"

/// Crystals and spikes of ice that grow, stand for a second and shatter.
class FreezeExplosion : public ExplosionAnimator {
public:
    using ExplosionAnimator::ExplosionAnimator;

    void startAnimation() override;
};
