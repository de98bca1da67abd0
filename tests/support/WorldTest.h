/*
 * Writes small levels in code and plays them on the real world layer. A test fills the sketch, and
 * start() feeds its file through the level parser and sets up rules, world and scenery. Bombs are
 * placed by taps at physics points, and explode() runs the game until the blasts are over. What
 * the rules report comes in through the delegate methods and is kept in fields for the test to
 * read. The world and the rules are null until start() has run, so the helpers that use them come
 * after it.
 */
#pragma once

#include <GLES2/gl2.h>
#include <box2d/b2_world.h>

#include "core/Text.h"
#include "gameplay/world/GameWorldLayer.h"
#include "gameplay/world/ParallaxBackground.h"
#include "physics/bodies/Beam.h"
#include "physics/bombs/Bomb.h"
#include "physics/bombs/Lens.h"
#include "physics/joints/Joint.h"
#include "physics/objects/ScriptBodyAnimated.h"
#include "render/FrameCache.h"
#include "scene/ParticleBatchNode.h"
#include "scene/ParticleSystem.h"
#include "support/GameTest.h"

// The world's blends by GL's own numbers for their factors, so that a test does not take the engine's word for them.
inline constexpr engine::BlendFunc kGlAdditive{GL_SRC_ALPHA, GL_ONE};
// The source factor is one, which fits colours already multiplied by their alpha.
inline constexpr engine::BlendFunc kGlOver{GL_ONE, GL_ONE_MINUS_SRC_ALPHA};

/// A level file written in a test. Objects go to the list that their name belongs in, and are numbered from 1.
class LevelSketch {
public:
    static constexpr float kThickness = 1.0f / 3;
    /// Between faces that rest on each other.
    static constexpr float kGap = 0.014f;
    static constexpr float kPersonHeight = 1.25f;

    float targetHeight = 1;
    eAdditionalConditionTypes condition = eAdditionalConditionTypes::None;
    engine::Dictionary stock{{"default_bombs", 5}, {"powerfull_bombs", 5}, {"vacuum_bombs", 5}, {"fire_bombs", 5},
                             {"freeeze_bombs", 5}, {"shrapnel_bombs", 5},  {"laser_bombs", 5}};

    // The start of the name picks the list, and a name with none of these prefixes is a beam. The
    // lists share one count, so the id answered here is unique in the level and can be given to
    // join() or, once the level has started, to body().
    int add(const std::string& name, b2Vec2 center, float degrees = 0, bool mirrored = false) {
        const std::string list = name.starts_with("static")        ? "static"
                                 : name.starts_with("decor")       ? "decors"
                                 : name.starts_with("interactive") ? "interactives"
                                                                   : "beams";
        engine::Dictionary entry{
            {"name", name}, {"position", engine::Vec2{center.x, center.y}}, {"rotation", degrees}, {"id", ++lastId_}};
        if (mirrored) entry.set("flipx", 1);
        lists_[list].emplace_back(std::move(entry));
        return lastId_;
    }
    // The centre is half the height above the gap, so a thing 1.25 high on floor 0 is centred at
    // 0.639.
    int stand(const std::string& name, float height, float x, float floor = 0) {
        return add(name, {x, floor + kGap + height / 2});
    }
    /// Lengths are in thirds of a unit, as in a beam's name.
    int post(const char* material, int length, float x, float floor = 0) {
        // Turned by 90 degrees, the beam has its length upright. Six thirds are 2 high, which puts
        // the centre at 1.014 over floor 0.
        return add(beamName(material, length), {x, floor + kGap + kThickness * static_cast<float>(length) / 2}, 90);
    }
    int plank(const char* material, int length, float x, float floor = 0) {
        return stand(beamName(material, length), kThickness, x, floor);
    }
    /// Two posts 2 high, 1.5 either side of `x`, and then their lintel. Answers the height of its top.
    float storey(const char* material, float x = 0, float floor = 0) {
        post(material, 6, x - 1.5f, floor);
        post(material, 6, x + 1.5f, floor);
        // The lintel starts from the top of the posts, and plank() adds the second gap. Being 4
        // long, it reaches a third of a unit beyond the posts on either side.
        plank(material, 12, x, floor + kGap + 2);
        // From floor 0 this is 2.361, which can be passed as the floor of the next storey.
        return floor + 2 * kGap + 2 + kThickness;
    }
    // The two numbers are ids that add() gave out, so both bodies must be in the sketch before
    // their joint. A joint gets no id itself.
    void join(const char* name, b2Vec2 anchor, int first, int second) {
        lists_["joints"].emplace_back(engine::Dictionary{{"name", name},
                                                         {"position", engine::Vec2{anchor.x, anchor.y}},
                                                         {"id_objectA", first},
                                                         {"id_objectB", second}});
    }

    engine::Dictionary file() const {
        const engine::Dictionary mission{{"mission2_type", toInt(condition)}};
        engine::Dictionary level;
        level.set("levelParameters",
                  engine::Dictionary{{"height", targetHeight}, {"bombs", stock}, {"mission2", mission}});
        for (const auto& [key, list] : lists_) level.set(key, list);
        return level;
    }

private:
    static std::string beamName(const char* material, int length) {
        return engine::format("%s_beam_1x%d", material, length);
    }

    std::map<std::string, engine::Array> lists_;
    int lastId_ = 0;
};

/// The world layer with its rules and scenery on stage, taking the screen's touches. It stands in for the level scene.
class WorldTest : public GameTest, private LevelControllerDelegate, private LensProtocol {
protected:
    explicit WorldTest(const playtest::Options& options = {}) : GameTest(options) { loadResources(); }

    /// Replaces the level on stage by `level`.
    void start() {
        const LevelFileParser* file = LevelFileParser::createWithDictionary(level.file());
        // Cleared before the new rules exist, so that the result of an earlier level is not taken
        // for that of the new one.
        report.reset();
        finishOffers = 0;
        rules = LevelController::createWithLevelParameters(*file->getLevelParameters(), nullptr, this);
        world = GameWorldLayer::gameWorldLayerWithSize(PlatformParams::sharedInstance()->getGameWorldSize());
        world->setLevelController(rules);
        // The world hangs by the middle of its bottom edge, and the scenery below gets the same
        // anchor together with the middle of the screen's bottom edge.
        world->setAnchorPoint({0.5f, 0});
        world->ignoreAnchorPointForPosition(false);
        world->setLensDelegate(this);
        file->loadLevelObjectsToDelegate(world);

        auto* screen = engine::make<TouchRelay>(world);
        screen->addChild(
            engine::make<ParallaxBackground>(world, world->getAnchorPoint(), screen->getContentSize().at(0.5f, 0)));
        show(screen);
    }

    // Goes from physics units to the layer's own points, and from there to the stage. The touch
    // relay takes a touch back over the second step.
    engine::Vec2 onScreen(b2Vec2 point) const {
        return world->convertToWorldSpace(PlatformParams::convertToScreen(point));
    }
    // The kind is chosen first, because the tap carries nothing but a point.
    void place(eBombTypes kind, b2Vec2 point) {
        world->setCurrentBombType(kind);
        game.tap(onScreen(point));
    }
    /// Returns in the frame in which the last bomb goes off.
    void explode() {
        // A failed assertion leaves this helper and skips the wait, but the calling test goes on.
        ASSERT_TRUE(world->explode());
        game.waitUntil([this] { return !world->isExploding(); });
    }
    void blast(eBombTypes kind, b2Vec2 point) {
        place(kind, point);
        explode();
    }

    Body& body(int id) const { return *world->findBodyWithID(id); }
    // Throws std::bad_cast when the body is of another type.
    Beam& beam(int id) const { return dynamic_cast<Beam&>(body(id)); }
    /// What a beam broke into, debris included.
    std::vector<PolygonBody*> piecesOf(const PolygonBody& parent) const {
        // Dying fragments are in a list apart from the beams, so both are gathered before the
        // filter. The parent is compared by address, so pieces of another beam of the same kind do
        // not match.
        std::vector<PolygonBody*> pieces(world->getBeamsArray().begin(), world->getBeamsArray().end());
        pieces.insert(pieces.end(), world->getDyingFragmentsArray().begin(), world->getDyingFragmentsArray().end());
        std::erase_if(pieces, [&](const PolygonBody* piece) { return piece->getParent() != &parent; });
        return pieces;
    }
    /// The frames of the particle effects of that tag in the batches of that blend, one for each effect.
    std::vector<std::string> effectsTagged(int tag, const engine::BlendFunc& blend) const {
        std::vector<std::string> frames;
        for (const engine::ParticleBatchNode* batch : world->getChildrenOfType<engine::ParticleBatchNode>()) {
            if (batch->getBlendFunc() != blend) continue;
            for (const engine::Node* child : batch->getChildren()) {
                const auto* effect = dynamic_cast<const engine::ParticleSystem*>(child);
                if (effect && effect->getTag() == tag) frames.push_back(frameNameOf(effect->getFrame()));
            }
        }
        return frames;
    }
    bool isEverythingAsleep() const {
        for (const b2Body* body = world->getWorld().GetBodyList(); body; body = body->GetNext())
            if (body->IsAwake()) return false;
        return true;
    }

    LevelSketch level;
    LevelController* rules = nullptr;
    GameWorldLayer* world = nullptr;
    // Empty until the rules call the level finished.
    std::optional<LevelReport> report;
    /// How often the rules have let the player finish by hand.
    int finishOffers = 0;
    // The latest point at which the lens was shown; hiding the lens does not clear it.
    std::optional<engine::Vec2> lensPoint;

private:
    static std::string frameNameOf(const engine::SpriteFrame* frame) {
        // Frames are recognised by their address in the cache. One outside this list still gets an
        // entry, so the number of effects stays right.
        for (const char* name : {"flinders_wood.png", "flinders_stone.png", "flinders_glass.png", "flinders_ice.png",
                                 "destraction_smoke.png", "flinders_smoke.png"})
            if (engine::frameCache::get(name) == frame) return name;
        return "another frame";
    }

    // Covers the three phases of a touch with one loop: each override names the world method to
    // call, and relay() turns the place into the world's own coordinates and passes the finger's
    // id along, so that several fingers stay apart.
    class TouchRelay : public engine::Layer {
    public:
        explicit TouchRelay(GameWorldLayer* world) : world_(world) { Layer::setTouchEnabled(true); }

        void onTouchesBegan(engine::Touches touches) override { relay(touches, &GameWorldLayer::touchBegan); }
        void onTouchesMoved(engine::Touches touches) override { relay(touches, &GameWorldLayer::touchMoved); }
        void onTouchesEnded(engine::Touches touches) override { relay(touches, &GameWorldLayer::touchEnded); }

    private:
        void relay(engine::Touches touches, bool (GameWorldLayer::*handler)(engine::Vec2, int)) {
            for (const engine::Touch& touch : touches)
                (world_->*handler)(world_->convertToNodeSpace(touch.location), touch.id);
        }

        GameWorldLayer* world_;
    };

    void levelFinished(const LevelReport& result) override { report = result; }
    void levelBombsCountChanged() override {}
    bool thereAreNoBeamsForBombsPlacing() override { return !world->hasBeamsForBombs(); }
    int bombsPlacedOnBeamsCount() override { return static_cast<int>(world->getBombsArray().size()); }
    void allowToFinishManualy() override { ++finishOffers; }
    void showLensOfGameWorldLocation(engine::Vec2 point) override { lensPoint = point; }
    void hideLens() override {}
};
