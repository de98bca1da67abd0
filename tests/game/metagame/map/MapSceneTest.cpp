#include "gameplay/GameDirector.h"
#include "gameplay/result/LevelOutcome.h"
#include "metagame/map/MapScene.h"
#include "metagame/map/MapScrollLayer.h"
#include "metagame/map/PlayerParametersLayer.h"
#include "support/MenusTest.h"

namespace {

class MapSceneTest : public MenusTest {
protected:
    /// Leaves a player without energy in the shop that the contract of level 1 has opened.
    void runOutOfEnergy() {
        player().decreaseEnergyForValue(player().getEnergy());
        openMap();
        press("startContract#1");
        press("okAction");
        ASSERT_EQ(state("window"), "EnergyShopWindowLayer");
    }

    /// Records a win with one star, as the result window does, and returns to the map.
    void win(int level) {
        game.startLevel(progress().currentPlayingChapterNumber, level);
        fixProgress({.mainConditionCompleted = true}, progress().getCurrentPlayingLevelRewardData());
        GameDirector::sharedDirector()->backToMap();
        waitFor("scene", "map");
    }
};

TEST_F(MapSceneTest, WithoutEnergyTheContractOpensTheShopAndStartsAfterTheRubyTopUp) {
    player().setDiamonds(599);
    runOutOfEnergy();

    game.store().setAnswer(desktop::StandInStore::Answer::Cancel);
    press("buyLot#1");
    game.tap("okAction");
    press("closeWindow");
    EXPECT_EQ(state("window"), "ContractWindowLayer");
    EXPECT_EQ(state("energy"), "0");

    game.store().setAnswer(desktop::StandInStore::Answer::Purchase);
    press("okAction");
    press("buyLot#1");
    EXPECT_EQ(state("level.number"), "1");
    EXPECT_EQ(state("rubies"), "799");
    EXPECT_EQ(state("energy"), "19");

    GameDirector::sharedDirector()->backToMap();
    waitFor("scene", "map");
    EXPECT_EQ(state("window"), "none");
    EXPECT_EQ(textOf("energyLabel"), "19");
}

TEST_F(MapSceneTest, WaitingInTheShopForAUnitAlsoStartsTheLevel) {
    runOutOfEnergy();
    game.moveClock(5 * 60);
    waitFor("energy", "1");
    press("closeWindow");
    EXPECT_EQ(state("level.number"), "1");
    EXPECT_EQ(state("energy"), "0");
}

TEST_F(MapSceneTest, UnlimitedEnergyStartsTheLevelAndIsNeverSpent) {
    runOutOfEnergy();
    press("buyLot#2");
    EXPECT_EQ(state("level.number"), "1");
    EXPECT_EQ(state("energy"), "0");
}

TEST_F(MapSceneTest, TheCountdownStartsAtZeroWhenTheRecoveryClockHasNotRun) {
    player().setEnergy(3);
    show(PlayerParametersLayer::createFromCCB());
    EXPECT_THAT(textOf("timerValueLabel"), testing::MatchesRegex("00.00"));
    game.wait(1);
    EXPECT_THAT(textOf("timerValueLabel"), testing::MatchesRegex("00.05"));
}

TEST_F(MapSceneTest, TheSeventyFifthStarOpensTheNextChapter) {
    for (int level = 3; level <= 26; ++level) progress().applyLevelProgress(0, level, 3, 1);
    progress().applyLevelProgress(0, 27, 1, 1);
    openMap();

    const auto chooseNextChapter = [this] {
        press("chapterButton");
        press("chapter#1");
    };
    win(1);
    chooseNextChapter();
    EXPECT_EQ(state("window"), "UnlockLevelsWindowLayer");
    game.pressBack();
    game.pressBack();

    win(2);
    EXPECT_EQ(state("stars"), "75");
    chooseNextChapter();
    EXPECT_EQ(state("chapter"), "1");
    press("startContract#1");
    press("okAction");
    EXPECT_TRUE(progress().isPlaying(1, 1));
}

TEST_F(MapSceneTest, ADragBegunOnALevelButtonScrollsTheMapAndOpensNothing) {
    openMap();
    const MapScrollLayer* map = playtest::findVisible<MapScene>()->getMapScrollLayer();
    const engine::Vec2 button = playtest::centerOf(*playtest::findNode("startContract#1"));
    const float before = map->getCurrentOffsetPoint().x;
    game.drag(button, button - engine::Vec2{300, 0});
    game.wait(1.5f);
    EXPECT_LT(map->getCurrentOffsetPoint().x, before - 300);
    EXPECT_EQ(state("window"), "none");
}

TEST_F(MapSceneTest, TheLastLevelOfAChapterLeadsToTheChooser) {
    for (int level = 1; level < kLevelsPerChapter; ++level) progress().applyLevelProgress(1, level, 1, 1);
    progress().applyLevelProgress(1, kLevelsPerChapter, 0, 0);
    progress().currentPlayingChapterNumber = 1;
    openMap();
    win(kLevelsPerChapter);
    game.wait(3);
    EXPECT_EQ(state("window"), "ChooseChapterWindowLayer");
}

}  // namespace
