#pragma once

#include "audio/Audio.h"
#include "physics/objects/ScriptBody.h"

class Bomb;

namespace engine {
class Skeleton;
}

/// A script object that is drawn by a skeleton. People stand, protest, take fright, and die when they tip over.
class ScriptBodyAnimated : public ScriptBody {
public:
    using ScriptBody::ScriptBody;
    ~ScriptBodyAnimated() override;

    static bool isAnimatedObject(const std::string& name);
    /// Where the skeleton of an object of that name lies among the assets.
    static std::string pathToSpineAnimationFromName(const std::string& name);

    engine::Skeleton* getSkeletonNode() const { return skeleton_; }
    /// Nothing hurts the object any more; a girl also gets a bubble round her.
    void applyShield();
    void analyzeHumanAfraidAboutNearBomb(const Bomb& bomb);

    void applyNotCriticalDemage() override;
    void update(float dt) override;
    void synchronize() override;
    void removeBodyAndSprite() override;

private:
    bool initWithName(const std::string& name, bool flipX) override;
    bool applyParamsAccordingToObjectName(const std::string& name) override;
    /// The skeleton of the name, looping its first animation, in the spine node.
    bool createSpineAnimationWithParameters(const std::string& name, float scale, bool flipX);
    void onCriticalDamage() override { reportDestruction(); }
    void moveBehindTheLiving() override;
    void die() override;

    bool isUnshieldedPerson() const;
    bool shows(std::string_view animation) const;
    void act(std::string_view animation, bool loop, eHumanSoundType sound);
    /// Cuts this person's last sound short.
    void playHumanSound(eHumanSoundType sound);
    bool feelsJolt(float dt) const;
    void updatePerson(bool jolted);
    void updateShieldedGirl(bool jolted);
    void removeSkeleton();

    engine::Retained<engine::Skeleton> skeleton_;
    float protestDelay_ = 0;
    engine::audio::EffectId voice_ = engine::audio::kNoEffect;
};
