/*
 * Tests what happens to barrels, furniture, people and boxes when they are hit, blasted, shielded
 * or carried out of the world. Objects are put in the sketch and started, then either handed a
 * made-up collision through hit or left to bombs and falling. The outcome is read from scores,
 * sounds, sprites and skeleton poses. Sound checks forget what was heard during the start, so that
 * only the action's own sounds remain.
 */
#include "skeleton/Skeleton.h"
#include "support/WorldTest.h"

namespace {

class ScriptObjects : public WorldTest {
protected:
    // Casts to a reference, so a number that belongs to another kind of body throws instead of
    // giving null.
    ScriptBody& object(int id) const { return dynamic_cast<ScriptBody&>(body(id)); }
    // Feeds the object a collision directly, without a physics step, so the impulse is exactly the
    // one given and its effects can be checked at once.
    void hit(int id, float impulse) const { object(id).operateCollision({&object(id), {0, 0}, impulse, {0, -1}}); }
    std::string_view animationOf(int id) const {
        return dynamic_cast<ScriptBodyAnimated&>(body(id)).getSkeletonNode()->getAnimationName();
    }
    int person(const char* name, float x) { return level.stand(name, LevelSketch::kPersonHeight, x); }

    /// How faint and how small, of its size when this was called, its picture became before it was gone.
    struct Vanishing {
        int faintest = 255;
        float smallest = 1;
    };
    // Keeps the lowest opacity and scale seen while waiting for the sprite to go. The sprite must
    // exist at the call, as its scale then is the measure for the rest, and the test fails if it
    // outlasts the given seconds.
    Vanishing vanishingOf(int id, float seconds) {
        const float size = body(id).getSprite()->getScale();
        Vanishing seen;
        EXPECT_TRUE(game.waitUntil(
            [&] {
                const SpriteEXT* sprite = body(id).getSprite();
                // Has to come before the readings below, since the sprite disappears in the middle
                // of the watch.
                if (!sprite) return true;
                seen.faintest = std::min<int>(seen.faintest, sprite->getOpacity());
                seen.smallest = std::min(seen.smallest, sprite->getScale() / size);
                return false;
            },
            seconds));
        return seen;
    }
    /// The blasts heard since the last `forgetSounds`.
    std::vector<std::string> blastsHeard() const {
        std::vector<std::string> blasts;
        std::ranges::copy_if(game.effectsPlayed(), std::back_inserter(blasts), [](const std::string& file) {
            return file.find("/explosion_sounds/") != std::string::npos;
        });
        return blasts;
    }
};

// The wooden post stands to the left to catch fire and the stone one to the right to be thrown.
// The score is the barrel's own plus 30 for the wood, so 280 and 155, and it is complete while the
// wood still burns.
TEST_F(ScriptObjects, BothBarrelsSetFireAndBlast) {
    const struct {
        const char* name;
        float height;
        int score;
    } barrels[] = {{"interactive_barrel", 0.958f, 250}, {"interactive_barrelbox", 0.708f, 125}};
    for (const auto& [name, height, score] : barrels) {
        SCOPED_TRACE(name);
        level = {};
        const int barrel = level.stand(name, height, 0);
        const int wood = level.post("wood", 3, -1.4f);
        const int stone = level.post("stone", 3, 0.7f);
        start();
        game.moveClock(1);
        game.forgetSounds();
        hit(barrel, 12);
        EXPECT_TRUE(beam(wood).getIsBurning());
        EXPECT_GT(body(stone).getBody()->GetLinearVelocity().x, 1);
        EXPECT_EQ(rules->getScoresInGameWorld(), score + 30);
        EXPECT_THAT(blastsHeard(), testing::ElementsAre("sounds/gameplay/explosion_sounds/bomb_barrel_explosion.mp3"));
        const Vanishing gone = vanishingOf(barrel, 0.6f);
        EXPECT_EQ(gone.faintest, 255) << "it shrinks away";
        EXPECT_LT(gone.smallest, 0.2f);
    }
}

// The cut runs at a height of 0.5, close to the middle of barrels 0.958 high. Two stand on each
// side, so the outer ones lie behind the inner ones.
TEST_F(ScriptObjects, ALaserSetsOffBarrelsInTheMiddleOfItsCut) {
    level.post("wood", 6, 0);
    for (const float x : {-1.35f, -0.6f, 0.6f, 1.35f}) level.stand("interactive_barrel", 0.958f, x);
    start();
    blast(eBombTypes::Laser, {0, 0.5f});
    game.wait(0.25f);
    for (const Body* barrel : world->getOtherBodiesArray()) EXPECT_TRUE(barrel->getIsDestroyed());
}

// The first hit only changes the picture, and the second destroys the sofa. Its 175 points arrive
// after the picture has gone, so the score is still 0 in between. Unlike a barrel it keeps its
// full size and fades.
TEST_F(ScriptObjects, DecorCracksThenTumblesAndScoresOnceItIsGone) {
    const int sofa = level.add("decor_all_sofa", {0, LevelSketch::kGap + 0.667f / 2}, 0, true);
    start();
    hit(sofa, 25);
    EXPECT_EQ(body(sofa).getSpriteFrameName(), "decor_all_sofa_dam");
    EXPECT_THAT(effectsTagged(21, kGlAdditive), testing::ElementsAre("destraction_smoke.png"));
    EXPECT_TRUE(body(sofa).getSprite()->isFlipX()) << "it stays mirrored";
    hit(sofa, 50);
    EXPECT_EQ(rules->getScoresInGameWorld(), 0);
    const Vanishing gone = vanishingOf(sofa, 4);
    EXPECT_LT(gone.faintest, 128) << "it fades away";
    EXPECT_FLOAT_EQ(gone.smallest, 1);
    EXPECT_EQ(rules->getScoresInGameWorld(), 175);
}

// Box2D puts each new fixture at the head of the list, so the first one found is the last one
// created. The point lies just under the top of a table 0.583 high.
TEST_F(ScriptObjects, BlastsAimAtTheFirstShapeOfThePicture) {
    const int table = level.stand("decor_all_table", 0.583f, 0);
    start();
    EXPECT_TRUE(body(table).getBody()->GetFixtureList()->TestPoint({0, 0.55f})) << "its top, and not a leg";
}

// The man 1 away from the placed bomb is frightened, while the one 4 away stays calm. The same
// impulse of 8 then kills the first and spares the sturdy one.
TEST_F(ScriptObjects, PeopleTakeFrightAndDieOfHitsOrOfTippingOver) {
    level.post("wood", 6, 0);
    const int near = person("interactive_man", 1);
    const int sturdy = person("interactive_man_b", 4);
    start();
    place(eBombTypes::Default, {0, 1});
    EXPECT_EQ(animationOf(near), "afraid");
    EXPECT_EQ(animationOf(sturdy), "idle_stand");

    hit(near, 8);
    hit(sturdy, 8);
    EXPECT_EQ(animationOf(near), "death");
    EXPECT_EQ(rules->people.destroyed, 1);
    EXPECT_EQ(rules->getScoresInGameWorld(), 2 * 750);

    // Lifted to 3 and stepped for one frame, he has no time to land, so the tilt of 61 degrees is
    // what kills him.
    body(sturdy).getBody()->SetTransform({4, 3}, engine::toRadians(61));
    game.stepFrames(1);
    EXPECT_TRUE(rules->people.allDestroyed());
}

// Placing the bomb brings the cry of fear and the hit brings the dying one. The list must match
// exactly, so a repeated or swapped cry fails.
TEST_F(ScriptObjects, MenCryOutWithTheirTownsVoiceAndGirlsWithTheReportersOne) {
    const struct {
        const char* name;
        const char* voice;
    } people[] = {{"interactive_man", "Gameplay_human_usa_"}, {"interactive_girl", "Gameplay_reporter_"}};
    for (const auto& [name, voice] : people) {
        SCOPED_TRACE(name);
        level = {};
        level.post("wood", 6, 0);
        const int someone = person(name, 1);
        start();
        game.moveClock(1);
        game.forgetSounds();
        place(eBombTypes::Default, {0, 1});
        hit(someone, 8);
        std::vector<std::string> heard;
        std::ranges::copy_if(game.effectsPlayed(), std::back_inserter(heard),
                             [](const std::string& file) { return file.find("/human_sounds/") != std::string::npos; });
        const std::string folder = std::string("sounds/gameplay/human_sounds/") + voice;
        EXPECT_THAT(heard, testing::ElementsAre(folder + "fear.mp3", folder + "die.mp3"));
    }
}

// The box must give one sound for a weak and for a strong hit. For the others the whole list has
// to be empty, so a sound of some other sort fails as well.
TEST_F(ScriptObjects, OfAllTheObjectsOnlyABonusBoxIsHeardAsItIsHit) {
    const struct {
        const char* name;
        float height;
        float impulse;
        bool heard;
    } hits[] = {{"interactive_bonus_box", 0.646f, 1, true},
                {"interactive_bonus_box", 0.646f, 8, true},
                {"decor_all_cone", 0.583f, 1, false},
                {"decor_all_cone", 0.583f, 2, false},
                {"interactive_barrel", 0.958f, 6, false}};
    for (const auto& [name, height, impulse, heard] : hits) {
        SCOPED_TRACE(testing::Message() << name << ' ' << impulse);
        level = {};
        const int object = level.stand(name, height, 0);
        start();
        game.moveClock(1);
        game.forgetSounds();
        hit(object, impulse);
        if (heard) {
            EXPECT_THAT(game.effectsPlayed(), testing::ElementsAre("sounds/gameplay/others/bonus_box_hit.mp3"));
        } else {
            EXPECT_THAT(game.effectsPlayed(), testing::IsEmpty());
        }
    }
}

// Compares the man with a post given the same turn, so the test does not depend on which way the
// engine counts angles. The bound of 40 rules out a lean applied twice, which would be 60.
TEST_F(ScriptObjects, APersonLeansTheWayABeamTurnedAlikeLeans) {
    const int man = person("interactive_man", 2);
    const int post = level.post("wood", 6, -2);
    start();
    for (const int id : {man, post})
        body(id).getBody()->SetTransform(body(id).getB2Vec2Position(), engine::toRadians(30));
    game.stepFrames(1);
    const float lean = dynamic_cast<ScriptBodyAnimated&>(body(man)).getSkeletonNode()->getRotation();
    EXPECT_LT(std::abs(lean), 40);
    EXPECT_NEAR(lean, body(post).getSprite()->getRotation(), 3);
}

// The girl and the man each stand under a stone plank, and the bomb goes off at 6, well away from
// both. The five seconds leave time for the planks to come down.
TEST_F(ScriptObjects, TheShieldSavesReportersAndNobodyElse) {
    const int girl = person("interactive_girl", -2);
    const int man = person("interactive_man", 2);
    for (const float x : {-2.0f, 2.0f}) level.plank("stone", 6, x, 8);
    level.plank("wood", 3, 6);
    start();
    game.forgetSounds();
    world->applyShieldsOnReporters();
    game.stepFrames(1);
    EXPECT_THAT(game.effectsPlayed(), testing::Contains("sounds/gameplay/human_sounds/Gameplay_reporter_shield.mp3"));
    blast(eBombTypes::Default, {6, 0.2f});
    game.wait(5);
    EXPECT_FALSE(body(girl).getIsDestroyed());
    EXPECT_EQ(animationOf(girl), "shield_idle");
    EXPECT_TRUE(body(man).getIsDestroyed());
}

TEST_F(ScriptObjects, AShieldedGirlRaisesHerShieldAtTheFirstJoltAndKeepsItUp) {
    const int girl = person("interactive_girl", 0);
    start();
    world->applyShieldsOnReporters();
    std::vector<std::string> poses;
    // The condition never holds, so each watch runs for its full time. A pose is noted only when
    // it differs from the last one, which leaves the list of changes.
    const auto watch = [&](float seconds) {
        game.waitUntil(
            [&] {
                if (poses.empty() || poses.back() != animationOf(girl)) poses.emplace_back(animationOf(girl));
                return false;
            },
            seconds);
    };
    watch(2);
    // The second toss must add no pose, which shows that the shield stays up.
    for (int toss = 0; toss < 2; ++toss) {
        body(girl).getBody()->SetLinearVelocity({0, 4});
        watch(3);
    }
    EXPECT_THAT(poses, testing::ElementsAre("idle_stand", "shield_start", "shield_idle", "shield_protect"));
}

TEST_F(ScriptObjects, WhatLeavesTheWorldSidewaysIsChargedOnce) {
    const int girl = person("interactive_girl", 0);
    const int cone = level.stand("decor_all_cone", 0.583f, 16);
    start();
    // Gives the player points first, so the loss can be seen in the total.
    rules->increaseScoreForDestroyedGameObject(5000);
    world->applyShieldsOnReporters();
    body(girl).setB2Vec2Position({-16, 0.7f});
    // Long enough for a repeated charge to show. The girl costs 750 once despite her shield, and
    // the cone on the other side earns 115, which leaves 4365.
    game.wait(5);
    EXPECT_TRUE(body(cone).getIsDestroyed());
    EXPECT_EQ(rules->getScoresInGameWorld(), 5000 - 750 + 115);
}

}  // namespace
