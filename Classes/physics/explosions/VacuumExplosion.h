#pragma once

#include "physics/explosions/ExplosionAnimator.h"

/// A sphere that draws in and swallows the bomb's beam. The blast takes effect once it has closed.
class VacuumExplosion : public ExplosionAnimator {
public:
    static VacuumExplosion* createWithBatchNodes(engine::SpriteBatchNode* spriteBatch,
                                                 engine::ParticleBatchNode* additiveBatch);

    void startAnimation() override;

private:
    /// Once the sphere has closed.
    void delayedCallBack();
};
