/*
 * Follows the main menu from the loading screen to quitting, including the way into the map and
 * the lessons. Buttons are pressed by name and the result is read from the state, the visible
 * labels and the sounds played. The lesson tests mark lessons as won beforehand and leave out
 * those they want to be missing. At the end several screens are drawn before and after the
 * graphics context is lost, and the two pictures must be equal.
 */
#include "gameplay/GameDirector.h"
#include "gameplay/tutorials/TutorialTables.h"
#include "metagame/menu/MainMenuScene.h"
#include "metagame/menu/QuitWindowLayer.h"
#include "platform/Host.h"
#include "render/Renderer.h"
#include "skeleton/Skeleton.h"
#include "support/MenusTest.h"

using engine::Director;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using enum eTutorialsKeys;

namespace {

constexpr const char* kStartSound = "sounds/menu_start.mp3";
constexpr const char* kMenuMusic = "sounds/menu_music.mp3";

/// The visible label that shows this key's text, or null.
const engine::Label* labelShowing(std::string_view key) {
    const std::string text = LocalizedString(key);
    for (const engine::Label* label : playtest::findAllVisible<engine::Label>())
        if (label->getString() == text) return label;
    return nullptr;
}

/// Whether the label's middle lies on the node, or right above or below it.
bool isOver(const engine::Label& label, const engine::Node& node, bool besideToo = false) {
    const engine::Vec2 middle = playtest::centerOf(label);
    const engine::Rect box = node.nodeToWorldTransform().apply(engine::Rect{{}, node.getContentSize()});
    // With besideToo set only the horizontal position counts, so a caption above or below its
    // button passes as long as its middle lies between the button's sides.
    return middle.x > box.origin.x && middle.x < box.right() &&
           (besideToo || (middle.y > box.origin.y && middle.y < box.top()));
}

class MainMenuTest : public MenusTest {
protected:
    static void winLessonsBut(std::initializer_list<eTutorialsKeys> left) {
        // Lessons in the list are skipped, not reset, so they count as missing only if the player
        // has not won them before.
        for (const auto& lesson : TutorialTables::kLessons)
            if (std::ranges::find(left, lesson.key) == left.end())
                player().setTutorialSpecialLevelsCompletedFlag(lesson.key);
    }
};

TEST_F(GameTest, TheLoadingScreenWaitsHalfASecondAndFadesThroughWhiteToTheMenuWithItsSoundAndMusic) {
    game.launch();
    game.stepFrames(1);
    const auto* title = dynamic_cast<engine::Label*>(playtest::findNode("loadingLabel"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->getString(), LocalizedString("LOADING_TITLE"));
    // The loading screen must still stand after 0.43 seconds and be gone 0.2 seconds later, which
    // brackets the half second.
    game.wait(0.43f);
    EXPECT_EQ(playtest::stateValue("scene"), "loading");
    ASSERT_TRUE(game.waitUntil([] { return playtest::stateValue("scene") == "transition"; }, 0.2f));
    EXPECT_THAT(game.effectsPlayed(), Contains(kStartSound));
    EXPECT_THAT(game.tunesPlayed(), Contains(kMenuMusic));

    // The fade takes about one second: white fills the picture at its middle, it still runs after
    // 0.9 seconds and is over after 1.1.
    game.wait(0.5f);
    Director::instance().draw();
    const std::vector<engine::Color4> midway = engine::Renderer::instance().readPixels();
    const auto white = std::ranges::count_if(
        midway, [](engine::Color4 pixel) { return pixel.r > 240 && pixel.g > 240 && pixel.b > 240; });
    EXPECT_GT(white, std::ssize(midway) * 9 / 10);
    game.wait(0.4f);
    EXPECT_EQ(playtest::stateValue("scene"), "transition");
    game.wait(0.2f);
    EXPECT_EQ(playtest::stateValue("scene"), "menu");
}

TEST_F(MainMenuTest, BackFromTheMapTheMenuPlaysNoStartSoundAndLeavesTheMusicAlone) {
    openMap();
    // Sounds are forgotten only once the map is open, so what was played at the first start does
    // not count.
    game.forgetSounds();
    press("backButton");
    waitFor("scene", "menu");
    EXPECT_THAT(game.effectsPlayed(), Not(Contains(kStartSound)));
    EXPECT_THAT(game.tunesPlayed(), IsEmpty());
}

TEST_F(MainMenuTest, EachButtonIsCaptionedClicksAndOpensItsWindowUnderItsTitle) {
    struct Row {
        const char* button;
        const char* caption;
        const char* window;
        const char* title;
        std::vector<const char*> texts;
    };
    const Row rows[] = {
        {"showTutorials",
         "MAIN_MENU_TUTORIALS_TITLE",
         "ChooseTutorialWindowLayer",
         "CHOOSE_TUTORIAL_WINDOW_TITLE",
         {"CHOOSE_TUTORIAL_AWARD_SLOT"}},
        {"lotteryAction", "MAIN_MENU_LOTTERY_TITLE", "FortuneWheelWindowLayer", "WHEEL_OF_FORTUNE_TITLE", {}},
        {"credits",
         "MAIN_MENU_INFO_TITLE",
         "CreditsWindowLayer",
         "CREDITS_WINDOW_TITLE",
         {"CREDITS_TEAM", "CREDITS_THANKS"}},
        {"startGame", "MAIN_MENU_PLAY_TITLE", "none", nullptr, {}},
    };
    // The last row has no title because its button leaves the menu; its checks stop there, and the
    // map is awaited after the loop.
    for (const auto& [button, caption, window, title, texts] : rows) {
        SCOPED_TRACE(button);
        const engine::Label* label = labelShowing(caption);
        ASSERT_TRUE(label);
        EXPECT_TRUE(isOver(*label, *playtest::findNode(button), true));

        game.forgetSounds();
        press(button);
        EXPECT_THAT(game.effectsPlayed(), Contains(HasSubstr("button_click")));
        EXPECT_EQ(state("window"), window);
        if (!title) continue;
        EXPECT_EQ(textOf("titleLabel"), LocalizedString(title));
        for (const char* text : texts) EXPECT_TRUE(labelShowing(text)) << text;
        game.pressBack();
        game.wait(0.5f);
    }
    waitFor("scene", "map");
}

TEST_F(MainMenuTest, TheLevelsQuitQuestionAsksAboutTheBuilding) {
    // The menu's own back key opens a different question with the same title but other words, so
    // this window is made and shown directly.
    playtest::findVisible<MainMenuScene>()->showWindow(QuitWindowLayer::createFromCCB(), false);
    game.wait(0.5f);
    EXPECT_EQ(textOf("titleLabel"), LocalizedString("QUIT_WINDOW_TITLE"));
    EXPECT_EQ(textOf("textBox"), LocalizedString("QUIT_WINDOW_TEXT"));
}

TEST_F(MainMenuTest, ItsHeroStandsOnHisMarkAndIdlesOn) {
    const auto* hero = playtest::findVisible<engine::Skeleton>();
    ASSERT_TRUE(hero);
    const engine::Size mark = hero->getParent()->getContentSize();
    // The box is compared with the size of the hero's parent: feet near 0, head near the full
    // height, both within 5% of it, and the middle within a quarter of the width.
    const engine::Rect drawn = hero->boundingBox();
    const float sway = 0.05f * mark.height;  // the pose changes as he idles
    EXPECT_NEAR(drawn.origin.y, 0, sway);
    EXPECT_NEAR(drawn.top(), mark.height, sway);
    EXPECT_NEAR(drawn.origin.x + drawn.size.width / 2, mark.width / 2, mark.width / 4);

    // A whole run of the animation is let pass first, so movement found in the next 30 frames at
    // most shows that it repeats.
    game.wait(hero->getAnimationDuration());
    const auto pose = [&] { return hero->boundingBox(); };
    const engine::Rect once = pose();
    bool moves = false;
    for (int frame = 0; frame < 30 && !moves; ++frame) {
        game.stepFrames(1);
        moves = pose() != once;
    }
    EXPECT_EQ(hero->getAnimationName(), "idle_1");
    EXPECT_TRUE(moves) << "he stands still once his idling has run through";
}

TEST_F(MainMenuTest, TheLastLessonWonBringsTheAwardOnceAndThePowerfulBombsIsNotAskedFor) {
    // Two lessons are missing, yet the award waits only for FirstLevel: it is given below while
    // PowerfulBomb is still not won.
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
    EXPECT_EQ(textOf("titleLabel"), LocalizedString("TUTORIAL_AWARD_WINDOW_TITLE"));
    EXPECT_EQ(textOf("textBox"), LocalizedString("TUTORIAL_AWARD_WINDOW_TEXT_GIVEN"));
    EXPECT_EQ(gainedSince(before), everyBonus(3));
    // The award must already be in the saved progress when its window appears, before the player
    // confirms it.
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
    // No page is turned before this press, so it succeeds only if the chooser has opened on the
    // page that holds LaserBomb.
    press("tutorial#" + std::to_string(toInt(LaserBomb)));
    EXPECT_EQ(state("scene"), "level");
    EXPECT_EQ(progress().currentPlayingTutorialKey, LaserBomb);
}

TEST_F(MainMenuTest, TheChooserTurnsOnePageAtATimeAndTakesNoPressWhileItTurns) {
    press("showTutorials");
    EXPECT_FALSE(playtest::findNode("pageLeft"));
    game.tap("pageRight");
    // The tap comes while the pages are still moving and must be ignored; otherwise the lesson
    // would start.
    game.tap("tutorial#" + std::to_string(toInt(FirstLevel)));  // on the page that is leaving
    game.wait(0.5f);
    EXPECT_EQ(state("window"), "ChooseTutorialWindowLayer");
    EXPECT_NE(progress().currentPlayingTutorialKey, FirstLevel);

    // The first turn led to page 1, so four more reach page 5, the last of six.
    for (int page = 1; page < 5; ++page) press("pageRight");
    EXPECT_FALSE(playtest::findNode("pageRight"));
    press("pageLeft");
    EXPECT_TRUE(playtest::findNode("pageRight"));
}

TEST_F(MainMenuTest, TheBackKeyAsksBeforeQuittingAndQuittingSaves) {
    // A setting is changed first, so that the save made on quitting can be recognised by it at the
    // end.
    game.tap("soundOff");
    // The back key opens the question, closes it, and opens it again for the checks below.
    for (const char* window : {"QuitGameWindowLayer", "none", "QuitGameWindowLayer"}) {
        game.pressBack();
        EXPECT_EQ(state("window"), window);
    }
    game.wait(0.5f);
    EXPECT_EQ(textOf("titleLabel"), LocalizedString("QUIT_WINDOW_TITLE"));
    EXPECT_EQ(textOf("textBox"), LocalizedString("QUIT_GAME_WINDOW_TEXT"));
    for (const auto& [label, button] : {std::pair{"yesButtonTitle", "okButton"}, {"noButtonTitle", "noButton"}}) {
        const auto* shown = dynamic_cast<engine::Label*>(playtest::findNode(label));
        ASSERT_TRUE(shown);
        EXPECT_TRUE(isOver(*shown, *playtest::findNode(button))) << label;
    }
    EXPECT_EQ(textOf("yesButtonTitle"), LocalizedString("QUIT_WINDOW_YES_BUTTON_TITLE"));
    EXPECT_EQ(textOf("noButtonTitle"), LocalizedString("QUIT_WINDOW_NO_BUTTON_TITLE"));
    EXPECT_FALSE(Director::instance().hasEnded());
    game.tap("okAction");
    EXPECT_TRUE(Director::instance().hasEnded());
    EXPECT_FALSE(savedProgress().getPlayerParameters()->getSoundEnabled());
}

TEST_F(GameTest, WithoutItsAssetsTheGameSaysWhereItLookedAndDoesNotStart) {
    const playtest::TemporaryFolder empty;
    engine::host().assetsDirectory = empty.path();
    EXPECT_THROW(game.launch(), playtest::Failure);
    // The exchange takes the errors out and leaves the log empty.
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
        // Taking a picture draws without stepping a frame, so an animated screen does not differ
        // merely because time has passed between the two.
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
    // Waiting for the tutorial layer makes sure that it is part of the picture compared.
    waitFor("tutorial", "PlaceBombTutorialLayer");
    EXPECT_TRUE(looksTheSameInANewContext()) << "level";
}

}  // namespace
