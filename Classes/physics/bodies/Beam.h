#pragma once

#include <box2d/b2_polygon_shape.h>

#include <memory>
#include <optional>

#include "physics/CreateParticle.h"
#include "physics/bodies/PolygonBody.h"
#include "physics/contacts/CollisionsOperating.h"
#include "physics/fracture/AbstractBreaker.h"
#include "physics/fracture/FragmentCreatingProtocol.h"
#include "physics/fracture/VerticesCalculations.h"

class Bomb;

/// What buildings are made of. A beam carries a bomb, cracks, breaks, burns, freezes and erodes; its larger pieces are
/// beams again.
class Beam : public PolygonBody, public CreateParticle, public CollisionsOperating {
public:
    Beam(b2World* world, SpriteBatchNodeEXT* batch, FragmentCreatingProtocol* fragments);
    ~Beam() override;

    /// Both are inactive, and null when they can't be made.
    static Beam* beamWithNameAndParameters(const std::string& name, b2World* world, SpriteBatchNodeEXT* batch,
                                           FragmentCreatingProtocol* fragments);
    static Beam* beamWithParameters(b2World* world, SpriteBatchNodeEXT* batch, const sPolygonBodyBrokeDef& def,
                                    FragmentCreatingProtocol* fragments, const sBombParameters* bomb);

    void setParticleBatches(engine::ParticleBatchNode* normal, engine::ParticleBatchNode* additive);
    bool isFragmentBeam() const { return getParent() != nullptr; }
    bool getIsErosion() const { return eroding_; }
    bool getIsFrozen() const { return frozen_; }
    Bomb* getPlacedBomb() const { return placedBomb_; }
    void setPlacedBomb(Bomb* bomb) { placedBomb_ = bomb; }
    /// The effects that ride on it.
    const std::vector<engine::Retained<ParticleSystemQuadScale>>& getParticlesArray() const { return ridingParticles_; }

    /// Where on the beam, in its own coordinates, a finger at this point would put a bomb, and how far away that is.
    /// Nothing when the finger is out of reach.
    std::optional<VerticesCalculations::ClosestPoint> containsB2Vec2(b2Vec2 worldPoint) const;
    std::optional<VerticesCalculations::ClosestPoint> containsScreenPoint(engine::Vec2 screenPoint) const;

    // A break that yields no piece leaves the beam whole. Points are in its own coordinates, directions in the world's.

    void destroyBeamWithPTD(b2Vec2 point, b2Vec2 direction);
    void sliceBeamWithPTD(b2Vec2 point, b2Vec2 direction);
    /// Gives no score.
    void destroyBeamByBomb(const Bomb& bomb);

    /// Only wood burns.
    void startBurn();
    void startErosion();
    void makeFrozen();

    void update(float dt) override;
    void removeBodyAndSprite() override;
    bool operateCollision(const ContactResult& result) override;
    bool isExceedesDestroyOrHitSoundImpulsesLimit(float impulse) const override;
    bool isExceedesDestroyLimit(float impulse) const override;

private:
    const b2PolygonShape& polygon() const;
    void analyseIfBodyIsLong();
    /// Bombs sit inside the first, which is the outline moved inwards; a finger reaches the beam inside the second.
    void computeBombPlacingPolygon(float margin);
    void computeTouchCapturePolygon(float margin);
    std::unique_ptr<AbstractBreaker> createItsBreaker() const;
    sAdditionalDestroyParams destroyParams() const { return {getBodyArea(), long_}; }
    std::vector<sJointCreate> jointsCreateMassiveFromJoints() const;
    void breakInto(const AbstractBreaker::Pieces& pieces, const sBombParameters* bomb);

    void showDamage();
    void showIce();
    /// Flames or erosion for as long as it chars; then `ended`.
    void charAndDie(const ParticleEffect& effect, void (Beam::*ended)());
    void buringProcessIsEnded();
    void erosionProcessIsEnded();
    void createFlindersInPosition(b2Vec2 worldPoint) const;
    void fillWithParticles(const ParticleEffect& effect, engine::ParticleBatchNode* batch);
    void stopAllParticles();
    /// Ends one kind of effect and leaves the others riding.
    void stopParticlesTagged(int tag);

    FragmentCreatingProtocol* fragments_;
    Bomb* placedBomb_ = nullptr;  // the bomb holds the beam, and clears this when it leaves
    b2PolygonShape bombPlacingPolygon_;
    b2PolygonShape touchCapturePolygon_;  // a fragment's is empty, and so holds every point
    engine::ParticleBatchNode* normalParticles_ = nullptr;
    engine::ParticleBatchNode* additiveParticles_ = nullptr;
    std::vector<engine::Retained<ParticleSystemQuadScale>> ridingParticles_;
    bool long_ = false;
    bool eroding_ = false;
    bool frozen_ = false;
    bool damageShown_ = false;
};
