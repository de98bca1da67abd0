/*
 * Plays three particle effects at once and sets off the blast 0.6 seconds later through
 * delayedCallBack.
 */
#include "physics/explosions/VacuumExplosion.h"

VacuumExplosion* VacuumExplosion::createWithBatchNodes(engine::SpriteBatchNode* spriteBatch,
                                                       engine::ParticleBatchNode* additiveBatch) {
    return createWithBatches<VacuumExplosion>(spriteBatch, additiveBatch);
}

void VacuumExplosion::delayedCallBack() {
    explodeCallBack();
}

void VacuumExplosion::startAnimation() {
    using enum eCachedFilesDictionariesKeys;
    // Without a sprite batch it leaves before the timer is set, so neither particles nor blast
    // come from this call.
    if (!getSpriteBatchNode()) return;
    addParticleAnimation({VacuumExplosion1, "vacuum_sphere.png", 8});
    addParticleAnimation({VacuumExplosion2, "star_particle.png", 9, 0.4f});
    addParticleAnimation({VacuumExplosion3, "star_particle.png", 10, 0.6f});
    explodeAfter(0.6f, [this] { delayedCallBack(); });
}
