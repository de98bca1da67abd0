#pragma once

#include <optional>

#include "render/SpriteFrame.h"
#include "render/Vertex.h"
#include "scene/Node.h"

namespace engine {

class Dictionary;

/// A value that differs from particle to particle by up to its variance, either way.
struct Varied {
    float value = 0;
    float variance = 0;
};

/// What a particle-definition property list says.
struct ParticleDefinition {
    enum class Mode { Gravity, Radius };

    /// Lengths and speeds are multiplied by `scale`. Nothing for an unknown emitter type or an absurd count.
    static std::optional<ParticleDefinition> read(const Dictionary& dictionary, float scale = 1);

    Mode mode = Mode::Gravity;
    int maxParticles = 0;
    float duration = 0;  // -1 emits for ever
    BlendFunc blend;
    Vec2 sourcePosition, sourceVariance;
    Varied lifespan, angle, startSize, finishSize, startSpin, finishSpin;
    std::array<Varied, 4> startColor, finishColor;

    Vec2 gravity;
    Varied speed, radialAcceleration, tangentialAcceleration;

    Varied startRadius, rotatePerSecond;
    float finishRadius = 0;
};

/// Emits and moves particles, every frame while it is on stage. They follow the node when it moves.
class ParticleSystem : public Node {
public:
    ParticleSystem(const ParticleDefinition& definition, SpriteFrame* frame);

    const ParticleDefinition& getDefinition() const { return definition_; }
    void setFrame(SpriteFrame* frame) { frame_ = frame; }
    void setBlendFunc(BlendFunc blend) { definition_.blend = blend; }

    /// Whether it still emits.
    bool isActive() const { return active_; }
    int getParticleCount() const;
    /// Stops emitting; living particles finish their lives.
    void stopSystem() { active_ = false; }
    /// Drops every particle and emits afresh.
    virtual void resetSystem();
    virtual void update(float dt);

private:
    ParticleDefinition definition_;
    Retained<SpriteFrame> frame_;
    bool active_ = true;
};

}  // namespace engine
