/*
 * Places, moves and takes back bombs with taps, drags and holds, and follows where each bomb ends
 * up. The fixture sketches three posts and a stock, and start() turns the sketch into a running
 * world. Points are given in world units and pass through onScreen() on their way to the touch
 * input. A bomb is either in the stock, in the hand or in a beam, so most tests read the stock and
 * the beams' placed bombs together.
 */
#include "core/NotificationCenter.h"
#include "shell/Notifications.h"
#include "support/WorldTest.h"

namespace {

// Beams are numbered in the order they are added, so beam(1) is the wooden post at -2, beam(2) the
// stone one at 2 and beam(3) the metal one at 5.
class BombPlacing : public WorldTest {
protected:
    BombPlacing() {
        level.post("wood", 9, -2);
        level.post("stone", 9, 2);
        level.post("metal", 9, 5);
        // With a single bomb the stock reads 1 or 0, which tells at once whether the bomb is out.
        level.stock = {{"default_bombs", 1}};
        start();
        world->setCurrentBombType(eBombTypes::Default);
    }

    // Counts what is left to place; a bomb in a beam has already been taken off.
    int stock() const { return rules->getBombsCountOfType(eBombTypes::Default); }

    const b2Vec2 onWood{-2, 1};
    const b2Vec2 onStone{2, 2};
    const b2Vec2 inTheAir{0, 6};
    engine::Director& director = engine::Director::instance();
};

TEST_F(BombPlacing, ATapNextToABeamSnapsOntoItButNeverOntoMetalOrThinAir) {
    game.tap(onScreen({5, 1}));
    game.tap(onScreen(inTheAir));
    EXPECT_EQ(stock(), 1);

    // The tap lands 0.4 to the side of the post's middle. The bomb must end within 0.03 of the
    // middle, so it was moved onto the beam and not left under the finger.
    game.tap(onScreen({-1.6f, 1}));
    ASSERT_TRUE(beam(1).getPlacedBomb());
    EXPECT_LT(b2Distance(beam(1).getPlacedBomb()->getAbsolutPhysicsPosition(), onWood), 0.03f);
    EXPECT_EQ(stock(), 0);
    EXPECT_FALSE(lensPoint);
}

TEST_F(BombPlacing, AnEmptyStockAsksForAnotherKind) {
    int asked = 0;
    const engine::Subscription choice(notifications::kChooseAnyAvailableBombType, nullptr,
                                      [&](const auto&) { ++asked; });
    // The first tap uses up the stock without asking. The second finds it empty, so it sends the
    // one request and places nothing.
    game.tap(onScreen(onWood));
    game.tap(onScreen(onStone));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(world->getBombsArray().size(), 1u);
}

TEST_F(BombPlacing, ABombIsDraggedToAnotherBeamOrBackIntoTheStock) {
    // The bomb has to be there before the drag starts: the same drag from a bare beam belongs to
    // the view.
    game.tap(onScreen(onWood));
    game.drag(onScreen(onWood), onScreen(onStone));
    EXPECT_FALSE(beam(1).getPlacedBomb());
    EXPECT_TRUE(beam(2).getPlacedBomb());
    EXPECT_TRUE(lensPoint);

    game.drag(onScreen(onStone), onScreen(inTheAir));
    EXPECT_FALSE(beam(2).getPlacedBomb());
    EXPECT_EQ(stock(), 1);
    // With its only bomb back in the stock the world has nothing to set off, and explode() says so
    // by returning false.
    EXPECT_FALSE(world->explode());
}

TEST_F(BombPlacing, ASwipeIsLeftToTheViewButAHoldTakesABombInHand) {
    game.drag(onScreen(onWood), onScreen(onStone));
    EXPECT_EQ(stock(), 1);

    director.touchDown(0, onScreen(inTheAir));
    // Resting the finger for 0.45 seconds is long enough to count as a hold; from then on the
    // world claims the touch and the view doesn't scroll with it.
    game.wait(0.45f);
    EXPECT_TRUE(world->isTouchOnItsControl());
    EXPECT_TRUE(lensPoint);

    director.touchDown(1, onScreen(onStone));
    director.touchUp(1, onScreen(onStone));
    director.touchMove(0, onScreen(onWood));
    director.touchUp(0, onScreen(onWood));
    EXPECT_TRUE(beam(1).getPlacedBomb());
    EXPECT_FALSE(beam(2).getPlacedBomb()) << "a second finger does nothing";
}

TEST_F(BombPlacing, ABombInTheHandIsFaintAndOnePutDownIsSolidWithItsRingFading) {
    director.touchDown(0, onScreen(inTheAir));
    game.wait(0.45f);
    const Bomb& bomb = *world->getBombsArray().at(0);
    // Taken while the bomb is still in the hand, because the same bomb object shrinks when it is
    // put down.
    const float inTheHand = bomb.getSprite()->getScale();
    EXPECT_LT(bomb.getSprite()->getOpacity(), 200);
    EXPECT_EQ(bomb.getBombActionSprite()->getOpacity(), 255);

    director.touchMove(0, onScreen(onWood));
    // Empties the list just before the finger lifts, so the click found below can come from the
    // putting down alone.
    game.forgetSounds();
    director.touchUp(0, onScreen(onWood));
    EXPECT_THAT(game.effectsPlayed(), testing::ElementsAre("sounds/gameplay/others/placing_of_bomb.mp3"));
    EXPECT_EQ(bomb.getSprite()->getOpacity(), 255);
    EXPECT_LT(bomb.getSprite()->getScale(), inTheHand) << "it sits in the beam";
    game.wait(2.1f);
    EXPECT_EQ(bomb.getBombActionSprite()->getOpacity(), 0);
}

TEST_F(BombPlacing, HoldingAPlacedBombShowsTheLensOnTheBombAndNotOnTheFinger) {
    game.tap(onScreen(onWood));
    const Bomb& bomb = *world->getBombsArray().at(0);
    // The finger is 6 points off in both directions, about 8.5 in all. A lens that followed it
    // would miss the limit of 1 below.
    director.touchDown(0, onScreen(onWood) + engine::Vec2{6, 6});
    game.wait(0.45f);
    ASSERT_TRUE(lensPoint);
    EXPECT_LT((*lensPoint - bomb.getPosition()).length(), 1);
    director.touchUp(0, onScreen(onWood));
}

TEST_F(BombPlacing, ABombClicksWhereverItIsPutDownAndGoesBackSilently) {
    const std::string click = "sounds/gameplay/others/placing_of_bomb.mp3";
    game.forgetSounds();
    game.tap(onScreen(onWood));
    EXPECT_THAT(game.effectsPlayed(), testing::ElementsAre(click)) << "placed";
    game.wait(1);  // beyond the pause in which a sound isn't repeated
    game.drag(onScreen(onWood), onScreen(onStone));
    // The list isn't emptied between the steps, so it grows from one click to two and then stays
    // at two when the bomb goes back.
    EXPECT_THAT(game.effectsPlayed(), testing::ElementsAre(click, click)) << "moved";
    game.wait(1);
    game.drag(onScreen(onStone), onScreen(inTheAir));
    EXPECT_THAT(game.effectsPlayed(), testing::ElementsAre(click, click)) << "taken back";
}

TEST_F(BombPlacing, TakingBackTheLastBombWhileTheRulesJudgeLetsThePlayerFinish) {
    level.stock = {{"default_bombs", 2}};
    for (const bool judging : {false, true}) {
        start();
        world->setCurrentBombType(eBombTypes::Default);
        // The offer to finish needs both conditions: judging has begun and no placed bomb remains.
        // The run without judging goes first and must leave the counter at 0.
        if (judging) rules->startAnalyzing();
        game.tap(onScreen(onWood));
        game.tap(onScreen(onStone));
        game.drag(onScreen(onStone), onScreen(inTheAir));
        EXPECT_EQ(finishOffers, 0) << "a bomb is still placed; judging " << judging;
        game.drag(onScreen(onWood), onScreen(inTheAir));
        EXPECT_EQ(finishOffers, judging ? 1 : 0) << "judging " << judging;
        EXPECT_EQ(stock(), 2);
    }
}

TEST_F(BombPlacing, AFingerLiftedDuringAPauseGivesItsBombBack) {
    director.touchDown(3, onScreen(inTheAir));
    game.wait(0.45f);
    world->setPause(true);
    director.touchUp(3, onScreen(inTheAir));
    game.tap(onScreen(onWood));
    // One check covers two rules: the held bomb came back although the world was paused, and the
    // tap during the pause placed nothing.
    EXPECT_EQ(stock(), 1);

    world->setPause(false);
    game.tap(onScreen(onWood));
    EXPECT_TRUE(beam(1).getPlacedBomb());
}

}  // namespace
