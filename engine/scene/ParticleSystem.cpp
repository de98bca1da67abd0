/*
 * Each frame the scheduled `update` emits the particles that have fallen due, advances all living
 * ones and then erases the dead, so `draw` meets none that has died. The system keeps its own copy
 * of the definition.
 */
#include "scene/ParticleSystem.h"

#include "render/Renderer.h"

namespace engine {

ParticleSystem::ParticleSystem(const ParticleDefinition& definition, SpriteFrame* frame)
    : definition_(definition), frame_(frame) {
    setPosition(definition.sourcePosition);
}

void ParticleSystem::onEnter() {
    schedule("ParticleSystem::update", [this](float dt) { update(dt); });
    Node::onEnter();
}

void ParticleSystem::resetSystem() {
    particles_.clear();
    active_ = true;
    elapsed_ = 0;
    due_ = 0;
}

void ParticleSystem::update(float dt) {
    if (active_) emit(dt);
    for (Particle& particle : particles_) particle.advance(definition_, dt);
    std::erase_if(particles_, [](const Particle& particle) { return particle.isDead(); });
}

void ParticleSystem::emit(float dt) {
    const auto hasRoom = [this] { return getParticleCount() < definition_.maxParticles; };
    // Emission fills the capacity once per lifespan: 100 particles living 2 s make 50 a second, so
    // a step of 0.1 s adds 5 to `due_`. Without room nothing more accrues, so a long wait does not
    // end in a burst.
    if (definition_.lifespan.value > 0 && hasRoom())
        due_ += dt * static_cast<float>(definition_.maxParticles) / definition_.lifespan.value;
    for (; due_ >= 1 && hasRoom(); --due_) particles_.emplace_back(definition_);

    elapsed_ += dt;
    // A negative duration never gets here.
    if (definition_.duration >= 0 && elapsed_ > definition_.duration) stopSystem();
}

void ParticleSystem::draw(Renderer& renderer, const Affine& nodeToWorld) {
    if (!frame_ || !frame_->getTexture()) return;
    const BlendFunc blend = renderer.blendFor(definition_.blend);
    for (const Particle& particle : particles_) {
        const Quad quad = particle.toQuad(*frame_);
        renderer.drawQuads({&quad, 1}, frame_->getTexture(), blend, nodeToWorld);
    }
}

}  // namespace engine
