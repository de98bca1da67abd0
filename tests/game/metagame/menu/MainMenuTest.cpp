#include "gameplay/GameDirector.h"
#include "gameplay/tutorials/TutorialTables.h"
#include "platform/Host.h"
#include "render/Renderer.h"
#include "support/MenusTest.h"

using engine::Director;
using testing::IsEmpty;
using enum eTutorialsKeys;

namespace {

class MainMenuTest : public MenusTest {
protected:
    static void winLessonsBut(std::initializer_list<eTutorialsKeys> left) {
        for (const auto& lesson : TutorialTables::kLessons)
            if (std::ranges::find(left, lesson.key) == left.end())
                player().setTutorialSpecialLevelsCompletedFlag(lesson.key);
    }
};

TEST_F(MainMenuTest, TheLastLessonWonBringsTheAwardOnceAndThePowerfulBombsIsNotAskedFor) {
    winLessonsBut({FirstLevel, PowerfulBomb});
    const Goods before = goods();
    press("showTutorials");
    press("tutorial#0");
    EXPECT_EQ(textOf("textBox"), LocalizedString("TUTORIAL_AWARD_WINDOW_TEXT_NOT_GIVEN"));
    EXPECT_EQ(textOf("countLabel"), "x3");
    EXPECT_THAT(gainedSince(before), IsEmpty());

    // Its OK leads to the lesson that is missing.
    press("okAction");
    ASSERT_EQ(progress().currentPlayingTutorialKey, FirstLevel);
    player().setTutorialSpecialLevelsCompletedFlag(FirstLevel);
    GameDirector::sharedDirector()->backToMap();
    waitFor("window", "TutorialAwardWindowLayer");
    EXPECT_EQ(gainedSince(before), everyBonus(3));
    EXPECT_EQ(savedGoods(), goods());

    game.wait(0.5f);
    press("okAction");
    waitFor("scene", "map");
    press("backButton");
    press("showTutorials");
    press("tutorial#0");
    EXPECT_EQ(state("window"), "ChooseTutorialWindowLayer");
    EXPECT_EQ(gainedSince(before), everyBonus(3));
}

TEST_F(MainMenuTest, TheChooserTurnsToTheFirstLessonLeftAndStartsIt) {
    winLessonsBut({LaserBomb});
    press("showTutorials");
    press("tutorial#" + std::to_string(toInt(LaserBomb)));
    EXPECT_EQ(state("scene"), "level");
    EXPECT_EQ(progress().currentPlayingTutorialKey, LaserBomb);
}

TEST_F(MainMenuTest, TheChooserTurnsOnePageAtATimeAndTakesNoPressWhileItTurns) {
    press("showTutorials");
    EXPECT_FALSE(playtest::findNode("pageLeft"));
    game.tap("pageRight");
    game.tap("tutorial#" + std::to_string(toInt(FirstLevel)));  // on the page that is leaving
    game.wait(0.5f);
    EXPECT_EQ(state("window"), "ChooseTutorialWindowLayer");
    EXPECT_NE(progress().currentPlayingTutorialKey, FirstLevel);

    for (int page = 1; page < 5; ++page) press("pageRight");
    EXPECT_FALSE(playtest::findNode("pageRight"));
    press("pageLeft");
    EXPECT_TRUE(playtest::findNode("pageRight"));
}

TEST_F(MainMenuTest, TheBackKeyAsksBeforeQuittingAndQuittingSaves) {
    game.tap("soundOff");
    for (const char* window : {"QuitGameWindowLayer", "none", "QuitGameWindowLayer"}) {
        game.pressBack();
        EXPECT_EQ(state("window"), window);
    }
    game.wait(0.5f);
    EXPECT_EQ(textOf("textBox"), LocalizedString("QUIT_GAME_WINDOW_TEXT"));
    EXPECT_FALSE(Director::instance().hasEnded());
    game.tap("okAction");
    EXPECT_TRUE(Director::instance().hasEnded());
    EXPECT_FALSE(savedProgress().getPlayerParameters()->getSoundEnabled());
}

TEST_F(GameTest, WithoutItsAssetsTheGameSaysWhereItLookedAndDoesNotStart) {
    const playtest::TemporaryFolder empty;
    engine::host().assetsDirectory = empty.path();
    EXPECT_THROW(game.launch(), playtest::Failure);
    EXPECT_THAT(std::exchange(log.errors, {}), testing::Contains(testing::HasSubstr(empty.path())));
}

class LostContextTest : public MenusTest {
protected:
    LostContextTest() : MenusTest({.host = {.width = 800, .height = 480}}) {}

    static std::vector<engine::Color4> picture() {
        Director::instance().draw();
        return engine::Renderer::instance().readPixels();
    }

    bool looksTheSameInANewContext() {
        const auto before = picture();
        game.loseContext();
        return picture() == before;
    }
};

TEST_F(LostContextTest, EveryScreenLooksAsItDid) {
    EXPECT_TRUE(looksTheSameInANewContext()) << "menu";
    openMap();
    EXPECT_TRUE(looksTheSameInANewContext()) << "map";
    press("chapterButton");
    EXPECT_TRUE(looksTheSameInANewContext()) << "window";
    game.startLevel(0, 1);
    waitFor("tutorial", "PlaceBombTutorialLayer");
    EXPECT_TRUE(looksTheSameInANewContext()) << "level";
}

}  // namespace
