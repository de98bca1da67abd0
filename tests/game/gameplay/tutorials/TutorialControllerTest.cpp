/*
 * Puts lessons over a bare stage with two buttons and taps around them to learn what the showing
 * overlay lets through. The stage is both a layer and the controller under test, and a touch
 * catcher beneath it counts the taps that arrive. A request goes in through the controller, the
 * overlay or the controller ends the lesson, and the next waiting request then takes its place.
 * The player's completed flags are the shared state: they decide whether an unforced request is
 * accepted, and they are written when a lesson is removed. The last tests cover the wording, the
 * hint bubble and the font size on several screens.
 */
#include "gameplay/tutorials/TutorialController.h"

#include "gameplay/interface/HintLayer.h"
#include "gameplay/tutorials/TutorialLayer.h"
#include "playtest/SceneSearch.h"
#include "shell/LocalizedString.h"
#include "support/TouchTest.h"

namespace {

using enum eTutorialsKeys;
using engine::Vec2;

/// The level scene's part in the lessons, with two buttons to point at.
class Stage : public engine::Layer, public TutorialController {
public:
    // The cast names the node base of this same object, so the controller works on the very layer
    // it is a part of.
    Stage() : TutorialController(static_cast<engine::Node&>(*this)) {}
    using TutorialController::showTutorialBombExplode;
    using TutorialController::showTutorialBombPlace;
};

// Sets up the catcher first and the stage over it, so a tap that an overlay swallows leaves the
// catcher's count unchanged.
class Lessons : public GameTest {
protected:
    Lessons() {
        loadResources();
        auto* scene = engine::make<engine::Scene>(game_ = engine::make<TouchCatcher>());
        scene->addChild(stage = engine::make<Stage>());
        for (engine::Node*& button : buttons) {
            button = engine::make<engine::Node>();
            button->setContentSize({100, 100});
            // Order 50 gives the buttons a height that an overlay has to match or exceed in order
            // to cover them.
            stage->addChild(button, 50);
        }
        // The buttons are 100 wide and stand 600 apart, so the probe at 500,600 misses both of
        // them whatever their anchor point is.
        buttons[0]->setPosition({200, 200});
        buttons[1]->setPosition({800, 200});
        engine::Director::instance().replaceScene(scene);
        game.stepFrames(1);
    }

    // With no overlay it returns -1 as a key, so a test can still compare the result instead of
    // reading through a null pointer.
    eTutorialsKeys showing() const {
        const TutorialLayer* overlay = stage->getShowingTutorial();
        return overlay ? overlay->getTutorialKey() : static_cast<eTutorialsKeys>(-1);
    }
    /// Whether a tap on the button reaches the game.
    bool reaches(int button) {
        // Compares counts from before and after the tap, so earlier taps in the same test don't
        // matter. The point 50,50 is the middle of the button in its own space.
        const int before = game_->caught;
        game.tap(buttons[button]->convertToWorldSpace({50, 50}));
        return game_->caught > before;
    }
    bool reachesElsewhere() {
        const int before = game_->caught;
        game.tap({500, 600});
        return game_->caught > before;
    }
    // The keys come back in the order of this list, not in the order the lessons were finished;
    // expected sequences have to follow the list.
    static std::vector<eTutorialsKeys> recorded() {
        std::vector<eTutorialsKeys> keys;
        for (const eTutorialsKeys key :
             {FirstLevel, PowerfulBomb, ShrapnelBomb, FireBomb, VacuumBomb, FreezeBomb, LaserBomb, SuperBomb,
              ShieldBonus, EarthquakeBonus, BombUpgradeBonus, ShowHint})
            if (player().getTutorialCompletedFlag(key)) keys.push_back(key);
        return keys;
    }

    Stage* stage = nullptr;
    TouchCatcher* game_ = nullptr;  // under the stage
    std::array<engine::Node*, 2> buttons{};
};

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(Lessons, ARequestWhileOneShowsWaitsAndThenPointsAtItsOwnTarget) {
    EXPECT_TRUE(stage->showTutorialIfNeeded(PowerfulBomb, buttons[0], false));
    // True here means that the request was accepted, not that it is on the screen: the first
    // lesson stays up and this one waits.
    EXPECT_TRUE(stage->showTutorialIfNeeded(ShrapnelBomb, buttons[1], false));
    EXPECT_EQ(showing(), PowerfulBomb);
    EXPECT_GE(stage->getShowingTutorial()->getZOrder(), 50);
    // The showing lesson opens a way through to its own button alone; the waiting lesson's button
    // is blocked like the rest of the screen.
    EXPECT_FALSE(reaches(1));
    EXPECT_FALSE(reachesElsewhere());
    EXPECT_TRUE(reaches(0));

    stage->removeTutorialIfNeeded();
    EXPECT_EQ(showing(), ShrapnelBomb);
    EXPECT_FALSE(reaches(0));
    EXPECT_TRUE(reaches(1));
    // A lesson is recorded when it is taken away. The second one is on the screen by now but isn't
    // in the record yet.
    EXPECT_THAT(recorded(), ElementsAre(PowerfulBomb));

    // Ending a lesson from the overlay's side has the same effect as ending it through the
    // controller: it is recorded and the slot is freed.
    stage->getShowingTutorial()->removeTutorial();
    EXPECT_EQ(stage->getShowingTutorial(), nullptr);
    EXPECT_THAT(recorded(), ElementsAre(PowerfulBomb, ShrapnelBomb));
    EXPECT_TRUE(reachesElsewhere());
}

TEST_F(Lessons, AnOverlayThatHasGoneCannotTakeAwayTheNextOne) {
    stage->showTutorialIfNeeded(PowerfulBomb, buttons[0], false);
    stage->showTutorialIfNeeded(ShrapnelBomb, buttons[1], false);
    // Holds on to the overlay past its removal, so that the late call below is made on a live
    // object.
    const engine::Retained<TutorialLayer> gone = stage->getShowingTutorial();
    stage->removeTutorialIfNeeded();
    // The link to the controller is cut on removal. If it stayed, the second removal could end the
    // lesson that has since taken the slot.
    EXPECT_EQ(gone->getParentController(), nullptr);
    gone->removeTutorial();
    EXPECT_EQ(showing(), ShrapnelBomb);
}

TEST_F(Lessons, ASeenLessonReturnsOnlyWhenForcedAndOneSeenWhileWaitingIsPassedOver) {
    player().setTutorialCompletedFlag(PowerfulBomb);
    EXPECT_FALSE(stage->showTutorialIfNeeded(PowerfulBomb, buttons[0], false));
    EXPECT_EQ(stage->getShowingTutorial(), nullptr);
    // The force argument overrides the completed flag that made the same request fail above.
    EXPECT_TRUE(stage->showTutorialIfNeeded(PowerfulBomb, buttons[0], true));

    // Both of these wait behind the forced lesson. Fire is then marked as completed, and because
    // the flag is looked at again when its turn comes, the vacuum lesson shows next.
    stage->showTutorialIfNeeded(FireBomb, buttons[1], false);
    stage->showTutorialIfNeeded(VacuumBomb, buttons[0], false);
    player().setTutorialCompletedFlag(FireBomb);
    stage->removeTutorialIfNeeded();
    EXPECT_EQ(showing(), VacuumBomb);
    stage->removeTutorialIfNeeded();
    EXPECT_EQ(stage->getShowingTutorial(), nullptr);
}

TEST_F(Lessons, ThePlacingAndStarOverlaysAreNeverRecordedAndThePlacingOneBlocksNothing) {
    ASSERT_TRUE(stage->showTutorialBombPlace(buttons[0]));
    EXPECT_TRUE(reachesElsewhere());
    EXPECT_TRUE(reaches(1));
    stage->removeTutorialIfNeeded();

    // The placing overlay is refused outright when something else shows, so after the hint goes
    // nothing is left to take its place.
    ASSERT_TRUE(stage->showTutorialIfNeeded(ShowHint, buttons[1], false));
    EXPECT_FALSE(stage->showTutorialBombPlace(buttons[0])) << "it doesn't wait behind another";
    stage->removeTutorialIfNeeded();
    EXPECT_EQ(stage->getShowingTutorial(), nullptr);
    EXPECT_THAT(recorded(), IsEmpty());
    // An unforced request succeeds a second time, which it could not do if the first showing had
    // been recorded.
    EXPECT_TRUE(stage->showTutorialIfNeeded(ShowHint, buttons[1], false));
}

TEST_F(Lessons, EachLessonSaysItsOwnText) {
    // The first level's key is left out because its two overlays have methods of their own,
    // checked after the loop.
    const std::pair<eTutorialsKeys, const char*> lessons[] = {
        {PowerfulBomb, "POWERFULL_BOMB_TUTORIAL_TEXT"},
        {ShrapnelBomb, "SHRAPNEL_BOMB_TUTORIAL_TEXT"},
        {FireBomb, "FIRE_BOMB_TUTORIAL_TEXT"},
        {VacuumBomb, "VACUUM_BOMB_TUTORIAL_TEXT"},
        {FreezeBomb, "FREEZE_BOMB_TUTORIAL_TEXT"},
        {LaserBomb, "LASER_BOMB_TUTORIAL_TEXT"},
        {SuperBomb, "SUPER_BOMB_TUTORIAL_TEXT"},
        {ShieldBonus, "SHIELD_BONUS_TUTORIAL_TEXT"},
        {EarthquakeBonus, "EARTHQUAKE_BONUSE_TUTORIAL_TEXT"},
        {BombUpgradeBonus, "BOMB_UPGRADE_BONUS_TUTORIAL_TEXT"},
        {ShowHint, "HINT_TUTORIAL_TEXT"},
    };
    // Finds the text box by name in whatever is showing, so each overlay is removed before the
    // next one is asked for.
    const auto says = [] { return dynamic_cast<engine::Label*>(playtest::findNode("textBox"))->getString(); };
    for (const auto& [key, text] : lessons) {
        ASSERT_TRUE(stage->showTutorialIfNeeded(key, buttons[0], true)) << toInt(key);
        EXPECT_EQ(says(), LocalizedString(text)) << toInt(key);
        stage->removeTutorialIfNeeded();
    }
    stage->showTutorialBombPlace(buttons[0]);
    EXPECT_EQ(says(), LocalizedString("FIRST_LEVEL_TUTORIAL_BOMB_PLACE_TEXT"));
    stage->removeTutorialIfNeeded();
    stage->showTutorialBombExplode(buttons[0]);
    EXPECT_EQ(says(), LocalizedString("FIRST_LEVEL_TUTORIAL_BOMB_EXPLODE_TEXT"));
}

TEST_F(Lessons, AnOverlayHidesWhileAHintBubbleIsOpen) {
    stage->showTutorialIfNeeded(ShieldBonus, buttons[0], false);
    HintLayer::showHint(eHints_types::Ruler, {640, 300});
    EXPECT_FALSE(stage->getShowingTutorial()->isVisible());
    // Nothing here closes the bubble. It goes by itself within 2.1 seconds, and the overlay must
    // then come back without being asked for again.
    game.wait(2.1f);
    EXPECT_TRUE(stage->getShowingTutorial()->isVisible());
}

/// A lesson read on a screen of the size given.
class LessonOnScreen : public GameTest, public testing::WithParamInterface<engine::Size> {
protected:
    // The size has to reach the base constructor, since the host must have its shape before
    // resources are loaded in the body.
    LessonOnScreen()
        : GameTest(
              {.host = {.width = static_cast<int>(GetParam().width), .height = static_cast<int>(GetParam().height)}}) {
        loadResources();
    }
};

// The font follows the overlay's height as a share of 640. A height of 512 gives 0.8 and a size of
// 14.4; at 448 the share is 0.7 and the size 12.6, and below that it stays at 12.6.
TEST_P(LessonOnScreen, ItsTextShrinksWithTheScreenButNoFurtherThanSevenTenths) {
    constexpr float kLayoutFontSize = 18;
    TutorialLayer* overlay = show(NewBombTutorialLayer::createFromCCB(PowerfulBomb));
    const auto* text = dynamic_cast<engine::TtfLabel*>(playtest::findNode("textBox"));
    ASSERT_TRUE(text);
    const float share = overlay->getContentSize().height / 640;
    EXPECT_FLOAT_EQ(text->getFontSize(), kLayoutFontSize * std::max(share, 0.7f));
    if (share < 0.7f) {
        EXPECT_FLOAT_EQ(text->getFontSize(), 0.7f * kLayoutFontSize);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LessonOnScreen,
                         testing::Values(engine::Size{720, 400}, engine::Size{960, 640}, engine::Size{2560, 1600}));

}  // namespace
