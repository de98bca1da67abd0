#pragma once

#include "physics/explosions/ExplosionAnimator.h"

/// Crystals and spikes of ice that grow, stand for a second and shatter. The blast takes effect a little later.
class FreezeExplosion : public ExplosionAnimator {
public:
    static FreezeExplosion* createWithSpriteBatchNode(engine::SpriteBatchNode* spriteBatch,
                                                      engine::ParticleBatchNode* additiveBatch,
                                                      engine::ParticleBatchNode* normalBatch);

    void startAnimation() override;

private:
    /// Once the ice has grown.
    void explodeCallBackDelayed();
};
