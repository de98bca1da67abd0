/*
 * Builds a particle effect from a definition read at a given scale, and holds back its updates
 * until the start delay has passed.
 */
#include "toolkit/render/ParticleSystemQuadScale.h"

ParticleSystemQuadScale* ParticleSystemQuadScale::createWithParams(const engine::Dictionary& definition,
                                                                   engine::SpriteFrame* frame, float scale) {
    const auto scaled = engine::ParticleDefinition::read(definition, scale);
    return scaled && frame ? engine::make<ParticleSystemQuadScale>(*scaled, frame) : nullptr;
}

void ParticleSystemQuadScale::update(float dt) {
    // The step that completes the wait isn't passed on: with a delay of 0.1 and steps of 0.06, the
    // third update is the first to move particles.
    if (waited_ < startDelay_)
        waited_ += dt;
    else
        ParticleSystem::update(dt);
}

void ParticleSystemQuadScale::resetSystem() {
    ParticleSystem::resetSystem();
    waited_ = 0;
}
