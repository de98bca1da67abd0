#pragma once

#include "render/SpriteFrame.h"
#include "scene/Node.h"
#include "scene/Particle.h"

namespace engine {

/// Emits and moves particles, every frame while it is on stage. They follow the node when it moves.
class ParticleSystem : public Node {
public:
    ParticleSystem(const ParticleDefinition& definition, SpriteFrame* frame);

    const ParticleDefinition& getDefinition() const { return definition_; }
    SpriteFrame* getFrame() const { return frame_; }
    void setFrame(SpriteFrame* frame) { frame_ = frame; }
    void setBlendFunc(BlendFunc blend) { definition_.blend = blend; }

    /// Whether it still emits.
    bool isActive() const { return active_; }
    int getParticleCount() const { return static_cast<int>(particles_.size()); }
    /// Stops emitting; living particles finish their lives.
    void stopSystem() { active_ = false; }
    /// Drops every particle and emits afresh.
    virtual void resetSystem();
    virtual void update(float dt);

    void onEnter() override;

protected:
    std::span<Particle> getParticles() { return particles_; }
    void draw(Renderer& renderer, const Affine& nodeToWorld) override;

private:
    void emit(float dt);

    ParticleDefinition definition_;
    Retained<SpriteFrame> frame_;
    std::vector<Particle> particles_;
    float elapsed_ = 0;
    float due_ = 0;  // particles, and a fraction of one, that are yet to be emitted
    bool active_ = true;
};

}  // namespace engine
