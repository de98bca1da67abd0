#pragma once

#include <box2d/b2_collision.h>
#include <box2d/b2_world_callbacks.h>

#include <span>

#include "physics/bombs/BombParameters.h"
#include "scene/Node.h"

class Beam;
class Body;
class SpriteBatchNodeEXT;
class SpriteEXT;
struct SliceWaveDestroyObject;

/// A bomb, on a beam or under the finger, with a ring that shows its reach. As the callback of a query over its wave's
/// box, it acts on what the wave finds.
class Bomb : public engine::Node, public b2QueryCallback {
public:
    Bomb(SpriteBatchNodeEXT* batch, eBombTypes type, bool upgraded);
    ~Bomb() override;

    /// A free bomb.
    static Bomb* bombWithParams(SpriteBatchNodeEXT* batch, eBombTypes type, bool upgraded, b2Vec2 worldPoint);
    static Bomb* bombAttachedToBeamWithParams(Beam* beam, SpriteBatchNodeEXT* batch, eBombTypes type, bool upgraded,
                                              b2Vec2 relativePoint);
    static const sBombParameters& getBombParametersOfBombType(eBombTypes type) {
        return bombParametersTable[toInt(type) - 1];
    }

    eBombTypes getBombType() const { return parameters_.type; }
    SpriteEXT* getSprite() const { return image_; }
    /// The ring that shows its reach.
    SpriteEXT* getBombActionSprite() const { return ring_; }
    /// The glow of an upgraded bomb; null before the upgrade.
    SpriteEXT* getBombUpgradeSprite() const { return glow_; }
    const sBombParameters& getBombParameters() const { return parameters_; }
    /// Only the first call counts.
    void makeUpgraded();

    /// Null while the bomb is free.
    Beam* getBeam() const { return beam_; }
    /// In the beam's coordinates.
    b2Vec2 getRelPoint() const { return relativePoint_; }
    b2Vec2 getAbsolutPhysicsPosition() const { return worldPosition_; }
    /// The unit vector along which it cuts: across its beam.
    b2Vec2 getDirection() const;
    /// Whether the last placing really moved it.
    bool getBombChangedPositionFlag() const { return moved_; }
    void attachToBeamWithRelPosition(Beam* beam, b2Vec2 relativePoint);
    void unBindBombWithNewPosition(b2Vec2 worldPoint);
    /// Follows the beam.
    void update();

    void showActionZone();
    void hideActionZone();
    void hideBombActionZoneAnimationDidEnd();
    /// Solid on a beam; faint and upright while free.
    void makeActive();
    void makeNotActive();
    void playExplosionSoundEffect() const;
    void playPacedBombSoundEffect() const;
    /// What a finger must touch to pick the bomb up.
    engine::Rect boundingBox() const override;
    /// The bomb can still go off.
    void removeSprite();
    void remove();

    b2AABB getExplosionWaveBoundingBox() const;
    bool ReportFixture(b2Fixture* fixture) override;
    /// The cut of a shrapnel or laser bomb.
    void realizeSliceWave();
    /// Shrapnel breaks what its ray found, a laser cuts it and kills people and decor on its line.
    bool sliceBodiesWithDestroyObjectsArray(std::span<const SliceWaveDestroyObject> objects, b2Vec2 direction) const;

private:
    SpriteEXT* addSprite(const char* frameName, int z);
    void applyWaveRadiusToActionSprite();
    void moveTo(b2Vec2 worldPoint, float degrees);
    void updateBombPositionToBeamPlacement();
    void leaveBeam();

    void realizeBlastWaveForBody(Body& object) const;
    void realizeDestractionToBody_demageZoneAnalyze(Beam& beam) const;
    void applyBombActionToBeam(Beam* beam) const;

    sBombParameters parameters_;
    SpriteBatchNodeEXT* batch_;
    engine::Retained<SpriteEXT> ring_;
    engine::Retained<SpriteEXT> image_;
    engine::Retained<SpriteEXT> glow_;
    engine::Retained<Beam> beam_;
    b2Vec2 relativePoint_{0, 0};
    b2Vec2 worldPosition_{0, 0};
    bool upgraded_ = false;
    bool moved_ = true;
};
