/*
 * Builds particle systems from cached definitions and, inside a batch, reuses those that have run
 * out instead of adding more. Reuse goes by tag alone, so effects that share a tag within a batch
 * must share their definition too.
 */
#include "physics/CreateParticle.h"

#include "render/FrameCache.h"
#include "scene/ParticleBatchNode.h"
#include "shell/PlatformParams.h"
#include "toolkit/render/ParticleSystemQuadScale.h"

ParticleSystemQuadScale* CreateParticle::createParticle(const ParticleEffect& effect,
                                                        engine::ParticleBatchNode* batch) {
    if (!batch) return nullptr;
    for (engine::Node* child : batch->getChildren()) {
        auto* spent = child->getTag() == effect.tag ? dynamic_cast<ParticleSystemQuadScale*>(child) : nullptr;
        // One whose last particles still fly would lose them all at a restart.
        if (!spent || spent->isActive() || spent->getParticleCount() > 0) continue;
        // The frame may differ under one tag: the beams' flinders use tag 17 for stone, glass, ice
        // and wood alike.
        spent->setFrame(engine::frameCache::get(effect.frameName));
        spent->resetSystem();
        return spent;
    }
    // No spent system was found, so the batch grows by one, which can be restarted later.
    return createLooseParticle(effect, batch, 1);
}

ParticleSystemQuadScale* CreateParticle::createParticle(const ParticleEffect& effect, engine::ParticleBatchNode* batch,
                                                        engine::Vec2 position) {
    ParticleSystemQuadScale* particles = createParticle(effect, batch);
    if (particles) particles->setPosition(position);
    return particles;
}

ParticleSystemQuadScale* CreateParticle::createLooseParticle(const ParticleEffect& effect, engine::Node* parent,
                                                             int z) {
    const engine::Dictionary* definition = CachedFilesDictionary::shared()->getDictionaryForKey(effect.key);
    if (!definition) return nullptr;
    auto* particles = ParticleSystemQuadScale::createWithParams(*definition, engine::frameCache::get(effect.frameName),
                                                                PlatformParams::PARTICLES_SCALE());
    if (!particles) return nullptr;
    particles->setStartDelay(effect.startDelay);
    // The tag given here is what createParticle searches for when it looks for a spent system.
    parent->addChild(particles, z, effect.tag);
    return particles;
}
