/*
 * Runs whole levels in the physics world: loading, collapse, judging, drawing and leaving. A test
 * fills the level sketch, calls start() to build a world from it, places bombs and lets time pass,
 * then reads the rules, the bodies or the final report. Several tests call start() again to
 * compare runs, so what they compare must not depend on an earlier world. Expected load errors are
 * taken out of the log by the test that causes them.
 */
#include "core/NotificationCenter.h"
#include "core/Random.h"
#include "render/Renderer.h"
#include "scene/SpriteBatchNode.h"
#include "shell/Notifications.h"
#include "support/WorldTest.h"

namespace {

using enum eBombTypes;

// Adds a building with mixed materials and furniture, and a way to compare two outcomes exactly.
class World : public WorldTest {
protected:
    // Each storey is built on the height returned by the one below. Ids follow the order of
    // adding: the slab is 1 and the first storey takes 2 to 4, so the joint ties two parts of that
    // storey. Adding anything earlier would shift those ids.
    void buildFurnishedTower() {
        level.add("static_slab_36x1", {0, LevelSketch::kThickness / 2});
        const float ground = LevelSketch::kThickness;
        const float first = level.storey("wood", 0, ground);
        const float second = level.storey("stone", 0, first);
        level.storey("glass", 0, second);
        level.join("joint_revolute_20-vis", {1.5f, first - 0.3f}, 3, 4);
        level.stand("interactive_barrel", 0.958f, -0.6f, ground);
        level.stand("interactive_man", LevelSketch::kPersonHeight, 0, first);
        level.stand("decor_all_sofa", 0.667f, 0, second);
    }

    /// Every body's place and turn, bit for bit.
    std::vector<float> snapshot() const {
        // The score comes first, followed by three numbers for each body. The order is that of the
        // world's body list, so a body made in a different order also counts as a difference.
        std::vector<float> numbers{static_cast<float>(rules->getScoresInGameWorld())};
        for (const b2Body* body = world->getWorld().GetBodyList(); body; body = body->GetNext())
            numbers.insert(numbers.end(), {body->GetPosition().x, body->GetPosition().y, body->GetAngle()});
        return numbers;
    }
};

TEST_F(World, ABuildingStandsUntilItsPostsAreBlownAndTheLevelIsWon) {
    level.storey("wood");
    level.stand("interactive_bonus_box", 0.646f, 0);
    level.targetHeight = 1.8f;
    level.condition = eAdditionalConditionTypes::MiserPowerful;
    start();
    // Time to settle. The building stands at about 2.37, above the target of 1.8, and no report
    // may come while nothing has been blown up.
    game.wait(5);
    EXPECT_TRUE(isEverythingAsleep());
    EXPECT_NEAR(rules->getCurrentHeight(), 2.37f, 0.02f);
    EXPECT_FALSE(report);

    place(Default, {-1.5f, 1});
    blast(Default, {1.5f, 1});
    // Judging can take ten seconds while things still move, so the wait is a little longer than
    // that.
    ASSERT_TRUE(game.waitUntil([this] { return report.has_value(); }, 11));
    EXPECT_EQ(report->getStarsCount(), 3);
    // The bound works out at 17000.
    EXPECT_GT(report->scoresInGameWorld, 500 + 33 * 500);
}

TEST_F(World, ALevelIsLostWhenTheLastBombLeavesItTooHigh) {
    level.storey("stone");
    level.plank("wood", 3, 6);
    level.stock = {{"default_bombs", 1}};
    start();
    // The bomb goes into the plank lying apart at 6, so the last of the stock is spent while the
    // stone storey stays up.
    blast(Default, {6, 0.2f});
    ASSERT_TRUE(game.waitUntil([this] { return report.has_value(); }, 11));
    EXPECT_EQ(report->getStarsCount(), 0);
    EXPECT_EQ(report->scoresInGameWorld, 0);
}

TEST_F(World, TheSameTapsGiveTheSameCollapseAtEveryScaleAndSeed) {
    buildFurnishedTower();
    std::vector<float> first;
    // The first run sets the pattern and the second repeats its scale with another seed. The last
    // two change the scale as well, one of them to a ratio that isn't whole.
    for (const float ratio : {72.0f, 72.0f, 48.0f, 61.7f}) {
        PlatformParams::sharedInstance()->setPTM_current(ratio);
        // The world's size grows with the ratio, so it stays 30 by 10 in physics units on every
        // run.
        PlatformParams::sharedInstance()->setGameWorldSize({30 * ratio, 10 * ratio});
        // The snapshot is empty on the first run, which makes the seed 72. Later its length is
        // added, so the second run at 72 gets a different seed.
        engine::seedRandom(static_cast<std::uint32_t>(first.size() + ratio));
        start();
        place(Powerful, {-1.5f, 1});
        place(Freeze, {1.5f, 3.5f});
        blast(Shrapnel, {1.5f, 1.5f});
        game.wait(6);
        if (first.empty()) first = snapshot();
        // Guards against a hollow pass: runs in which nothing broke would match each other too.
        EXPECT_GT(world->getDyingFragmentsArray().size(), 10u);
        EXPECT_EQ(snapshot(), first) << ratio;
    }
}

TEST_F(World, UnknownObjectsAreSkippedWithTheirJointsAndTheRestLoads) {
    const int sound = level.post("wood", 6, 0);
    for (const char* name : {"wood_beam_1x99", "static_moon", "decor_all_unicorn", "interactive_ghost", "nameless"})
        level.join("joint_revolute_360-vis", {0, 1}, sound, level.add(name, {0, 1}));
    // A joint from the post to itself must not be made either, as the count of 0 below confirms.
    level.join("joint_revolute_360-vis", {0, 1}, sound, sound);
    start();
    game.wait(1);
    EXPECT_EQ(world->getWorld().GetBodyCount(), 2) << "the post and the ground";
    EXPECT_EQ(world->getWorld().GetJointCount(), 0);
    // Five unknown names, with one joint to each, account for the ten errors.
    EXPECT_EQ(log.errors.size(), 10u);
    log.errors.clear();
}

TEST_F(World, AJointFarFromItsBodiesIsSkipped) {
    level.storey("wood");
    level.join("joint_weld_welding-vis", {-1.5f, 2}, 1, 3);
    // The first joint sits near the parts it ties and is kept. This one is far below them, so it
    // is dropped with one error.
    level.join("joint_weld_welding-vis", {1.5f, -9999}, 2, 3);
    start();
    EXPECT_EQ(world->getWorld().GetJointCount(), 1);
    EXPECT_EQ(std::exchange(log.errors, {}).size(), 1u);
}

TEST_F(World, WhatFallsBelowTheGroundDoesNotKeepTheJudgesWaiting) {
    level.storey("wood");
    level.targetHeight = 3;  // reached as it stands
    // The plank starts at -20, already under the ground, so nothing stops it and it never comes to
    // rest.
    level.plank("wood", 3, 0, -20);
    start();
    game.wait(1);
    ASSERT_LT(beam(4).getBody()->GetLinearVelocity().y, -5) << "it falls and falls";
    rules->startAnalyzing();
    // A second of quiet after the first two, not the ten that a moving building gets.
    game.wait(3.5f);
    EXPECT_TRUE(report);
}

TEST_F(World, AnEarthquakeShakesTheFoundationsAndTopplesAMast) {
    const int slab = level.add("static_slab_12x1", {0, LevelSketch::kThickness / 2});
    level.post("stone", 6, 0, LevelSketch::kThickness);
    level.post("stone", 6, 0, 2.35f);
    start();
    game.wait(2);
    int steps = 0;
    const engine::Subscription scroll(notifications::kEarthquakeBonusScroll, nullptr, [&](const auto&) { ++steps; });
    world->startEarthQuakeToPhysicWorld();
    game.wait(0.15f);
    // Box2D gives a static body no velocity, so a speed of -2 shows that the slab was made movable
    // for the quake. It must be static again afterwards, with its picture where the body is.
    EXPECT_EQ(body(slab).getBody()->GetLinearVelocity().x, -2);
    game.wait(6);
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(body(slab).getBody()->GetType(), b2_staticBody);
    EXPECT_EQ(body(slab).getSprite()->getPosition(), body(slab).getScreenPosition());
    // The two posts stand on top of each other, the upper one starting at 2.35, so a height under
    // 3 means that the mast came down.
    EXPECT_LT(rules->getCurrentHeight(), 3);
}

TEST_F(World, EveryObjectIsDrawnFromTheSheetThatHoldsItsPicture) {
    level.add("static_slab_36x1", {0, LevelSketch::kThickness / 2});
    level.post("wood", 6, -4, LevelSketch::kThickness);
    level.stand("decor_all_sofa", 0.667f, 0, LevelSketch::kThickness);
    level.stand("decor_usa_bench", 0.5f, 3, LevelSketch::kThickness);
    level.stand("interactive_barrel", 0.958f, 6, LevelSketch::kThickness);
    start();
    std::vector<const Body*> objects(world->getBeamsArray().begin(), world->getBeamsArray().end());
    objects.insert(objects.end(), world->getOtherBodiesArray().begin(), world->getOtherBodiesArray().end());
    // Beams and other bodies are kept in separate lists. The total shows that none of the five
    // objects was lost before the loop looks at them.
    ASSERT_EQ(objects.size(), 5u);
    for (const Body* object : objects) {
        SCOPED_TRACE(object->getSpriteFrameName());
        ASSERT_TRUE(object->getSprite());
        const auto* batch = dynamic_cast<const engine::SpriteBatchNode*>(object->getSprite()->getParent());
        // A batch draws its children with a single texture, so a sprite put under the wrong batch
        // would show a piece of another sheet.
        ASSERT_TRUE(batch);
        EXPECT_EQ(object->getSprite()->getTexture(), batch->getTexture());
    }
}

TEST_F(World, TheHeightLineIsGreenOnlyOnceTheBuildingIsLowEnough) {
    // Draws a frame and reads the colour at the line's height, beside the post.
    const auto lineColor = [this] {
        game.wait(0.1f);
        engine::Director::instance().draw();
        const std::vector<engine::Color4> pixels = engine::Renderer::instance().readPixels();
        const engine::Size points = engine::Director::instance().getWinSize();
        // Gives pixels per point. With 1000 by 500 points and 2000 by 1000 pixels the quotient is
        // 4 and the scale 2.
        const float scale = std::sqrt(static_cast<float>(pixels.size()) / (points.width * points.height));
        const engine::Vec2 spot = onScreen({3, rules->getCurrentHeight()});
        const auto column = static_cast<std::size_t>(spot.x * scale);
        // Points count upwards from the bottom and the rows of pixels downwards from the top,
        // hence the subtraction.
        const auto row = static_cast<std::size_t>((points.height - spot.y) * scale);
        return pixels.at(row * static_cast<std::size_t>(points.width * scale) + column);
    };
    // The same post is too tall for the target of 1 and low enough for 5, so the line must be
    // clearly red first and clearly green next.
    for (const float target : {1.0f, 5.0f}) {
        SCOPED_TRACE(target);
        level = {};
        level.targetHeight = target;
        level.post("stone", 9, 0);
        start();
        const engine::Color4 line = lineColor();
        if (target < 3)
            EXPECT_GT(line.r, line.g + 60);
        else
            EXPECT_GT(line.g, line.r + 60);
    }
}

TEST_F(World, DrawCallsDoNotGrowWithBeamsAndFragments) {
    // Materials alternate, so even two planks use both of them. Slicing each plank adds fragments,
    // and a hundred times as many objects may not cost one more draw call.
    const auto drawCallsWith = [this](int planks) {
        level = {};
        for (int i = 0; i < planks; ++i) level.plank(i % 2 ? "glass" : "wood", 9, 0, 0.35f * static_cast<float>(i));
        start();
        for (int id = 1; id <= planks; ++id) beam(id).sliceBeamWithPTD({1, 0}, {0, 1});
        engine::Director::instance().draw();
        return engine::Renderer::instance().getDrawCalls();
    };
    const int few = drawCallsWith(2);
    EXPECT_GT(few, 0);
    EXPECT_LE(drawCallsWith(200), few);
}

TEST_F(World, LeavingAtAnyMomentOfABlastLeavesNothingBehind) {
    buildFurnishedTower();
    // Sets off four kinds of bomb, leaves for an empty scene after the given time and counts the
    // objects still alive once three more seconds have passed.
    const auto playAndLeave = [this](float seconds) {
        start();
        place(Fire, {-1.5f, 1});
        place(Vacuum, {1.5f, 1});
        place(Shrapnel, {1.5f, 3.5f});
        place(Laser, {-1.5f, 3.5f});
        world->explode();
        game.wait(seconds);
        show(engine::make<engine::Node>());
        game.wait(3);
        return engine::Ref::liveCount();
    };
    // The full run comes first to fill the caches, whose objects stay alive. Its count is the
    // baseline for the runs that leave early.
    const std::size_t cached = playAndLeave(5);
    for (const float seconds : {0.0f, 0.15f, 0.3f, 0.5f, 0.9f, 2.3f})
        EXPECT_EQ(playAndLeave(seconds), cached) << seconds;
}

}  // namespace
