#pragma once

#include "scene/ParticleSystem.h"

/// A particle effect that is scaled to the screen, takes its picture from a sheet, and can wait before it starts.
class ParticleSystemQuadScale : public engine::ParticleSystem {
public:
    using ParticleSystem::ParticleSystem;

    /// Null without a frame, or for a definition that can't be used.
    static ParticleSystemQuadScale* createWithParams(const engine::Dictionary& definition, engine::SpriteFrame* frame,
                                                     float scale);

    float getStartDelay() const { return startDelay_; }
    void setStartDelay(float seconds) { startDelay_ = seconds; }
    /// Kept for the owner: where on it the effect rides.
    engine::Vec2 getRelativePosition() const { return relativePosition_; }
    void setRelativePosition(engine::Vec2 position) { relativePosition_ = position; }

    void update(float dt) override;
    /// Also waits its delay again.
    void resetSystem() override;

private:
    float startDelay_ = 0;
    float waited_ = 0;
    engine::Vec2 relativePosition_;
};
