#pragma once

#include <optional>

#include "render/Vertex.h"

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
    bool keepsSize = false;  // the finish size was -1
    std::array<Varied, 4> startColor, finishColor;

    Vec2 gravity;
    Varied speed, radialAcceleration, tangentialAcceleration;

    Varied startRadius, rotatePerSecond;
    float finishRadius = 0;
};

}  // namespace engine
