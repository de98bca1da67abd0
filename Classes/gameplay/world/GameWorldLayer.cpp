/*
 * Builds the physics world, its ground and the layered batches that draw it, then advances
 * everything from one scheduled tick. A tick lets one queued impact act, steps Box2D, updates the
 * objects, and hands the building's height to the rules, followed by motion and fire when they ask
 * to judge. The line drawn at that height is read back from the rules, so they must be set before
 * the first tick or draw. Teardown detaches the objects while the world still exists.
 */
#include "gameplay/world/GameWorldLayer.h"

#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

#include "gameplay/world/MainHeroInGame.h"
#include "physics/bodies/Beam.h"
#include "physics/bodies/PolygonShape.h"
#include "physics/bombs/Bomb.h"
#include "physics/joints/Joint.h"
#include "render/FrameCache.h"
#include "render/Renderer.h"
#include "scene/ParticleBatchNode.h"
#include "shell/PlatformParams.h"
#include "shell/ResourcesManager.h"
#include "toolkit/render/SpriteBatchNodeEXT.h"

namespace {

constexpr float kGravity = -10;
// Divides the frame time: at 60 frames a second the world advances 1/72 s a frame.
constexpr float kSlowMotion = 1.2f;
constexpr float kLongestFrame = 0.05f;
// Equals kLongestFrame / kSlowMotion (0.05 / 1.2), so the step doesn't jump where the cap sets in;
// change the three together.
constexpr float kLongestStep = 1.0f / 24;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 2;
constexpr int kBatchCapacity = 500;

/// What is drawn over what.
enum Depth {
    // What is dying lies beneath the objects that still stand.
    kDyingDecor = 1,
    kDyingFragments = 2,
    kObjects = 3,
    kDecor = 4,
    kJoints = 5,
    kPeople = 6,
    kBombs = 7,
    kParticles = 10,
    kFireballs = 11,
    kGlowingFireballs = 12,
    kGlowingParticles = 13,
    kForeman = 20,
};

/// Points as world units, rounded so that the world is the same to the last bit on every screen.
float toWorldUnits(float points) {
    // Snaps to 1/64 of a unit, which a float holds exactly: 100 points at a ratio of 30 give
    // 3.333, times 64 is 213.3, rounded to 213, so 3.328125.
    return std::round(points / PlatformParams::PTM_Ratio_Current() * 64) / 64;
}

template <class T, class... Args>
T* addNew(engine::Node& parent, Depth depth, Args... args) {
    T* child = engine::make<T>(args...);
    parent.addChild(child, depth);
    return child;
}

template <class Batch>
Batch* addEffectBatch(engine::Node& parent, Depth depth, std::string_view frameName, engine::BlendFunc blend) {
    // A frame that isn't found leaves the batch with a null texture; the batch is still made, so
    // the effects have no null batch.
    const engine::SpriteFrame* frame = engine::frameCache::get(frameName);
    auto* batch = addNew<Batch>(parent, depth, frame ? frame->getTexture() : nullptr);
    batch->setBlendFunc(blend);
    return batch;
}

}  // namespace

GameWorldLayer::GameWorldLayer(engine::Size size) {
    initPhysicGameWorldWithSize(size);
    initBatches();
    mainHero_ = MainHeroInGame::creatMainHero();
    addChild(mainHero_, kForeman);
    mainHero_->setVisible(false);
    schedule("tick", [this](float dt) { tick(dt); });
}

GameWorldLayer::~GameWorldLayer() {
    // Whoever still holds one of these must find it without a part in the world.
    world_->SetContactListener(nullptr);
    // Joints go before bodies, because Box2D destroys a body's remaining joints along with it,
    // which would leave a Joint pointing at freed memory.
    for (Joint* joint : joints_) joint->remove();
    for (Beam* beam : beams_) beam->removeBodyAndSprite();
    for (Body* body : otherBodies_) body->removeBodyAndSprite();
    for (PolygonBody* fragment : dyingFragments_) fragment->removeBodyAndSprite();
    for (Bomb* bomb : bombs_) bomb->remove();
}

void GameWorldLayer::initPhysicGameWorldWithSize(engine::Size size) {
    setContentSize(size);
    halfWidth_ = toWorldUnits(size.width / 2);
    world_ = std::make_unique<b2World>(b2Vec2(0, kGravity));

    const float halfDepth = toWorldUnits(0.05f * size.height);
    b2PolygonShape slab;
    // The centre lies half a depth below the origin, so the ground's surface is at y = 0, the
    // level that heights are measured from. It reaches four half-widths to either side, well past
    // the layer's edges.
    slab.SetAsBox(4 * halfWidth_, halfDepth, {0, -halfDepth}, 0);
    slab.m_radius = kPolygonSkinRadius;

    b2FixtureDef fixture;
    fixture.shape = &slab;
    fixture.friction = 10;
    fixture.density = 5;
    fixture.filter.categoryBits = PhysicBody::kSolidCategory;
    fixture.filter.maskBits = PhysicBody::kSolidCategory | PhysicBody::kGhostCategory;

    b2BodyDef ground;
    ground.type = b2_kinematicBody;
    world_->CreateBody(&ground)->CreateFixture(&fixture);
}

void GameWorldLayer::initBatches() {
    using engine::ParticleBatchNode;
    using engine::SpriteBatchNode;
    const ResourcesManager* resources = ResourcesManager::sharedManager();
    const auto polygons = [this](Depth depth, engine::Texture* texture) {
        return addNew<SpriteBatchNodeEXT>(*this, depth, texture, kBatchCapacity);
    };

    engine::Texture* objects = resources->getGameObjectsCommonTexture();
    // Set on the shared texture, so it holds for the four batches made from it below.
    objects->setAntiAliased(false);
    objectsBatch_ = polygons(kObjects, objects);
    dyingFragmentsBatch_ = polygons(kDyingFragments, objects);
    jointsBatch_ = polygons(kJoints, objects);
    bombsBatch_ = polygons(kBombs, objects);

    // Must be filled before the stages, which take their additive particles from here.
    effects_ = {
        addEffectBatch<SpriteBatchNode>(*this, kFireballs, "Boom_01.tga", engine::kBlendNormal),
        addEffectBatch<SpriteBatchNode>(*this, kGlowingFireballs, "Boom_01.tga", engine::kBlendAdditive),
        addEffectBatch<ParticleBatchNode>(*this, kParticles, "soft_particle.png", engine::kBlendNormal),
        addEffectBatch<ParticleBatchNode>(*this, kGlowingParticles, "soft_particle.png", engine::kBlendAdditive)};

    engine::Texture* commonDecor = resources->getDecorObjectsCommonTexture();
    commonStage_ = {polygons(kDecor, commonDecor), polygons(kDyingDecor, commonDecor), addNew<Node>(*this, kPeople),
                    addNew<Node>(*this, kDyingDecor), effects_.additiveParticles};
    // The copy shares the people, the dying-decor node and the particles with the common stage;
    // just the two batches are replaced, as they need the other texture.
    locationStage_ = commonStage_;
    locationStage_.batch = polygons(kDecor, resources->getGameObjectsLocationSpecificTexture());
    locationStage_.dyingBatch = polygons(kDyingDecor, resources->getGameObjectsLocationSpecificTexture());
}

void GameWorldLayer::addContactResult(const ContactResult& result) {
    // Keeps one result to a body, the strongest: impulses of 5, 3 and 8 leave 8, still in the
    // place of the first. An equal impulse changes nothing.
    const auto waiting = std::ranges::find(contactResults_, result.body, &ContactResult::body);
    if (waiting == contactResults_.end())
        contactResults_.push_back(result);
    else if (result.deltaImpulse > waiting->deltaImpulse)
        waiting->copyDataFrom(result);
}

// One to a tick spreads the fractures of a big crash over several frames.
void GameWorldLayer::operateOneContactResult() {
    if (contactResults_.empty()) return;
    // The search stops at the first body that accepts its result. Those refused before it stay
    // queued and are offered again next tick.
    const auto accepted = std::ranges::find_if(
        contactResults_, [](const ContactResult& result) { return result.body->operateCollision(result); });
    // If none accepts, the last one is dropped, so the queue loses one entry a tick and refused
    // results can't pile up for good. The early return above makes `accepted - 1` valid.
    contactResults_.erase(accepted == contactResults_.end() ? accepted - 1 : accepted);
}

void GameWorldLayer::tick(float dt) {
    // Box2D allows no body to be created or destroyed during a step, so impacts act here, outside
    // it.
    operateOneContactResult();
    // A frame of 0.2 s still moves the world by 1/24 s, while the objects' own updates below get
    // the full dt.
    world_->Step(dt <= kLongestFrame ? dt / kSlowMotion : kLongestStep, kVelocityIterations, kPositionIterations);

    const float height = updateBeams(dt);
    updateOtherBodies(dt);
    for (Joint* joint : joints_) joint->update(dt);
    for (PolygonBody* fragment : dyingFragments_) fragment->update(dt);
    for (Bomb* bomb : bombs_) bomb->update();

    // Set before judging, so that the rules judge by this tick's height.
    rules_->setCurrentHeight(height);
    if (rules_->getAnalyzeFlag()) judge(dt);
}

float GameWorldLayer::updateBeams(float dt) {
    // Starting from the ground, the height is 0 when no beam is left, and never negative.
    // Destroyed beams don't count.
    float height = 0;
    for (Beam* beam : beams_) {
        if (beam->getIsDestroyed()) continue;
        beam->update(dt);
        height = std::max(height, beam->getBoundingBox().upperBound.y);
    }
    return height;
}

void GameWorldLayer::updateOtherBodies(float dt) {
    for (Body* body : otherBodies_) {
        body->update(dt);
        // An object exactly on the edge is still inside: with a half-width of 10, x = -10 is
        // spared and x = -10.1 is not.
        if (!body->getBody() || std::abs(body->getB2Vec2Position().x) <= halfWidth_) continue;
        if (auto* object = dynamic_cast<ScriptBody*>(body)) object->applyCriticalDamage();
    }
}

void GameWorldLayer::judge(float dt) {
    float motion = 0;
    bool burning = false;
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
        // Sums squared speeds, so bodies moving at 3 and 4 give 25. Sleeping, disabled and sunken
        // bodies add nothing, though they can still count as burning below.
        if (body->IsAwake() && body->IsEnabled() && body->GetPosition().y >= 0)
            motion += body->GetLinearVelocity().LengthSquared();
        if (const Body* object = Body::of(body)) burning = burning || object->getIsBurning();
    }
    rules_->update(dt, motion, burning);
}

void GameWorldLayer::draw(engine::Renderer& renderer, const engine::Affine& nodeToWorld) {
    // The buttons' green and red with the outlines' navy edge, as thick on a large screen as on a small one.
    constexpr engine::Color4 kEdge{10, 21, 79}, kBelow{95, 203, 58}, kAbove{242, 86, 74};
    if (rules_->getCurrentHeight() == std::numeric_limits<float>::max()) return;  // not measured yet
    const float core = std::max(2.0f, 0.8f * PlatformParams::sharedInstance()->getParticlesScale());
    // The edge is a third of the core in whole points: a core of 8 gets 3 on either side, 14 in
    // all.
    const float edge = std::max(1.0f, std::round(core / 3));
    const float y = PlatformParams::convertToScreen({0, rules_->getCurrentHeight()}).y;
    const float width = getContentSize().width;
    // The navy bar goes first and the thinner coloured one over it, leaving the edge visible above
    // and below.
    renderer.fillRect({{0, y - core / 2 - edge}, {width, core + 2 * edge}}, kEdge, nodeToWorld);
    renderer.fillRect({{0, y - core / 2}, {width, core}}, rules_->analzyeHeight() ? kBelow : kAbove, nodeToWorld);
}
