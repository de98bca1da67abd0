#pragma once

#include "scene/ParticleDefinition.h"

namespace engine {

class SpriteFrame;

/// One living particle, in the space of its system.
class Particle {
public:
    explicit Particle(const ParticleDefinition& definition);

    bool isDead() const { return life_ <= 0; }
    void advance(const ParticleDefinition& definition, float dt);
    Quad toQuad(const SpriteFrame& frame) const;

    float getAlpha() const { return color_[3].value; }
    /// The alpha then stays as it is told.
    void setAlpha(float alpha) { color_[3] = {alpha, 0}; }

private:
    /// A value that changes at a steady rate.
    struct Ramp {
        float value = 0;
        float perSecond = 0;
    };

    Ramp overLife(float start, float finish) const;
    void accelerate(Vec2 gravity, float dt);

    float life_;
    Vec2 position_;
    Ramp size_, spin_;
    std::array<Ramp, 4> color_;  // straight

    Vec2 velocity_;
    float radialAcceleration_ = 0;
    float tangentialAcceleration_ = 0;

    Ramp radius_, angle_;
};

}  // namespace engine
