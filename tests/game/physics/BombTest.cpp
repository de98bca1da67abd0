/*
 * Sets off each kind of bomb among standing posts and checks what breaks, burns, freezes, flies
 * off and scores. A test fills the level sketch, calls start to turn it into bodies, then blasts
 * at once or places bombs and explodes them later. Bodies are looked up by number in the order the
 * sketch added them, so the order of those calls matters. Effects that come late are checked after
 * letting game time pass.
 */
#include "physics/bombs/ShrapnelBody.h"
#include "support/WorldTest.h"
#include "toolkit/render/ParticleSystemQuadScale.h"

namespace {

using enum eBombTypes;

/// A row of posts 2 high, with the bomb's in the middle.
class Bombs : public WorldTest {
protected:
    // These follow the order of the calls in standRow: the middle post comes first, then its
    // neighbours, then the far one. Reordering the calls would point the checks at the wrong
    // posts.
    static constexpr int kOwn = 1, kLeft = 2, kRight = 3, kFar = 4;
    const b2Vec2 spot{0, 1};

    // Clears the sketch first, so a test can build the row again in a loop. The neighbours stand
    // 0.9 from the bomb's post and the far one 4, beyond the reach these tests expect.
    void standRow(const char* left = "wood", const char* right = "wood") {
        level = {};
        level.post("wood", 6, 0);
        level.post(left, 6, -0.9f);
        level.post(right, 6, 0.9f);
        level.post("wood", 6, 4);
        start();
        // Lets the posts come to rest, so that speeds read after a blast come from the bomb.
        game.wait(1);
    }

    // Signed, so negative means moving left. The body must still exist, as its pointer is followed
    // unchecked.
    float speedOf(int id) const { return body(id).getBody()->GetLinearVelocity().x; }
};

TEST_F(Bombs, DefaultBreaksOnlyItsOwnBeamAndScoresNothing) {
    standRow();
    blast(Default, spot);
    EXPECT_GE(piecesOf(beam(kOwn)).size(), 2u);
    EXPECT_NEAR(speedOf(kRight), 0, 0.01f);
    EXPECT_EQ(rules->getScoresInGameWorld(), 0);
}

TEST_F(Bombs, PowerfulThrowsItsNeighboursOutwards) {
    standRow();
    blast(Powerful, spot);
    EXPECT_TRUE(beam(kOwn).getIsDestroyed());
    EXPECT_LT(speedOf(kLeft), -1);
    EXPECT_GT(speedOf(kRight), 1);
    EXPECT_NEAR(speedOf(kFar), 0, 0.01f);
}

TEST_F(Bombs, APushFallsAlongTheWaveFromTheBombsStrengthToItsLeastAtTheEdge) {
    const struct {
        eBombTypes kind;
        bool upgraded;
        float gap;  // from the bomb to the block's near face
        float strongest, weakest, reach;
    } pushes[] = {
        {Powerful, false, 0.3f, 20, 10, 1.2f}, {Powerful, false, 0.9f, 20, 10, 1.2f},
        {Powerful, false, 1.4f, 20, 10, 1.2f}, {Default, false, 0.2f, 4, 2, 0.5f},
        {Default, true, 0.3f, 14, 2, 1.75f},
    };
    for (const auto& [kind, upgraded, gap, strongest, weakest, reach] : pushes) {
        SCOPED_TRACE(testing::Message() << "bomb kind " << toInt(kind) << (upgraded ? " upgraded" : "") << " at "
                                        << gap);
        level = {};
        level.plank("wood", 12, 0);
        // Heavy enough to stay under every speed limit, and low, so that all three rays meet its near face.
        const int block =
            level.add("metal_beam_1x3", {1.8f + gap + 0.5f, LevelSketch::kGap + LevelSketch::kThickness / 2});
        start();
        place(kind, {1.8f, 0.2f});
        ASSERT_EQ(world->getBombsArray().size(), 1u);
        Bomb& bomb = *world->getBombsArray().front();
        if (upgraded) bomb.makeUpgraded();

        b2Body& target = *body(block).getBody();
        // Measured from the placed bodies, because gap is only the distance the sketch asked for.
        const float distance = target.GetFixtureList()->GetAABB(0).lowerBound.x - bomb.getAbsolutPhysicsPosition().x;
        const b2Vec2 before = target.GetMass() * target.GetLinearVelocity();
        // No step runs between the two momentum readings, so gravity and contacts add nothing to
        // the difference.
        bomb.ReportFixture(target.GetFixtureList());
        const b2Vec2 push = target.GetMass() * target.GetLinearVelocity() - before;
        // Each ray pushes with the strength at the point where it meets the face, which falls evenly along the wave.
        const float expected = distance < reach ? 3 * (strongest - (strongest - weakest) * distance / reach) : 0;
        EXPECT_NEAR(push.x, expected, 0.04f * expected + 0.01f);
        EXPECT_NEAR(push.y, 0, 0.1f * expected + 0.01f);
    }
}

// The first bomb is already upgraded when the second call comes, so a radius still at 1.75 shows
// that upgrading does not add up. The closing speed check needs the wider wave: a plain default
// bomb leaves the right neighbour at rest.
TEST_F(Bombs, UpgradeWidensAndLightsUpPlacedAndLaterBombsOnce) {
    standRow();
    place(Default, spot);
    EXPECT_FALSE(world->getBombsArray().at(0)->getBombUpgradeSprite());
    rules->setBonusUsed(eBonusTypes::BombUpgrade);
    world->applyBombUpgradeToPlacedBombs();
    place(Default, {4, 1});
    world->applyBombUpgradeToPlacedBombs();
    ASSERT_EQ(world->getBombsArray().size(), 2u);
    for (const Bomb* bomb : world->getBombsArray()) {
        EXPECT_FLOAT_EQ(bomb->getBombParameters().waveRadius, 1.75f);
        EXPECT_TRUE(bomb->getBombUpgradeSprite()) << "it glows";
    }
    explode();
    EXPECT_GT(speedOf(kRight), 0.5f);
}

// The beam is whole 0.5 after the blast and gone by 0.7, without pieces. The signs are the reverse
// of the powerful bomb's: the left post moves right and the right one left.
TEST_F(Bombs, VacuumSwallowsItsBeamLateAndPullsTheRestIn) {
    standRow();
    blast(Vacuum, spot);
    game.wait(0.5f);
    EXPECT_FALSE(beam(kOwn).getIsDestroyed());
    ASSERT_TRUE(game.waitUntil([this] { return beam(kOwn).getIsDestroyed(); }, 0.2f));
    EXPECT_TRUE(piecesOf(beam(kOwn)).empty());
    EXPECT_GT(speedOf(kLeft), 1);
    EXPECT_LT(speedOf(kRight), -1);
}

TEST_F(Bombs, FireBurnsWoodInReachAwayAndPushesNothing) {
    standRow("stone");
    blast(Fire, spot);
    EXPECT_NEAR(speedOf(kRight), 0, 0.01f);
    // The post must still have its body at 1.9 and be gone by 2.1, which pins the burning time
    // from both sides. The 60 points are 30 for each of the two burnt posts.
    game.wait(1.9f);
    EXPECT_TRUE(beam(kRight).getBody());
    game.wait(0.2f);
    for (const int id : {kOwn, kLeft, kRight, kFar}) EXPECT_EQ(beam(id).getIsDestroyed(), id == kOwn || id == kRight);
    EXPECT_EQ(rules->getScoresInGameWorld(), 60);
}

TEST_F(Bombs, FreezeTurnsAnyMaterialInReachToIce) {
    standRow("metal", "stone");
    blast(Freeze, spot);
    EXPECT_FALSE(beam(kOwn).getIsFrozen());
    game.wait(0.25f);
    for (const int id : {kOwn, kLeft, kRight}) {
        EXPECT_EQ(beam(id).getMaterialType(), eMaterialTypes::Ice);
        EXPECT_EQ(beam(id).getSpriteFrameName(), "ice_beam_1x6");
    }
    EXPECT_FALSE(beam(kFar).getIsFrozen());
}

// The dying fragments are held as plain polygon bodies, so a cast picks out the two projectiles.
// Their speed is compared without its sign, since either may come first in the array.
TEST_F(Bombs, ShrapnelBreaksAcrossItsBeamButNotMetalAndItsProjectilesGo) {
    standRow("metal", "stone");
    blast(Shrapnel, spot);
    EXPECT_FALSE(beam(kLeft).getIsDestroyed());
    EXPECT_TRUE(beam(kRight).getIsDestroyed());

    std::vector<const ShrapnelBody*> projectiles;
    for (const PolygonBody* piece : world->getDyingFragmentsArray())
        if (const auto* projectile = dynamic_cast<const ShrapnelBody*>(piece)) projectiles.push_back(projectile);
    ASSERT_EQ(projectiles.size(), 2u);
    EXPECT_NEAR(std::abs(projectiles[0]->getBody()->GetLinearVelocity().x), 20, 0.01f);

    game.wait(0.1f);
    // Holds on to the smoke trails, because they are examined after the projectiles have lost
    // their sprites.
    std::vector<engine::Retained<ParticleSystemQuadScale>> trails;
    for (const ShrapnelBody* projectile : projectiles) {
        ASSERT_TRUE(projectile->getBody() && projectile->getParticle());
        EXPECT_EQ(projectile->getParticle()->getFrame(), engine::frameCache::get("flinders_smoke.png"));
        EXPECT_LT((projectile->getParticle()->getPosition() - projectile->getScreenPosition()).length(), 1)
            << "its smoke follows it";
        trails.emplace_back(projectile->getParticle());
    }
    EXPECT_TRUE(game.waitUntil([&] { return !projectiles[0]->getSprite() && !projectiles[1]->getSprite(); }));
    for (const ParticleSystemQuadScale* trail : trails) EXPECT_FALSE(trail->isActive()) << "and stops where it rests";
}

TEST_F(Bombs, LaserCutsEvenMetalAndKillsOnItsLine) {
    level.post("wood", 6, 0);
    level.post("metal", 6, -0.9f);
    level.stand("interactive_man", LevelSketch::kPersonHeight, 1.2f);
    start();
    blast(Laser, spot);
    game.wait(0.22f);
    EXPECT_EQ(piecesOf(beam(kLeft)).size(), 2u);
    EXPECT_EQ(rules->people.destroyed, 1);
}

TEST_F(Bombs, SuperErodesEveryMaterialInReachAndCostsOneOfThePlayers) {
    player().increaseBonusTypeCountForValue(eBonusTypes::SuperBomb, 2);
    // Read after the gift of two, so the final check shows that a single blast spends exactly one.
    const int owned = player().getBonusTypeCount(eBonusTypes::SuperBomb);
    standRow("metal", "stone");
    blast(Super, spot);
    EXPECT_EQ(rules->getScoresInGameWorld(), 1000);
    EXPECT_GT(speedOf(kRight), 1);
    for (const int id : {kOwn, kLeft, kRight, kFar}) EXPECT_EQ(beam(id).getIsErosion(), id != kFar);
    game.wait(2.1f);
    EXPECT_TRUE(beam(kLeft).getIsDestroyed());
    EXPECT_EQ(player().getBonusTypeCount(eBonusTypes::SuperBomb), owned - 1);
}

// The second bomb sits on the right post. Waiting until one bomb is left stops at the moment
// between the blasts, when both neighbours have met the first but the right one still carries its
// own. Either burning or destroyed counts, as the loop covers fire and shrapnel.
TEST_F(Bombs, FireAndCutsSpareABeamUntilItsOwnBombHasGoneOff) {
    for (const eBombTypes kind : {Fire, Shrapnel}) {
        standRow();
        place(kind, spot);
        place(Default, {0.9f, 1.8f});
        world->explode();
        ASSERT_TRUE(game.waitUntil([this] { return world->getBombsArray().size() == 1; }));
        EXPECT_TRUE(beam(kLeft).getIsBurning() || beam(kLeft).getIsDestroyed());
        EXPECT_FALSE(beam(kRight).getIsBurning() || beam(kRight).getIsDestroyed());
    }
}

// Posts 1, 2 and 3 stand at -4, 0 and 4. The bombs are placed in that order but go off at 4, then
// 0, then -4. Each wait starts when the previous effect is seen, so its limit covers one gap and
// not the whole sequence.
TEST_F(Bombs, FreezeBombsGoFirstTheLastPlacedLeading) {
    for (const float x : {-4.0f, 0.0f, 4.0f}) level.post("wood", 6, x);
    start();
    place(Default, {-4, 1});
    place(Freeze, {0, 1});
    place(Freeze, {4, 1});
    ASSERT_TRUE(world->explode());
    EXPECT_FALSE(world->explode());
    place(Default, {0, 1.9f});
    EXPECT_EQ(rules->getBombsCountOfType(Default), 4) << "no touch is taken meanwhile";

    ASSERT_TRUE(game.waitUntil([this] { return beam(3).getIsFrozen(); }, 0.4f));
    EXPECT_FALSE(beam(2).getIsFrozen());
    ASSERT_TRUE(game.waitUntil([this] { return beam(2).getIsFrozen(); }, 0.6f));
    EXPECT_FALSE(beam(1).getIsDestroyed());
    EXPECT_TRUE(game.waitUntil([this] { return beam(1).getIsDestroyed(); }, 0.4f));
}

}  // namespace
