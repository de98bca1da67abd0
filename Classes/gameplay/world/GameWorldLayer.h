#pragma once

#include <memory>
#include <optional>

#include "gameplay/level/LevelController.h"
#include "gameplay/level/LevelFileParser.h"
#include "physics/contacts/ContactListener.h"
#include "physics/contacts/ContactResult.h"
#include "physics/fracture/FragmentCreatingProtocol.h"
#include "physics/objects/ScriptBody.h"
#include "scene/Layer.h"

class Beam;
class Bomb;
class ExplosionAnimator;
class LensProtocol;
class MainHeroInGame;
class ShrapnelBody;

namespace engine {
class SpriteBatchNode;
}  // namespace engine

/// Where a level's building stands. It owns the physics world and every object in it, runs the tick, and is the
/// player's hand: placing bombs, setting them off, using bonuses. Each concern has a source file of its own.
class GameWorldLayer : public engine::Layer,
                       public LevelFileParserDelegate,
                       private ContactListenerProtocol,
                       private FragmentCreatingProtocol,
                       private ScriptBodyActionDelegate,
                       private DestroyListener {
public:
    template <class T>
    using Objects = std::vector<engine::Retained<T>>;

    explicit GameWorldLayer(engine::Size size);
    ~GameWorldLayer() override;

    /// Its rules must be set before any object is added.
    static GameWorldLayer* gameWorldLayerWithSize(engine::Size size) { return engine::make<GameWorldLayer>(size); }
    void setLevelController(LevelController* rules) { rules_ = rules; }

    /// Stops the tick.
    void setPause(bool pause) { setPaused(pause); }
    bool getPause() const { return isPaused(); }
    void tick(float dt);

    b2World& getWorld() const { return *world_; }
    MainHeroInGame* getMainHero() const { return mainHero_; }
    // Destroyed objects stay in these, flagged, until the level ends.
    const Objects<Beam>& getBeamsArray() const { return beams_; }
    const Objects<Body>& getOtherBodiesArray() const { return otherBodies_; }
    const Objects<Joint>& getJointsArray() const { return joints_; }
    const Objects<PolygonBody>& getDyingFragmentsArray() const { return dyingFragments_; }
    /// In placing order.
    const Objects<Bomb>& getBombsArray() const { return bombs_; }
    Body* findBodyWithID(unsigned id) const;
    Beam* findBeamWithName(std::string_view name) const;
    /// Whether a beam is left that is neither destroyed nor metal.
    bool hasBeamsForBombs() const;

    void createBeamWithParameters(const std::string& name, const b2Vec2& position, float rotation,
                                  unsigned id) override;
    void createDecorWithParameters(const std::string& name, const b2Vec2& position, float rotation, bool flipped,
                                   unsigned id) override;
    void createInteractiveWithParameters(const std::string& name, const b2Vec2& position, float rotation, bool flipped,
                                         unsigned id) override;
    void createStaticWithParameters(const std::string& name, const b2Vec2& position, float rotation, bool flipped,
                                    unsigned id) override;
    void createJointWithParameters(const std::string& name, const b2Vec2& position, unsigned idObjectA,
                                   unsigned idObjectB, unsigned id) override;

    // One finger at a time, handed in by the level scene in this layer's space. Each answers whether it used the touch.

    bool touchBegan(engine::Vec2 point, int id);
    bool touchMoved(engine::Vec2 point, int id);
    bool touchEnded(engine::Vec2 point, int id);
    /// Takes the touch, with a bomb to place if the finger has none: when the finger has rested, or at once when a
    /// bomb is dragged in from the strip.
    void keepTouchesOnItsControll();
    /// Leaves the touch to the view: lifting it places nothing.
    void stopWaitingForKeepOnControl();
    bool isTouchOnItsControl() const { return finger_.owned; }
    bool isTouchTrackingForControl() const { return finger_.waitsToBeTaken; }
    eBombTypes getCurrentBombType() const { return currentBombType_; }
    void setCurrentBombType(eBombTypes type) { currentBombType_ = type; }
    void setLensDelegate(LensProtocol* delegate) { lensDelegate_ = delegate; }

    /// Sets the placed bombs off one after another; false when there are none, or that is under way.
    bool explode();
    bool isExploding() const { return exploding_; }
    void startEarthQuakeToPhysicWorld();
    void applyShieldsOnReporters();
    void applyBombUpgradeToPlacedBombs();

    // What destroying a beam adds to the score.
    static int beamScoresByMaterial(eMaterialTypes material);
    static int fragmentScoresByMaterial(eMaterialTypes material);

protected:
    /// The line at the building's height.
    void draw(engine::Renderer& renderer, const engine::Affine& nodeToWorld) override;

private:
    struct Finger {
        std::optional<int> id;
        engine::Vec2 start;
        bool owned = false;  // it places or moves a bomb, and the view doesn't pan
        bool waitsToBeTaken = false;
        bool waitsForLens = false;
        bool lensShown = false;
        bool restsOnPlacedBomb = false;
    };
    /// Where the blasts and the burning beams draw.
    struct EffectBatches {
        engine::SpriteBatchNode* explosions;
        engine::SpriteBatchNode* explosionsAdditive;
        engine::ParticleBatchNode* particles;
        engine::ParticleBatchNode* additiveParticles;
    };
    struct BeamSpot {
        Beam* beam = nullptr;
        b2Vec2 point{0, 0};
    };

    // GameWorldLayer.cpp
    void initPhysicGameWorldWithSize(engine::Size size);
    void initBatches();
    void addContactResult(const ContactResult& result) override;
    void operateOneContactResult();
    float updateBeams(float dt);
    void updateOtherBodies(float dt);
    void judge(float dt);

    // GameWorldLayerObjects.cpp
    void place(Body& body, b2Vec2 position, float degrees, unsigned id);
    void addBeam(Beam* beam, int score);
    ScriptBody* addScriptBody(const sBodyParameters& body, const ScriptBody::Stage& stage,
                              ScriptBodyActionDelegate* delegate);
    void createJointWithParameters(const std::string& name, b2Vec2 anchor, b2Body* bodyA, b2Body* bodyB);
    void createFragmentFromPolygonBodyDef(const PolygonBody* parent, const sPolygonBodyBrokeDef& def,
                                          const sBombParameters* bomb, std::span<const sJointCreate> joints) override;
    void removeAssignedJointsFromDestroingBody(std::span<Joint* const> joints) override;
    void recreateJoints(Beam& fragment, std::span<const sJointCreate> joints);
    /// Whether a piece of a broken beam keeps a weld at `anchor`.
    static bool canReCreateWeldingJointWithBody(const Beam& fragment, b2Vec2 anchor);
    void gameObjectIsDestroyed(int score, engine::Vec2 screenPosition) override;
    void scriptBodyActionWithType(ScriptBody* object) override;

    // GameWorldLayerTouches.cpp
    bool acceptsTouch(int id) const { return !getPause() && !exploding_ && finger_.id.value_or(id) == id; }
    Bomb* operateTouchByPlacedBombs(engine::Vec2 point) const;
    BeamSpot findBeamUnderTouchLocation(engine::Vec2 point) const;
    bool operateTouchByBeams(engine::Vec2 point);
    void bombIsAdded(Bomb* bomb);
    /// On its own beam; the stock stays.
    void bombIsMoving(Bomb* bomb);
    /// Its kind goes back to the stock.
    void bombIsRemoved(Bomb* bomb);
    void analyseForHumanAfraidOfBomb(const Bomb& bomb);
    bool resetCurrentlyOperatedBombIfNeeded();
    void startWaitingForLens();
    void stopWaitingForLens();
    void analyzeForLensShowing();
    void startWaitingForKeepOnControl();

    // GameWorldLayerExplosions.cpp
    void startDamage();
    void makeOneExplosion();
    /// The next bomb goes off a frame later.
    void makeAnotherExplosion();
    ExplosionAnimator* explosionAnimationForBomb(const Bomb& bomb) const;
    void makeExplosionByBomb(Bomb* bomb);
    void makeExplosionWithBombTypeInPoint(eBombTypes type, b2Vec2 position);
    void makeDestractionByBomb(Bomb& bomb);
    void generateFragmentsOfShrapnelBomb(const Bomb& bomb);
    /// A projectile that fades once it comes to rest; null when it can't be made.
    ShrapnelBody* createShrapnel(b2Vec2 position, float degrees, b2Vec2 velocity);
    void updateEarthQuakeToPhysicWorld(float dt);
    bool areBombsUpgraded() const { return rules_->isBonusUsed(eBonusTypes::BombUpgrade); }

    std::unique_ptr<b2World> world_;
    ContactListener contactListener_{this};
    engine::Retained<LevelController> rules_;
    Objects<Beam> beams_;
    Objects<Body> otherBodies_;
    Objects<Joint> joints_;
    Objects<PolygonBody> dyingFragments_;
    Objects<Bomb> bombs_;
    std::vector<ContactResult> contactResults_;  // at most one to an object
    float halfWidth_ = 0;                        // world units

    // Children.
    SpriteBatchNodeEXT* objectsBatch_ = nullptr;
    SpriteBatchNodeEXT* dyingFragmentsBatch_ = nullptr;
    SpriteBatchNodeEXT* jointsBatch_ = nullptr;
    SpriteBatchNodeEXT* bombsBatch_ = nullptr;
    ScriptBody::Stage commonStage_{};
    ScriptBody::Stage locationStage_{};
    EffectBatches effects_{};
    MainHeroInGame* mainHero_ = nullptr;

    Finger finger_;
    Bomb* currentBomb_ = nullptr;  // under the finger; one of the bombs
    eBombTypes currentBombType_ = eBombTypes::None;
    LensProtocol* lensDelegate_ = nullptr;
    bool exploding_ = false;
    int earthquakeStepsLeft_ = 0;
};
