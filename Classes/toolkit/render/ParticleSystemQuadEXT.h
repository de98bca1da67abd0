#pragma once

#include "core/Value.h"
#include "scene/ParticleSystem.h"

/// A particle effect with a picture of its own, which as a whole fades in, stays opaque and fades out.
class ParticleSystemQuadEXT : public engine::ParticleSystem {
public:
    /// Null, with a log line, for a file or a picture that can't be used.
    static ParticleSystemQuadEXT* create(const std::string& plistFile);
    /// `stages` holds the three "alpha…StageTime" keys.
    ParticleSystemQuadEXT(const engine::ParticleDefinition& definition, engine::SpriteFrame* frame,
                          const engine::Dictionary& stages);

    void update(float dt) override;
    void resetSystem() override;

private:
    float nextAlpha(float alpha, float dt) const;

    float riseEnd_;  // seconds from the start, as is the next
    float holdEnd_;
    float fallSeconds_;
    float age_ = 0;  // goes on after the last particle was emitted
};
