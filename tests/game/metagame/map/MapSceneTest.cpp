/*
 * Drives the map through its buttons and checks the windows, sounds, labels and scroll offset that
 * follow. The usual course is to set energy, rubies or level progress directly, then to open the
 * map and press buttons by name, because what the map shows depends on that state. Wins are not
 * played out: a helper starts the level, records the result and goes back to the map, which then
 * reacts to the win. The clock is moved by hand, so energy recovers without real waiting.
 */
#include "gameplay/GameDirector.h"
#include "gameplay/interface/HintLayer.h"
#include "gameplay/result/LevelOutcome.h"
#include "metagame/map/ContractItem.h"
#include "metagame/map/MapAvatarNode.h"
#include "metagame/map/MapContentLayer.h"
#include "metagame/map/MapScene.h"
#include "metagame/map/MapScrollLayer.h"
#include "metagame/map/PlayerParametersLayer.h"
#include "support/MenusTest.h"
#include "ui/BitmapLabel.h"

namespace {

class MapSceneTest : public MenusTest {
protected:
    /// Leaves a player without energy in the shop that the contract of level 1 has opened.
    void runOutOfEnergy() {
        // Energy is drained before the map opens, so that okAction cannot pay for the level and
        // leads to the shop instead. A failed ASSERT here ends only this helper, and the calling
        // test runs on.
        player().decreaseEnergyForValue(player().getEnergy());
        openMap();
        press("startContract#1");
        press("okAction");
        ASSERT_EQ(state("window"), "EnergyShopWindowLayer");
    }

    /// Records a win with one star, as the result window does, and returns to the map.
    void win(int level) {
        // The level has to be started first, since the reward data is read for the level being
        // played. Only then is the win recorded, and the map that opens next finds it already in
        // the progress.
        game.startLevel(progress().currentPlayingChapterNumber, level);
        fixProgress({.mainConditionCompleted = true}, progress().getCurrentPlayingLevelRewardData());
        GameDirector::sharedDirector()->backToMap();
        waitFor("scene", "map");
    }
};

TEST_F(MapSceneTest, WithoutEnergyTheContractOpensTheShopAndStartsAfterTheRubyTopUp) {
    player().setDiamonds(599);
    runOutOfEnergy();

    // A cancelled purchase must change nothing: the shop closes back to the contract, still with
    // no energy, and the same contract can be confirmed again.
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
    // The lot adds 200 to the rubies, 599 to 799. It also brings 20 units of energy, of which the
    // level takes one as it starts, leaving 19.
    EXPECT_EQ(state("rubies"), "799");
    EXPECT_EQ(state("energy"), "19");

    GameDirector::sharedDirector()->backToMap();
    waitFor("scene", "map");
    EXPECT_EQ(state("window"), "none");
    EXPECT_EQ(textOf("energyLabel"), "19");
}

TEST_F(MapSceneTest, WaitingInTheShopForAUnitAlsoStartsTheLevel) {
    runOutOfEnergy();
    // Five minutes on the clock recover one unit. Closing the shop then starts the level instead
    // of returning to the contract, and the unit is spent at once, hence the 0.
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
    game.forgetSounds();
    show(PlayerParametersLayer::createFromCCB());
    // MatchesRegex has to match the whole text, and the dot accepts whatever single character
    // separates the two pairs of digits.
    EXPECT_THAT(textOf("timerValueLabel"), testing::MatchesRegex("00.00"));
    game.wait(1);
    EXPECT_THAT(textOf("timerValueLabel"), testing::MatchesRegex("00.05"));
    game.moveClock(5 * 60);
    game.wait(1);
    EXPECT_EQ(textOf("energyLabel"), "4");
    EXPECT_THAT(game.effectsPlayed(), testing::IsEmpty()) << "it counts down, and a unit arrives, in silence";
}

TEST_F(MapSceneTest, AnOpenLevelButtonClicksAndOneThatOpensSoundsItsChange) {
    const std::string click = "sounds/interface/button_click.mp3";
    const std::string change = "sounds/interface/map_contract_change_status.mp3";
    openMap();
    game.forgetSounds();
    press("startContract#2");
    EXPECT_THAT(game.effectsPlayed(), testing::IsEmpty()) << "a closed level";
    press("startContract#1");
    EXPECT_THAT(game.effectsPlayed(), testing::ElementsAre(click));
    press("closeWindow");

    game.forgetSounds();
    // The win on level 1 opens level 2, whose button changes its state on the returning map. The
    // sound is counted, not just looked for, because it must come once only.
    win(1);
    game.wait(1);
    EXPECT_EQ(std::ranges::count(game.effectsPlayed(), change), 1);
}

TEST_F(MapSceneTest, TheMapsButtonsAndTheBadgeSayWhatTheyAre) {
    openMap();
    for (const auto& [member, key] : {std::pair{"backTitle", "MAP_BACK_TITLE"},
                                      {"chapterTitle", "MAP_CHAPTER_TITLE"},
                                      {"quickPaymentMallTile", "MAP_QUICK_PAYMENT_MALL_TITLE"},
                                      {"bandleSalesTitle", "MAP_BANDLE_SALES_TITLE"},
                                      {"lotteryTitle", "MAP_LOTTERY_TITLE"}})
        EXPECT_EQ(textOf(member), LocalizedString(key)) << member;
    const MapAvatarNode* badge = playtest::findVisible<MapScrollLayer>()->getPlayerAvatar();
    const auto titles = badge->getChildrenOfType<engine::Label>();
    ASSERT_EQ(titles.size(), 1);
    EXPECT_EQ(titles.front()->getString(), LocalizedString("MAP_AVATAR_TITLE"));
}

TEST_F(MapSceneTest, OnAFreshChapterOnlyTheFirstLevelOffersItsContract) {
    openMap();
    press("startContract#2");
    EXPECT_EQ(state("window"), "none");
    press("startContract#1");
    EXPECT_EQ(state("window"), "ContractWindowLayer");
}

TEST_F(MapSceneTest, TheFirstLevelDoesNotStartByItselfForAPlayerWhoHasWonItsLesson) {
    progress().setSpendEnergyFlagForLevel(false, 0, 1);
    player().setTutorialSpecialLevelsCompletedFlag(eTutorialsKeys::FirstLevel);
    openMap();
    game.wait(2);
    EXPECT_EQ(state("scene"), "map");
    EXPECT_EQ(state("window"), "none");
    EXPECT_FALSE(progress().getSpendEnergyFlagForLevel(0, 1));
}

TEST_F(MapSceneTest, ThePanelFillsItsBarByEnergyAndShowsUnlimitedEnergyAsInfinity) {
    openMap();
    auto* panel = playtest::findVisible<PlayerParametersLayer>();
    ASSERT_TRUE(panel);
    // The width as drawn, size times scale, so it does not matter which of the two the panel
    // changes to fill the bar.
    const auto bar = [] {
        const engine::Node* fill = playtest::findNode("energySliderSprite");
        return fill->getContentSize().width * fill->getScaleX();
    };
    // Measured while the energy is at its starting value and used as the yardstick below. With 10
    // units the bar is half as wide, so a full one stands for 20.
    const float full = bar();
    player().setEnergy(10);
    panel->updateProgress();
    EXPECT_NEAR(bar(), full / 2, 1);
    player().setEnergy(0);
    panel->updateProgress();
    // An empty bar keeps a short stub, wider than nothing but under a quarter of the full width.
    EXPECT_GT(bar(), 0);
    EXPECT_LT(bar(), full / 4);
    EXPECT_EQ(textOf("energyLabel"), "0");
    EXPECT_NE(playtest::findNode("timerValueLabel"), nullptr);

    // A touch that starts on the picture and moves away is a drag and must not bring up the hint;
    // a press in place does.
    const engine::Vec2 picture = playtest::centerOf(*playtest::findNode("energySprite"));
    game.drag(picture, picture - engine::Vec2{200, 200});
    game.wait(0.5f);
    EXPECT_EQ(playtest::findVisible<HintLayer>(), nullptr);
    press("energySprite");
    EXPECT_NE(playtest::findVisible<HintLayer>(), nullptr);
    EXPECT_TRUE(player().getHintShowedFlag(eHints_types::Energy));
    game.tap(picture);
    game.wait(0.5f);

    progress().setUnlimitedEnergy(true);
    panel->updateProgress();
    EXPECT_EQ(textOf("energyLabel"), "∞");
    EXPECT_NEAR(bar(), full, 1);
    EXPECT_EQ(playtest::findNode("timerValueLabel"), nullptr);
    // There is nothing to top up while energy is unlimited, so this button opens no shop, whereas
    // the ruby button still opens its own.
    press("addEnergy");
    EXPECT_EQ(state("window"), "none");
    press("addDiamonds");
    EXPECT_EQ(state("window"), "ItemMallWindowLayer");
}

/// The map on the smallest screen, where the panel's art is drawn below its own size.
class SmallMapTest : public MenusTest {
protected:
    SmallMapTest() : MenusTest({.host = {.width = 480, .height = 320}}) {}

    static engine::Rect onScreen(const char* member) {
        const engine::Node* node = playtest::findNode(member);
        // Both corners are taken through the node's transform and subtracted, so the size includes
        // the scale of the node and its parents. This holds for nodes that are not rotated.
        const engine::Vec2 corner = node->convertToWorldSpace({});
        const engine::Vec2 across = node->convertToWorldSpace(node->getContentSize().at(1, 1)) - corner;
        return {corner, {across.x, across.y}};
    }
};

TEST_F(SmallMapTest, ThePanelsBacksStillHoldWhatIsOnThem) {
    ASSERT_LT(PlatformParams::PLATFORM_Scale(), 1);
    player().setEnergy(player().getMaxAutoRecoverEnergyValue() - 1);  // a full bar and a countdown
    openMap();
    const struct {
        const char* back;
        const char* held;
    } pairs[] = {
        {"energyBackSprite", "energySliderSprite"},  {"energyBackSprite", "energyLabel"},
        {"timerBackSprite", "timerValueLabel"},      {"diamondsBackSprite", "diamondsLabel"},
        {"energySpriteBackPlus", "addEnergySprite"}, {"diamondsSpriteBackPlus", "addDiamondsSprite"},
    };
    for (const auto& [back, held] : pairs) {
        SCOPED_TRACE(held);
        const engine::Rect outer = onScreen(back), inner = onScreen(held);
        EXPECT_LE(outer.origin.x, inner.origin.x);
        EXPECT_GE(outer.right(), inner.right());
        EXPECT_LE(outer.origin.y, inner.origin.y);
        EXPECT_GE(outer.top(), inner.top());
    }
    // Drawn at full scale, their corners would be as thick as on a large screen.
    for (const char* back : {"timerBackSprite", "energyBackSprite", "diamondsBackSprite", "energySpriteBackPlus",
                             "diamondsSpriteBackPlus"})
        EXPECT_FLOAT_EQ(playtest::findNode(back)->getScaleX(), PlatformParams::PLATFORM_Scale()) << back;
}

TEST_F(MapSceneTest, EachButtonShowsItsStarsAndItsContractTellsAReplay) {
    struct Case {
        int stars;
        const char* window;
        const char* texts;  // the keys with "_TITLE" and "_TEXT"
        const char* price;  // in energy; none on a replay that is free
    };
    // Entry 0 belongs to level 1, entry 3 to level 4. No stars gives the first-time texts, one or
    // two stars the replay texts in the same window, and three stars a different window that names
    // no price.
    constexpr Case kCases[] = {{0, "ContractWindowLayer", "CONTRACT_WINDOW", "1"},
                               {1, "ContractWindowLayer", "RESTART_CONTRACT_WINDOW", "1"},
                               {2, "ContractWindowLayer", "RESTART_CONTRACT_WINDOW", "1"},
                               {3, "ContractRestartWindowLayer", "RESTART_CONTRACT_WINDOW", nullptr}};
    for (int level = 1; level <= std::ssize(kCases); ++level)
        progress().applyLevelProgress(0, level, kCases[level - 1].stars, 10);
    openMap();
    const MapContentLayer* page = playtest::findVisible<MapScrollLayer>()->getMapPage();
    for (int level = 1; level <= std::ssize(kCases); ++level) {
        const auto& [stars, window, texts, price] = kCases[level - 1];
        SCOPED_TRACE(level);
        const ContractItem* button = page->getContractItemWithNumber(level);
        const auto shown = [](const engine::Sprite* star) { return star->isVisible() ? 1 : 0; };
        EXPECT_EQ(shown(button->getFirstStarSprite()) + shown(button->getSecondStarSprite()) +
                      shown(button->getThirdStarSprite()),
                  stars);
        press("startContract#" + std::to_string(level));
        EXPECT_EQ(state("window"), window);
        EXPECT_EQ(textOf("titleLabel"), LocalizedString(std::string(texts) + "_TITLE"));
        EXPECT_EQ(textOf("textBox"), LocalizedString(std::string(texts) + "_TEXT"));
        if (price) {
            // With the contract open, energyLabel is the price of the level, though on the bare
            // map the same name finds the player's energy. What the player has is in TitleValue
            // here.
            EXPECT_EQ(textOf("energyLabel"), price);
            EXPECT_EQ(textOf("TitleValue"), "20");
            EXPECT_EQ(textOf("youNeedLabel"), LocalizedString("YOU_NEED_WINDOW_TEXT"));
            EXPECT_EQ(textOf("youHaveLabel"), LocalizedString("YOU_HAVE_WINDOW_TEXT"));
        }
        press("closeWindow");
    }
    EXPECT_EQ(log.count("ContractWindow is Loaded from cbb"), 3);
    EXPECT_EQ(log.count("ContractRestartWindowLayer is Loaded from cbb"), 1);

    // With unlimited energy, what the player has is without end and the level costs nothing.
    progress().setUnlimitedEnergy(true);
    press("startContract#1");
    EXPECT_EQ(textOf("TitleValue"), "∞");
    EXPECT_EQ(textOf("energyLabel"), "0");
}

TEST_F(MapSceneTest, ALevelOutOfReachShowsItsNumberInGrey) {
    openMap();
    const MapContentLayer* page = playtest::findVisible<MapScrollLayer>()->getMapPage();
    const auto number = [&](int level) {
        return page->getContractItemWithNumber(level)->getChildrenOfType<engine::BitmapLabel>().at(0);
    };
    EXPECT_EQ(number(1)->getColor(), engine::kWhite);
    EXPECT_EQ(number(10)->getString(), "10");
    EXPECT_EQ(number(10)->getColor(), (engine::Color3{166, 166, 166}));
}

TEST_F(MapSceneTest, TheMapOpensWhereThePlayerLeftIt) {
    const auto offset = [] { return playtest::findVisible<MapScrollLayer>()->getCurrentOffsetPoint().x; };
    openMap();
    game.drag({900, 300}, {300, 300});
    game.wait(1);
    const float left = offset();
    EXPECT_LT(left, -300);
    press("backButton");
    waitFor("scene", "menu");
    game.wait(1.5f);
    openMap();
    EXPECT_FLOAT_EQ(offset(), left);
}

TEST_F(MapSceneTest, AWinScrollsTheNewlyOpenedLevelToTheMiddle) {
    // Ten levels are won and level 11 is reached with no stars, so winning 11 opens level 12,
    // which must come to the middle of the screen within 2 units.
    for (int level = 1; level <= 10; ++level) progress().applyLevelProgress(0, level, 1, 1);
    progress().applyLevelProgress(0, 11, 0, 0);
    openMap();
    win(11);
    game.wait(1);
    const ContractItem* next = playtest::findVisible<MapScrollLayer>()->getMapPage()->getContractItemWithNumber(12);
    EXPECT_NEAR(playtest::centerOf(*next).x, engine::Director::instance().getWinSize().width / 2, 2);
}

TEST_F(MapSceneTest, TheSeventyFifthStarOpensTheNextChapter) {
    // Levels 3 to 26 give 24 times 3, or 72 stars, and level 27 gives one more, 73. The win on
    // level 1 makes 74, one short, and the win on level 2 makes 75.
    for (int level = 3; level <= 26; ++level) progress().applyLevelProgress(0, level, 3, 1);
    progress().applyLevelProgress(0, 27, 1, 1);
    openMap();

    const auto chooseNextChapter = [this] {
        press("chapterButton");
        // Chapters count from 0, so this is the second one.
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
    // The finger moves 300 to the left and the map must end up further than that, so it has to
    // glide on after the release. The wait leaves time for it.
    EXPECT_LT(map->getCurrentOffsetPoint().x, before - 300);
    EXPECT_EQ(state("window"), "none");
}

TEST_F(MapSceneTest, TheLastLevelOfAChapterLeadsToTheChooser) {
    // Chapter 1 has one star on all but its last level. Winning that one leaves no next level to
    // scroll to, so the chooser opens instead.
    for (int level = 1; level < kLevelsPerChapter; ++level) progress().applyLevelProgress(1, level, 1, 1);
    progress().applyLevelProgress(1, kLevelsPerChapter, 0, 0);
    progress().currentPlayingChapterNumber = 1;
    openMap();
    win(kLevelsPerChapter);
    game.wait(3);
    EXPECT_EQ(state("window"), "ChooseChapterWindowLayer");
}

}  // namespace
