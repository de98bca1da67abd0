#pragma once

#include "physics/explosions/ExplosionAnimator.h"

/// A line of light that shoots out both ways along the bomb. The blast takes effect a little later.
class LaserExplosion : public ExplosionAnimator {
public:
    static LaserExplosion* createWithSpriteBatchNode(engine::SpriteBatchNode* spriteBatch,
                                                     engine::ParticleBatchNode* additiveBatch);

    void startAnimation() override;
};
