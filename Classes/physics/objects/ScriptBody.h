#pragma once

#include "physics/CreateParticle.h"
#include "physics/bodies/Body.h"
#include "physics/contacts/CollisionsOperating.h"
#include "physics/objects/ScriptObjectCatalog.h"

class ScriptBody;

class ScriptBodyActionDelegate {
public:
    /// Once, as the object dies; it still has its body.
    virtual void scriptBodyActionWithType(ScriptBody* object) = 0;

protected:
    ~ScriptBodyActionDelegate() = default;
};

/// Decor, a barrel, a bonus box or a person: it shows damage, and dies of a hard hit.
class ScriptBody : public Body, public CreateParticle, public CollisionsOperating {
public:
    /// Where an object is drawn: as a sprite or as a skeleton, alive or on its way out.
    struct Stage {
        SpriteBatchNodeEXT* batch;
        SpriteBatchNodeEXT* dyingBatch;
        engine::Node* spineNode;
        engine::Node* dyingSpineNode;
        engine::ParticleBatchNode* additiveParticles;
    };

    ScriptBody(b2World* world, const Stage& stage) : Body(world, stage.batch), stage_(stage) {}

    /// Inactive, and animated when the name has a skeleton. Null, with a log line, when it can't be made.
    static ScriptBody* scriptBodyWithParams(const std::string& name, b2World* world, const Stage& stage,
                                            ScriptBodyActionDelegate* delegate, bool flipX);

    eScriptObjectType getScriptObjectType() const { return traits_.type; }
    HumanTypes getHumanType() const { return traits_.human; }

    virtual void applyNotCriticalDemage();
    /// Decor tumbles and dies at rest; everything else dies at once. Only the first call counts.
    void applyCriticalDamage();

    void update(float dt) override;
    bool operateCollision(const ContactResult& result) override;
    bool isExceedesDestroyOrHitSoundImpulsesLimit(float impulse) const override;
    bool isExceedesDestroyLimit(float impulse) const override;

protected:
    virtual bool initWithName(const std::string& name, bool flipX);
    /// Kind, material and score by the name; false, with a log line, for a name that gives none.
    virtual bool applyParamsAccordingToObjectName(const std::string& name);
    virtual void onCriticalDamage() {}
    virtual void moveBehindTheLiving();
    virtual void die();
    /// What its death sets off in the level, and its score.
    void executeScriptAction();
    void updateDying(float dt);

    Stage stage_;
    ScriptObjectTraits traits_{};

private:
    ScriptBodyActionDelegate* actionDelegate_ = nullptr;
    bool damageShown_ = false;
    bool criticallyDamaged_ = false;
    bool shouldDie_ = false;
    bool dying_ = false;
};
