/*
 * Plays whole levels in the launched game and checks them from outside: taps, drags and key
 * presses go in, and the game's state, saved progress, log, sounds and screen nodes are read back.
 * The main fixture sketches a small building, writes it into a temporary folder laid over the
 * game's own files, opens the level in the progress and starts it. Waits in game time separate the
 * steps, because scenes, windows and falling parts need frames to arrive. Two parameterized
 * fixtures at the end run the lessons in two languages, one of them also on several screen shapes.
 */
#include "gameplay/scene/GameWorld.h"

#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <array>
#include <ranges>

#include "core/NotificationCenter.h"
#include "core/PropertyList.h"
#include "gameplay/GameDirector.h"
#include "gameplay/tutorials/TutorialLayer.h"
#include "gameplay/world/MainHeroInGame.h"
#include "metagame/shops/EnergyShopWindowLayer.h"
#include "physics/objects/ScriptBody.h"
#include "platform/Host.h"
#include "playtest/GameState.h"
#include "render/FrameCache.h"
#include "shell/LocalizedString.h"
#include "shell/Notifications.h"
#include "skeleton/Skeleton.h"
#include "support/WorldTest.h"
#include "toolkit/scrolling/ZoomScrollLayer.h"
#include "ui/TtfLabel.h"

using engine::Director;
using engine::Vec2;
using playtest::stateValue;
using playtest::worldToScreen;

namespace {

constexpr int kChapter = 1;  // where every bonus is on offer and, past level 1, no lesson
constexpr int kLevel = 5;
// Points in the world, not on the screen. They go through worldToScreen at each use, because the
// view scrolls and zooms between uses.
constexpr Vec2 kLeftPost{-1.5f, 1}, kRightPost{1.5f, 1}, kSky{4, 4};

/// The launched game at its menu, with a one-storey building in place of a level.
class LevelScene : public GameTest {
protected:
    // Two default bombs are just enough for the two posts, and the condition asks to spare the
    // powerful one. The plain run through blowBothPosts() therefore meets it without choosing a
    // kind of bomb.
    LevelScene() {
        level.storey("wood");
        level.targetHeight = 1.8f;
        level.stock = {{"default_bombs", 2}, {"powerfull_bombs", 1}};
        level.condition = eAdditionalConditionTypes::MiserPowerful;
        // Has to be set before the launch. The folder and the sketch are members, so both exist by
        // now, and a test can go on changing the sketch until writeLevel() turns it into a file.
        engine::host().overlayDirectory = overlay.path();
    }

    // The place decides whether the box breaks: at 0 it stands within the building and is hit by
    // the collapse, at 6 it is out of reach.
    void addBox(float x) { level.stand("interactive_bonus_box", 0.646f, x); }
    void launch() {
        game.launch();
        await("scene", "menu");
    }
    // The file is written first, then the game is launched, then the level is opened. A test that
    // needs something between these steps, such as a bonus in stock, calls them one by one.
    void start() {
        writeLevel(kLevel);
        launch();
        enter(kLevel);
    }
    // Writes the sketch as it is at this moment. Later changes to it don't reach the file unless
    // it is written again.
    void writeLevel(int number) {
        overlay.write(GameProgress::getFilePathOfLevel(kChapter, number), engine::printPropertyList(level.file()));
    }
    // The level is entered in the progress before it is started. The 6 seconds outlast the
    // camera's opening run, so the view is at rest when this returns.
    void enter(int number) {
        progress().applyLevelProgress(kChapter, number, 0, 0);
        game.startLevel(kChapter, number);
        game.wait(6);
    }
    // A state that isn't reached fails the test but doesn't stop it, and the message shows the
    // value found instead. The extra half second lets a new window or scene settle before the next
    // tap.
    void await(const char* key, const std::string& value) {
        EXPECT_TRUE(game.waitUntil([&] { return stateValue(key) == value; })) << key << " is " << stateValue(key);
        game.wait(0.5f);
    }
    // Each tap puts down a bomb of the kind in hand, and the button sets both off. It needs two
    // bombs in stock and a view at rest.
    void blowBothPosts() {
        game.tap(worldToScreen(kLeftPost));
        game.tap(worldToScreen(kRightPost));
        game.tap("explodeButton");
    }
    // Reads the saved progress rather than the one in memory, so a result that was shown but not
    // stored fails too. The event must stand in the log exactly once over the whole test.
    void expectResult(int stars, int rubies, const char* event) {
        await("window", "WinLoseWindowLayer");
        EXPECT_EQ(savedProgress().getSummaryStarsCount(), stars);
        EXPECT_EQ(savedProgress().getPlayerParameters()->getDiamonds(), rubies);
        // One star is enough to open the next level, which then has 0 stars. After a loss it stays
        // closed.
        EXPECT_EQ(savedProgress().getStarsCountOfLevel(kChapter, kLevel + 1), stars > 0 ? 0 : LevelProgress::kClosed);
        EXPECT_EQ(log.count(event), 1) << event;
    }
    // Counts the default bombs still to be placed; one that sits on the building is already taken
    // off.
    static int stock() {
        return playtest::runningLevel()->getLevelController()->getBombsCountOfType(eBombTypes::Default);
    }
    /// The effects played since the sounds were last forgotten, by file name.
    std::vector<std::string> effectNames() const {
        std::vector<std::string> names;
        for (const std::string& path : game.effectsPlayed()) names.push_back(path.substr(path.rfind('/') + 1));
        return names;
    }
    static ZoomScrollLayer& view() { return *playtest::runningLevel()->getZoomAndScrollWorld(); }

    playtest::TemporaryFolder overlay;
    LevelSketch level;
};

TEST_F(LevelScene, ALevelOpensWithTheForemanArrivingAtItsTargetThenShowsItselfEndToEnd) {
    // The steps of start() are written out here, because the wait at the end of enter() would skip
    // the opening that this test watches.
    writeLevel(kLevel);
    launch();
    progress().applyLevelProgress(kChapter, kLevel, 0, 0);
    // Drops the menu's sounds, so the effect found below was played by the start of the level.
    game.forgetSounds();
    game.startLevel(kChapter, kLevel);
    EXPECT_THAT(game.effectsPlayed(), testing::Contains("sounds/gameplay/others/Gameplay_character_move.mp3"));

    // The view starts at the world's right end, sweeps to its left end, and comes to rest in between.
    const float start = worldToScreen({}).x;
    // The screen x of the world's origin stands for the view: it is smallest with the view at the
    // right end and grows as the view moves to the left.
    float leftmost = start, rightmost = start;
    // Six seconds of frames. The frame is stepped in the loop's last clause, after the
    // measurement, so the starting position is measured as well.
    for (int frame = 0; frame < 6 * 60; ++frame, game.stepFrames(1)) {
        leftmost = std::min(leftmost, worldToScreen({}).x);
        rightmost = std::max(rightmost, worldToScreen({}).x);
    }
    const float rest = worldToScreen({}).x;
    // The view must not have moved further right than where it began. The next two lines ask that
    // it rests more than 50 pixels away from both ends of its run.
    EXPECT_EQ(leftmost, start);
    EXPECT_GT(rest - start, 50);
    EXPECT_GT(rightmost - rest, 50);

    const MainHeroInGame* foreman = playtest::runningLevel()->getGameWorldLayer()->getMainHero();
    EXPECT_TRUE(foreman->isVisible());
    // His origin stands at the height that the building has to fall below, to within a pixel.
    EXPECT_NEAR(foreman->convertToWorldSpace({}).y, worldToScreen({0, level.targetHeight}).y, 1);
    // Out at the right, clear of the building, and still in the world.
    const GameWorldLayer* world = playtest::runningLevel()->getGameWorldLayer();
    EXPECT_GT(foreman->convertToWorldSpace({}).x, worldToScreen({4, 0}).x);
    EXPECT_LT(foreman->convertToWorldSpace({}).x, world->convertToWorldSpace({world->getContentSize().width, 0}).x);
    const auto dashes = foreman->getChildren().front()->getChildren();
    // Guards the call of back() below, which needs at least one dash.
    ASSERT_FALSE(dashes.empty());
    // The last dash at full opacity means that the whole line has appeared.
    EXPECT_TRUE(game.waitUntil([&] { return dashes.back()->getOpacity() == 255; }, 5)) << "his line is drawn";
}

TEST_F(LevelScene, EachPlacePlaysItsOwnTuneAndTheMapTheMenus) {
    launch();
    for (const auto& [chapter, tune] : {std::pair{0, "usa"}, {2, "great_britain"}, {4, "china"}}) {
        // Forgotten before the level and again before the map, so each check hears the tunes of
        // its own step. The map must play the menu tune and nothing else.
        game.forgetSounds();
        game.startLevel(chapter, 2);
        EXPECT_THAT(game.tunesPlayed(),
                    testing::Contains("sounds/gameplay/back_music/backmusic_" + std::string(tune) + ".mp3"))
            << chapter;
        game.forgetSounds();
        GameDirector::sharedDirector()->backToMap();
        await("scene", "map");
        EXPECT_THAT(game.tunesPlayed(), testing::ElementsAre("sounds/menu_music.mp3")) << chapter;
    }
}

TEST_F(LevelScene, ThreeStarsPayOnceAndAReplayIsFree) {
    addBox(0);
    start();
    blowBothPosts();
    // The three stars pay 3, 5 and 7 rubies, 15 together.
    expectResult(3, 15, "Result=WinUnique StarsUnique=05_3");

    game.tap("restart");
    // The new level first has to report that it isn't finished; only then does the wait for its
    // opening run begin.
    await("level.finished", "false");
    game.wait(6);
    blowBothPosts();
    // The stars and rubies stay as they were, and the log names the win a replay. The energy below
    // is still the full 20, so a restart after a win costs nothing.
    expectResult(3, 15, "Result=WinReplay StarsAll=05_3");
    EXPECT_EQ(player().getEnergy(), 20);
}

TEST_F(LevelScene, SparingTheForbiddenBombButNotBreakingTheBoxEarnsTwoStars) {
    // Out of the collapse's reach, so this goal is missed. The win and the spared bomb pay 3 + 5 =
    // 8.
    addBox(6);
    start();
    blowBothPosts();
    expectResult(2, 8, "StarsUnique=05_2");
}

TEST_F(LevelScene, WithBombsLeftThePlayerFinishesByHand) {
    addBox(6);
    // With three bombs one is left after both posts are blown, so the level doesn't end by itself.
    level.stock = {{"default_bombs", 3}};
    level.condition = eAdditionalConditionTypes::HumanKill;
    // The man stands far from the building and survives, which misses the condition. The box at 6
    // stays whole, so the win alone counts: one star and 3 rubies.
    level.stand("interactive_man", LevelSketch::kPersonHeight, -6);
    start();
    blowBothPosts();
    ASSERT_TRUE(game.waitUntil([] { return playtest::findNode("finishLevelButton"); }));
    EXPECT_EQ(stateValue("level.finished"), "false");
    game.tap("finishLevelButton");
    expectResult(1, 3, "StarsUnique=05_1");
    EXPECT_EQ(stateValue("level.finished"), "false") << "the player handed the result on, not the rules";
    // The level behind the result stands still and is judged no more.
    const std::string height = stateValue("level.height");
    // Long enough for rules that still ran to judge the level a second time. The height, compared
    // as text, must not change at all.
    game.wait(12);
    EXPECT_EQ(stateValue("level.height"), height);
    EXPECT_EQ(log.count("StarsUnique=05_1"), 1);
    EXPECT_EQ(stateValue("window"), "WinLoseWindowLayer");
    EXPECT_EQ(log.count("levelEnd("), 1) << "the result is handed on once";
    EXPECT_EQ(log.count("WinLoseWindowLayer is Loaded"), 1);
}

TEST_F(LevelScene, ALossOffersALotAndARestartCostsEnergy) {
    // So low that the rubble itself stays above it, which makes the loss certain however the
    // building falls.
    level.targetHeight = 0.05f;
    level.stock = {{"default_bombs", 2}};
    start();
    blowBothPosts();
    expectResult(0, 0, "Result=Lose");
    EXPECT_TRUE(playtest::findNode("buyLot"));

    game.tap("restart");
    // After a loss the restart asks first, and the energy is taken when the question is answered:
    // 20 becomes 19.
    await("window", "ContractWindowLayer");
    game.tap("okButton");
    await("level.finished", "false");
    EXPECT_EQ(player().getEnergy(), 19);
    // The restarted level has its full stock again.
    EXPECT_EQ(stock(), 2);
}

TEST_F(LevelScene, ARestartShortOfEnergyOpensTheShopAtOnceAndPlaysOnceItIsBought) {
    start();
    // Without energy the restart can't be paid for, and the 600 diamonds are exactly what the
    // purchase below takes.
    player().setEnergy(0);
    player().setDiamonds(600);
    game.tap("restartButton");
    await("window", "ContractWindowLayer");
    game.tap("okButton");
    // Checked straight after the tap without waiting, so a shop that comes later fails. The test
    // stops here if it isn't there, since the next check uses its pointer.
    ASSERT_EQ(stateValue("window"), "EnergyShopWindowLayer");
    // Over a level, the shop is there at once rather than growing in.
    EXPECT_EQ(playtest::findVisible<EnergyShopWindowLayer>()->getScale(), 1);

    game.wait(0.5f);
    game.tap("buyLot#1");
    await("window", "none");
    // The purchase gives 20 and the restart that follows by itself takes 1.
    EXPECT_EQ(player().getEnergy(), 19);
    EXPECT_EQ(player().getDiamonds(), 0);
}

TEST_F(LevelScene, PauseHoldsTheCollapseAndLeadsBackToTheMap) {
    start();
    blowBothPosts();
    // The building must still be falling at this moment, or the unchanged height during the pause
    // would prove nothing.
    game.wait(0.7f);
    game.tap("pauseButton");
    const std::string height = stateValue("level.height");
    game.wait(3);
    EXPECT_EQ(stateValue("level.height"), height);

    game.tap("play");
    game.wait(0.3f);
    // The height moves again after 0.3 seconds, which shows that the pause had stopped a fall
    // still in progress.
    EXPECT_NE(stateValue("level.height"), height);

    // The back key opens the pause window, and its back button asks before leaving. A level left
    // halfway earns no stars.
    game.pressBack();
    game.tap("back");
    await("window", "QuitWindowLayer");
    game.tap("okButton");
    await("scene", "map");
    EXPECT_EQ(progress().getSummaryStarsCount(), 0);
}

/// The frames that the menu's batch draws where the button stands, each as its tint leaves it.
std::vector<std::pair<const engine::SpriteFrame*, engine::Color3>> picturesOf(const MenuBatchItem& button) {
    // Sprites are matched to the button by having exactly its position within the same parent,
    // because the batch and not the button draws them.
    std::vector<std::pair<const engine::SpriteFrame*, engine::Color3>> shown;
    for (const engine::Node* batch : button.getParent()->getChildrenOfType<engine::SpriteBatchNode>())
        for (const engine::Sprite* sprite : batch->getChildrenOfType<engine::Sprite>())
            if (sprite->isVisible() && sprite->getPosition() == button.getPosition())
                shown.emplace_back(sprite->getFrame(), sprite->getColor());
    return shown;
}

TEST_F(LevelScene, TheExplodeButtonIsLitOnlyWhileABombWaitsOnTheBuilding) {
    start();
    const MenuBatchItem* button = playtest::runningLevel()->getGameMenu()->getExplodeButtonItem();
    const auto showsArmed = [&](bool armed) {
        // Compares the whole list, so there must be exactly one picture on the spot, with the
        // right frame and no tint. Two frames drawn over each other would fail.
        const char* frame = armed ? "game_explode_button.png" : "game_explode_button_inactive.png";
        return picturesOf(*button) == decltype(picturesOf(*button)){{engine::frameCache::get(frame), engine::kWhite}};
    };
    EXPECT_FALSE(button->isEnabled()) << "at the start";
    EXPECT_TRUE(showsArmed(false)) << "at the start";
    game.tap(worldToScreen(kLeftPost));
    EXPECT_TRUE(button->isEnabled()) << "a bomb placed";
    EXPECT_TRUE(showsArmed(true)) << "a bomb placed";
    // Letting a bomb go over the open sky takes it off the building, and the button must go dark
    // with it.
    game.drag(worldToScreen(kLeftPost), worldToScreen(kSky), 60);
    EXPECT_FALSE(button->isEnabled()) << "the bomb taken back";
    EXPECT_TRUE(showsArmed(false)) << "the bomb taken back";
    game.tap(worldToScreen(kLeftPost));
    game.tap("explodeButton");
    // Checked before the bomb has gone off: the button goes dark on the press, so a second press
    // can't set the same bomb off.
    EXPECT_FALSE(button->isEnabled()) << "the bomb on its way";
    EXPECT_TRUE(showsArmed(false)) << "the bomb on its way";
    game.wait(1);
    EXPECT_EQ(stateValue("level.placed"), "0");
    EXPECT_FALSE(button->isEnabled()) << "the bomb gone off";
    EXPECT_TRUE(showsArmed(false)) << "the bomb gone off";
}

TEST_F(LevelScene, TheStarsStayOverThePauseWindowAndItsQuitQuestion) {
    start();
    game.tap("pauseButton");
    const auto* pause = playtest::findVisible<PauseLayer>();
    ASSERT_TRUE(pause);
    // The order from back to front is menu, pause window, stars. It is checked again after the
    // quit question has opened, since a new window could change it.
    const ConditionsLayer* stars = playtest::runningLevel()->getConditionsLayer();
    EXPECT_GT(stars->getZOrder(), pause->getZOrder());
    EXPECT_GT(pause->getZOrder(), playtest::runningLevel()->getGameMenu()->getZOrder());
    game.tap("back");
    await("window", "QuitWindowLayer");
    EXPECT_GT(stars->getZOrder(), pause->getZOrder());
    EXPECT_TRUE(stars->isVisible());
}

TEST_F(LevelScene, ABombIsHeldUnderTheLensDraggedFromTheStripMovedAndGivenBack) {
    start();
    // The finger is put down and held by hand, because the lens must be seen before the finger is
    // lifted.
    Director::instance().touchDown(0, worldToScreen(kLeftPost));
    game.wait(1);
    EXPECT_TRUE(playtest::findVisible<Lens>());
    Director::instance().touchUp(0, worldToScreen(kLeftPost));
    game.wait(0.5f);
    EXPECT_FALSE(playtest::findVisible<Lens>());
    // Lifting the finger over the post leaves the bomb there, and the stock falls from 2 to 1.
    EXPECT_EQ(stock(), 1);

    game.drag(playtest::centerOf(*playtest::findNode("selectedBombMenu#1")), worldToScreen(kRightPost), 30);
    EXPECT_EQ(stateValue("level.placed"), "2");
    EXPECT_FALSE(playtest::findVisible<Lens>());  // let go where the finger was lifted
    EXPECT_EQ(stock(), 0);

    // The beam across the top of the two posts. Moving a bomb there keeps the number placed at 2,
    // while dropping it in the sky gives it back to the stock.
    const Vec2 lintel{0, 2.2f};
    game.drag(worldToScreen(kRightPost), worldToScreen(lintel), 60);
    EXPECT_EQ(stateValue("level.placed"), "2");
    game.drag(worldToScreen(lintel), worldToScreen(kSky), 60);
    EXPECT_EQ(stateValue("level.placed"), "1");
    EXPECT_EQ(stock(), 1);
}

TEST_F(LevelScene, ABombDraggedOutOfTheStripFollowsTheFingerAndStaysWhereItIsLetGo) {
    start();
    // With no bomb in the world this gives a point far off the screen, so the distance checks fail
    // instead of reading an empty list.
    const auto bombOnScreen = [] {
        const auto& bombs = playtest::runningLevel()->getGameWorldLayer()->getBombsArray();
        return bombs.empty()
                   ? Vec2{-1000, -1000}
                   : playtest::runningLevel()->getGameWorldLayer()->convertToWorldSpace(bombs.back()->getPosition());
    };
    const float viewBefore = worldToScreen({}).x;
    const Vec2 button = playtest::centerOf(*playtest::findNode("selectedBombMenu#1"));
    const Vec2 sky = worldToScreen(kSky);
    // The touch is driven move by move, so that the bomb's place can be compared with the finger's
    // after each frame.
    Director::instance().touchDown(0, button);
    game.stepFrames(2);
    // Out of the strip, across the open sky, and onto a post.
    for (int step = 1; step <= 20; ++step) {
        // Twenty equal steps from the button to the sky.
        const Vec2 finger = button + (sky - button) * (static_cast<float>(step) / 20);
        Director::instance().touchMove(0, finger);
        game.stepFrames(1);
        // Over a beam it snaps onto it, within the finger's reach.
        if (step > 10) {
            // Checked in the second half of the way. The 40 pixels leave room for the snap.
            EXPECT_LT((bombOnScreen() - finger).length(), 40) << "step " << step;
        }
    }
    // Over the open sky there is nothing to snap to, so the bomb sits within a pixel of the
    // finger.
    EXPECT_LT((bombOnScreen() - sky).length(), 1);
    const Vec2 post = worldToScreen(kRightPost);
    for (int step = 1; step <= 10; ++step) {
        Director::instance().touchMove(0, sky + (post - sky) * (static_cast<float>(step) / 10));
        game.stepFrames(1);
    }
    EXPECT_LT((bombOnScreen() - post).length(), 20);
    Director::instance().touchUp(0, post);
    game.wait(0.5f);
    EXPECT_EQ(stateValue("level.placed"), "1");
    // Lifting the finger must not shift the bomb.
    EXPECT_LT((bombOnScreen() - post).length(), 20);
    // The drag moved the bomb alone: the view stands exactly where it was.
    EXPECT_EQ(worldToScreen({}).x, viewBefore);
}

TEST_F(LevelScene, TheStripShowsTheStockAndMarksTheKindInHand) {
    level.condition = eAdditionalConditionTypes::MiserDefault;
    start();
    // Takes the kind in hand, the two counts and a name for the moment. The ASSERT inside leaves
    // this lambda only, and the test goes on.
    const auto expectStrip = [](eBombTypes current, int defaults, int powerful, const char* story) {
        // A stocked kind shows its number and is enabled above 0. The super bomb isn't in this
        // level's stock, shows "+" and can still be pressed.
        const struct {
            eBombTypes kind;
            std::string count;
            bool enabled;
        } buttons[] = {{eBombTypes::Default, std::to_string(defaults), defaults > 0},
                       {eBombTypes::Powerful, std::to_string(powerful), powerful > 0},
                       {eBombTypes::Super, "+", true}};
        for (const auto& [kind, count, enabled] : buttons) {
            auto* item =
                dynamic_cast<MenuBatchItem*>(playtest::findNode(engine::format("selectedBombMenu#%d", toInt(kind))));
            ASSERT_TRUE(item) << story << ": kind " << toInt(kind);
            EXPECT_EQ(item->getChildByTag<engine::Label>(0)->getString(), count) << story << ": kind " << toInt(kind);
            EXPECT_EQ(item->isEnabled(), enabled) << story << ": kind " << toInt(kind);
            // The kind in hand is drawn fully opaque, the others at 200.
            EXPECT_EQ(item->getOpacity(), kind == current ? 255 : 200) << story << ": kind " << toInt(kind);
        }
        // A kind that the level doesn't stock has no button at all.
        EXPECT_FALSE(playtest::findNode(engine::format("selectedBombMenu#%d", toInt(eBombTypes::Fire)))) << story;
    };

    // The default bomb would cost the second star, so the powerful one comes first.
    expectStrip(eBombTypes::Powerful, 2, 1, "at the start");
    game.tap(worldToScreen(kLeftPost));
    expectStrip(eBombTypes::Powerful, 2, 0, "the powerful bomb placed");
    // This tap puts no default bomb down, as their count stays 2. It changes the kind in hand,
    // because the powerful bomb has run out.
    game.tap(worldToScreen(kRightPost));
    expectStrip(eBombTypes::Default, 2, 0, "only the forbidden kind left");

    // The button of a kind that has run out lets a finger through to the view.
    const float before = worldToScreen({}).x;
    const Vec2 empty = playtest::centerOf(*playtest::findNode("selectedBombMenu#2"));
    // The view follows the finger to the right, although the drag began on a button.
    game.drag(empty, empty + Vec2{300, 0});
    EXPECT_GT(worldToScreen({}).x, before);

    // Choosing a kind clicks; a button that can't be pressed stays silent.
    for (const auto& [kind, sounds] : {std::pair{eBombTypes::Powerful, std::vector<std::string>{}},
                                       {eBombTypes::Default, {"inventory_change_bomb.mp3"}}}) {
        // Forgotten before each tap, so that the list holds the sounds of this tap alone. The
        // powerful bomb has run out, hence its empty list.
        game.forgetSounds();
        game.tap(playtest::centerOf(*playtest::findNode(engine::format("selectedBombMenu#%d", toInt(kind)))));
        EXPECT_EQ(effectNames(), sounds) << toInt(kind);
    }
}

TEST_F(LevelScene, ABonusIsSpentWhenUsedAndTheShieldServesOnlyGirls) {
    using enum eBonusTypes;
    // Looks the button up anew at each call, because the test goes through two levels and each has
    // its own menu.
    const auto button = [](eBonusTypes bonus) {
        return dynamic_cast<MenuBatchItem*>(playtest::findNode(engine::format("chooseBonus#%d", toInt(bonus))));
    };
    // The sketch keeps what was put into it: level 5 is written with the girl alone, level 6 with
    // the girl and the man. One man is thus enough to disable the shield.
    level.stand("interactive_girl", LevelSketch::kPersonHeight, -6);
    writeLevel(kLevel);
    level.stand("interactive_man", LevelSketch::kPersonHeight, 6);
    writeLevel(kLevel + 1);
    launch();
    // Given after the launch and before a level starts, two of each, so that one is left after
    // use.
    for (const eBonusTypes bonus : {Shield, Earthquake, BombUpgrade}) player().setBonusTypeCount(bonus, 2);

    enter(kLevel + 1);
    EXPECT_FALSE(button(Shield)->isEnabled()) << "a man's level";
    // A finger on the disabled button stays there, and doesn't drag the view.
    const float before = worldToScreen({}).x;
    const Vec2 shield = playtest::centerOf(*button(Shield));
    game.drag(shield, shield + Vec2{300, 0});
    // Unlike the button of a bomb that has run out, this one keeps the drag to itself.
    EXPECT_EQ(worldToScreen({}).x, before);
    GameDirector::sharedDirector()->backToMap();
    await("scene", "map");

    enter(kLevel);
    // Each bonus plays the click of the strip and its own effect, in either order. The names are
    // the spellings of the sound files.
    const std::map<eBonusTypes, std::vector<std::string>> sounds{
        {Shield, {"inventory_change_bomb.mp3", "Gameplay_reporter_shield.mp3"}},
        {Earthquake, {"inventory_change_bomb.mp3", "bonuse_use_earthquake.mp3"}},
        {BombUpgrade, {"inventory_change_bomb.mp3", "bonuse_use_bomb_uprgade.mp3"}}};
    for (const eBonusTypes bonus : {Shield, Earthquake, BombUpgrade}) {
        ASSERT_TRUE(button(bonus)->isEnabled()) << toInt(bonus);
        game.forgetSounds();
        game.tap(engine::format("chooseBonus#%d", toInt(bonus)));
        game.stepFrames(1);
        EXPECT_THAT(effectNames(), testing::UnorderedElementsAreArray(sounds.at(bonus))) << toInt(bonus);
        // The largest vertical shift of the view within 60 frames. More than 5 counts as a shake,
        // and only the earthquake may cause one.
        float shake = 0;
        for (int frame = 0; frame < 60; ++frame, game.stepFrames(1))
            shake = std::max(shake, std::abs(view().getPosition().y));
        EXPECT_EQ(shake > 5, bonus == Earthquake) << toInt(bonus);
        EXPECT_EQ(player().getBonusTypeCount(bonus), 1) << toInt(bonus);
        EXPECT_EQ(button(bonus)->getChildByTag<engine::Label>(0)->getString(), "1") << toInt(bonus);
        // The earthquake may shake the building again; the others have done their work.
        EXPECT_EQ(button(bonus)->isEnabled(), bonus == Earthquake) << toInt(bonus);
    }
}

TEST_F(LevelScene, BoughtSuperBombsAreTakenInHand) {
    start();
    auto* button = dynamic_cast<MenuBatchItem*>(playtest::findNode("selectedBombMenu#8"));
    ASSERT_TRUE(button);
    // The player has no super bomb yet, so the tap buys a pack of 5. The button must then show the
    // 5 and be fully opaque, the mark of the kind in hand.
    game.tap("selectedBombMenu#8");
    await("alert", "none");
    game.wait(2);
    EXPECT_EQ(player().getBonusTypeCount(eBonusTypes::SuperBomb), 5);
    EXPECT_EQ(button->getChildByTag<engine::Label>(0)->getString(), "5");
    EXPECT_EQ(button->getOpacity(), 255);
}

TEST_F(LevelScene, TheFinishButtonArrivesTwoSecondsAfterItIsOffered) {
    start();
    GameMenuLayer* menu = playtest::runningLevel()->getGameMenu();
    menu->setFinishLevelButtonActive(true);
    game.wait(1.9f);
    EXPECT_FALSE(playtest::findNode("finishLevelButton"));
    // The second call comes 1.9 seconds into the delay. If it started the delay again, the button
    // would still be missing 0.2 seconds later.
    menu->setFinishLevelButtonActive(true);  // no new start
    game.wait(0.2f);
    EXPECT_TRUE(playtest::findNode("finishLevelButton"));
    menu->setFinishLevelButtonActive(false);
    // Taking the offer back has no delay: one frame is enough.
    game.stepFrames(1);
    EXPECT_FALSE(playtest::findNode("finishLevelButton"));
}

TEST_F(LevelScene, ATutorialLevelLendsItsBonusesAndNeverSellsOne) {
    launch();
    game.startTutorial(9);
    game.wait(3);
    const std::string shield = engine::format("chooseBonus#%d", toInt(eBonusTypes::Shield));
    // The button shows the one shield lent by the lesson, not what the player owns.
    EXPECT_EQ(playtest::findNode(shield)->getChildByTag<engine::Label>(0)->getString(), "1");
    game.tap(shield);
    game.wait(1);
    EXPECT_EQ(stateValue("alert"), "none");
    EXPECT_EQ(stateValue("tutorial"), "none");
    // The player's own count is still -1, as for a player who never had this bonus, and the log
    // holds no use of one.
    EXPECT_EQ(player().getBonusTypeCount(eBonusTypes::Shield), -1);
    EXPECT_EQ(log.count("Bonuse_Use"), 0);
}

TEST_F(LevelScene, ALessonWhoseOnlyBombCostsAStarOpensWithNoneInHand) {
    launch();
    game.startTutorial(TutorialTables::numberOf(eTutorialsKeys::EarthquakeBonus));
    game.wait(3);
    GameWorldLayer* world = playtest::runningLevel()->getGameWorldLayer();
    // The test makes sense only for this condition, so it stops here if the lesson should ever get
    // another.
    ASSERT_EQ(playtest::runningLevel()->getLevelController()->getLevelParameters().additionalCondition,
              eAdditionalConditionTypes::MiserDefault);
    // The lesson's bomb is the forbidden one, so the level doesn't choose it for the player.
    EXPECT_EQ(world->getCurrentBombType(), eBombTypes::None);

    game.tap(engine::format("chooseBonus#%d", toInt(eBonusTypes::Earthquake)));
    game.wait(3);
    // Read after the earthquake, because the shaking may have moved the beam.
    const b2Vec2 beam = world->getBeamsArray().at(0)->getBody()->GetPosition();
    game.tap(worldToScreen({beam.x, beam.y}));
    EXPECT_EQ(stateValue("level.placed"), "0") << "a tap on a beam puts down no forbidden bomb";
    // Pressing the bomb's button is the player's own choice, so the next tap on the same beam does
    // place it.
    game.tap(engine::format("selectedBombMenu#%d", toInt(eBombTypes::Default)));
    game.tap(worldToScreen({beam.x, beam.y}));
    EXPECT_EQ(stateValue("level.placed"), "1") << "only its own button hands it over";
}

/// The super bomb's glow turns behind its button a little right of the middle, at 1.02 of its half width from its
/// left edge, and at 1.2 times its size. The button is measured at rest, as it stood when the glow came, for it pulses.
void expectSuperBombGlow() {
    // The button and the glow have different parents, so both are converted to screen points
    // before they are compared.
    const engine::Node* button = playtest::runningLevel()->getGameMenu()->getNodeOfBombItem(eBombTypes::Super);
    const engine::Node* back = playtest::findNode("bombsInventoryBack");
    ASSERT_TRUE(button && back);
    std::vector<const engine::Sprite*> glows;
    // The glow lies in the strip's background rather than in the button, and is found by its
    // frame.
    for (const engine::Sprite* sprite : back->getChildrenOfType<engine::Sprite>())
        if (sprite->getFrame() == engine::frameCache::get("bonus_glow.png")) glows.push_back(sprite);
    ASSERT_EQ(glows.size(), 1u);
    const engine::Size size = button->getContentSize();
    // At rest the button is scaled to the height of its menu. The button's current scale would be
    // caught somewhere in its pulse and give a different place each time.
    const float scale = playtest::findNode("bombsInventoryMenu")->getContentSize().height / size.height;
    const Vec2 anchor = button->getAnchorPoint();
    // The position marks the anchor point, so the corner lies the anchor's share of the scaled
    // size to the left of it and below it.
    const Vec2 leftBottom = button->getPosition() - Vec2{anchor.x * size.width, anchor.y * size.height} * scale;
    const engine::Node* strip = button->getParent();
    const Vec2 from = strip->convertToWorldSpace(leftBottom);
    const Vec2 across = strip->convertToWorldSpace(leftBottom + Vec2{size.width, size.height} * scale) - from;
    const Vec2 glow = back->convertToWorldSpace(glows[0]->getPosition());
    // For a button 100 pixels wide on the screen, the glow's middle is 51 pixels from the left
    // edge.
    EXPECT_NEAR(glow.x, from.x + 1.02f * across.x / 2, 0.05f);
    EXPECT_NEAR(glow.y, from.y + across.y / 2, 0.05f);
    EXPECT_EQ(glows[0]->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(glows[0]->getScale(), 1.2f * scale);
}

TEST_F(LevelScene, EveryRestartCountsAsALossAndAnEvenCountMakesTheBonusesGlow) {
    start();
    // With unlimited energy a restart needs neither energy nor a question, so one tap is enough.
    progress().setUnlimitedEnergy(true);
    player().setBonusTypeCount(eBonusTypes::Shield, 1);
    // A glow is a plain sprite among the direct children of the bonus strip. A strip that isn't on
    // the screen counts as not glowing.
    const auto glows = [] {
        const auto* back = playtest::findNode("bonusInventoryBack");
        return back && std::ranges::any_of(back->getChildren(), [](const auto& child) {
                   return dynamic_cast<const engine::Sprite*>(child.get()) != nullptr;
               });
    };
    EXPECT_FALSE(glows());
    for (int losses = 1; losses <= 3; ++losses) {
        const GameWorld* before = playtest::runningLevel();
        game.tap("restartButton");
        // The new level is recognised by its address. The test stops if it doesn't come, since the
        // checks below would read the old one.
        ASSERT_TRUE(game.waitUntil([&] { return playtest::runningLevel() && playtest::runningLevel() != before; }));
        game.stepFrames(2);
        EXPECT_EQ(progress().getLoseCounter(), losses);
        // Of the counts 1, 2 and 3 only the even one may glow. The super bomb's glow is measured
        // in the same round.
        EXPECT_EQ(glows(), losses == 2) << losses << " losses";
        if (losses == 2) expectSuperBombGlow();
        // The third loss in a row also opens an offer, which has to arrive before the loop ends.
        if (losses == 3) await("window", "BundleSalesPackWindowLayer");
        game.wait(3);
    }
}

TEST_F(LevelScene, ATallLevelIsShrunkToFitAndAWideOneGetsRoomUpToThreeScreenHeights) {
    const engine::Size screen = Director::instance().getWinSize();
    const float base = PlatformParams::sharedInstance()->getPTM_base();
    // The height of the screen in world units at the unshrunk scale.
    const float unitsHigh = screen.height / base;
    // A level keeps the base scale while 1.15 times its height fits the screen. One as tall as the
    // screen is shrunk to 1 / 1.15, about 0.87 of the base. The world is 1.7 times as wide as the
    // level, but at least 2 and at most 3 screen heights. The third case comes to the screen's
    // width plus 1.7 units.
    const struct {
        b2Vec2 level;
        float ratio, width;
    } cases[] = {
        {{4, unitsHigh / 1.15f - 0.1f}, base, 2 * screen.height},
        {{4, unitsHigh}, screen.height / (unitsHigh * 1.15f), 2 * screen.height},
        {{screen.width / base / 1.7f + 1, 1}, base, (screen.width / base / 1.7f + 1) * 1.7f * base},
        {{100, 1}, base, 3 * screen.height},
    };
    for (const auto& [level, ratio, width] : cases) {
        // This call also sets the scale for the whole game, so it must come before the scale is
        // read in the next line.
        const engine::Size world = GameWorld::gameWorldSizeFromLevelSizeWithPTMCorrecting(level);
        EXPECT_NEAR(PlatformParams::PTM_Ratio_Current(), ratio, 0.01f) << level.x << " x " << level.y;
        EXPECT_NEAR(world.width, width, 0.1f) << level.x << " x " << level.y;
        EXPECT_EQ(world.height, screen.height);
    }
}

TEST_F(LevelScene, ATouchDuringTheOpeningRunStopsTheCameraWhereItIs) {
    writeLevel(kLevel);
    launch();
    progress().applyLevelProgress(kChapter, kLevel, 0, 0);
    game.startLevel(kChapter, kLevel);
    game.wait(2.5f);  // sweeping to the left
    const Vec2 sky = worldToScreen(kSky);
    // The tap falls on open sky, so it places no bomb and does nothing but stop the run. The
    // position is taken right after it and must be exactly the same 3 seconds later.
    game.tap(sky);
    const float stopped = worldToScreen({}).x;
    game.wait(3);
    EXPECT_EQ(worldToScreen({}).x, stopped);
}

TEST_F(LevelScene, TheBlastShakesTheViewAndLetsItSettleBack) {
    start();
    blowBothPosts();
    float widest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        game.stepFrames(1);
        // The largest vertical shift during the first second. By the end of that second the view
        // must be back at exactly 0.
        widest = std::max(widest, std::abs(view().getPosition().y));
    }
    EXPECT_GT(widest, 5);
    EXPECT_EQ(view().getPosition().y, 0);
}

TEST_F(LevelScene, TheEarthquakeShakesTheViewBeforeItsFirstStepMovesIt) {
    writeLevel(kLevel);
    launch();
    player().setBonusTypeCount(eBonusTypes::Earthquake, 1);
    enter(kLevel);
    // Declared before the subscription that refers to it, so it outlives the callback.
    bool stepped = false;
    // The subscription lasts as long as this object, so it has to stay in a named variable until
    // the end of the test.
    const engine::Subscription steps(notifications::kEarthquakeBonusScroll, nullptr,
                                     [&](const engine::Dictionary&) { stepped = true; });
    const Vec2 button =
        playtest::centerOf(*playtest::findNode(engine::format("chooseBonus#%d", toInt(eBonusTypes::Earthquake))));
    // Pressed and lifted by hand, so that no frame passes unseen between the release and the loop
    // below.
    Director::instance().touchDown(0, button);
    game.stepFrames(2);
    Director::instance().touchUp(0, button);
    // The bonus must have been spent by now, or there would be no earthquake to watch.
    ASSERT_EQ(player().getBonusTypeCount(eBonusTypes::Earthquake), 0);

    float shake = 0;
    for (int frame = 0; frame < 30; ++frame) {
        game.stepFrames(1);
        // Leaves before measuring, so the frame in which the first step comes doesn't count
        // towards the shake.
        if (stepped) break;
        shake = std::max(shake, std::abs(view().getPosition().y));
    }
    EXPECT_TRUE(stepped);
    // The shake is asked for in world units and converted to pixels, so it holds at any scale of
    // the level.
    EXPECT_GT(shake, 0.15f * PlatformParams::PTM_Ratio_Current());
}

TEST_F(LevelScene, ABonusLessonLendsItsBonusAtEveryStartUntilItIsLearnt) {
    launch();
    EXPECT_EQ(player().getBonusTypeCount(eBonusTypes::Shield), -1);
    // The first round starts the level, the second restarts it with the lesson still unlearnt.
    // Each start lends one more shield, so the player has 1 and then 2.
    for (const int count : {1, 2}) {
        count == 1 ? game.startLevel(0, 14) : GameDirector::sharedDirector()->restartCurrentLevel();
        await("tutorial", "NewBombTutorialLayer");
        EXPECT_EQ(player().getBonusTypeCount(eBonusTypes::Shield), count);
    }
    game.wait(3);
    // Pressing the button uses one shield and completes the lesson.
    game.tap(engine::format("chooseBonus#%d", toInt(eBonusTypes::Shield)));
    EXPECT_EQ(player().getBonusTypeCount(eBonusTypes::Shield), 1);
    GameDirector::sharedDirector()->restartCurrentLevel();
    await("level.finished", "false");
    game.wait(3);
    EXPECT_EQ(stateValue("tutorial"), "none");
    // The lesson doesn't come back, and nothing more is lent: the one left over is still there.
    EXPECT_EQ(player().getBonusTypeCount(eBonusTypes::Shield), 1);
}

TEST_F(LevelScene, OneFingerPansAndTwoZoom) {
    start();
    const float before = worldToScreen({}).x;
    // The finger goes 300 pixels to the left and the world follows it.
    game.drag({1000, 500}, {700, 500});
    EXPECT_LT(worldToScreen({}).x, before);

    const float scale = view().getContentScale();
    Director::instance().touchDown(0, {560, 500});
    Director::instance().touchDown(1, {720, 500});
    // The fingers start 160 pixels apart and end at 640 - 150 and 640 + 150, which is 300 apart.
    // That is 1.875 times as far, so a zoom of 1.2 is well within reach.
    for (float spread = 90; spread < 160; spread += 10) {
        Director::instance().touchMove(0, {640 - spread, 500});
        Director::instance().touchMove(1, {640 + spread, 500});
        game.stepFrames(1);
    }
    EXPECT_GT(view().getContentScale(), 1.2f * scale);
    // None of these touches may have been taken for a tap that places a bomb.
    EXPECT_EQ(stock(), 2);
}

TEST_F(LevelScene, ABriefPinchOnABeamPlacesNothing) {
    start();
    // The first finger comes down on a post, where a single touch would place a bomb. The second
    // finger turns it into a pinch, even though both are lifted after one frame.
    Director::instance().touchDown(0, worldToScreen(kLeftPost));
    Director::instance().touchDown(1, worldToScreen(kSky));
    game.stepFrames(1);
    Director::instance().touchUp(0, worldToScreen(kLeftPost));
    Director::instance().touchUp(1, worldToScreen(kSky));
    EXPECT_EQ(stock(), 2);
}

TEST_F(LevelScene, AnEmptyBonusIsBoughtInTheLevelOnlyWhenTheStoreAgrees) {
    using enum desktop::StandInStore::Answer;
    start();
    // The order matters: the purchase comes last, because the 5 bonuses it brings would spoil the
    // check for -1 after the other two answers.
    for (const auto answer : {Cancel, Fail, Purchase}) {
        game.store().setAnswer(answer);
        game.tap(engine::format("chooseBonus#%d", toInt(eBonusTypes::Earthquake)));
        game.wait(4);
        // Read from the saved progress, so that a purchase which isn't stored fails.
        EXPECT_EQ(savedProgress().getPlayerParameters()->getBonusTypeCount(eBonusTypes::Earthquake),
                  answer == Purchase ? 5 : -1);
        if (answer == Cancel) {
            EXPECT_EQ(stateValue("alert"), "The purchase was cancelled.");
        }
        if (answer == Fail) {
            EXPECT_EQ(stateValue("alert"), "The store can't be reached. Please try again later.");
        }
        // One message, however many parts of the game know of the failure.
        if (stateValue("alert") != "none") game.tap("okAction");
        // A second message would come up in these frames, and the next line would find it.
        game.stepFrames(2);
        EXPECT_EQ(stateValue("alert"), "none");
    }
}

TEST_F(LevelScene, WithNoStoreAPurchaseEndsInAMessage) {
    // Removed before the game is launched, so the game starts up without a store.
    engine::host().plugins.erase("IAPPlugin");
    start();
    game.tap(engine::format("chooseBonus#%d", toInt(eBonusTypes::Earthquake)));
    await("alert", "Purchases are switched off on this device.");
    game.tap("okAction");
    // With the message closed, the level must take touches again: the tap places a bomb and 1 is
    // left.
    game.tap(worldToScreen(kLeftPost));
    EXPECT_EQ(stock(), 1);
}

/// A store that can't reach its server and leaves the telling to the game.
class UnreachableStore : public engine::PurchasePlugin {
public:
    void configure(const engine::TextMap&) override {}
    // Keeps a plain pointer and doesn't own the listener, which has to live as long as the store
    // can be called.
    void setListener(engine::PurchaseListener* listener) override { listener_ = listener; }
    void pay(const engine::TextMap&) override {}
    void restore() override {}
    bool callBool(std::string_view name) override {
        // The failure is reported from within the call itself, so setListener() must have come
        // before. Of the questions asked by name, just "canMakePayments" is answered with yes,
        // which lets the game try at all.
        if (name == "requestProducts") listener_->onProductsReceived(false);
        return name == "canMakePayments";
    }
    std::string callString(std::string_view, int) override { return {}; }

private:
    engine::PurchaseListener* listener_ = nullptr;
};

TEST_F(LevelScene, AStoreThatCannotBeReachedIsToldOfOnce) {
    // Takes the place of the usual store before the launch in start().
    engine::host().plugins["IAPPlugin"] = std::make_shared<UnreachableStore>();
    start();
    game.tap(engine::format("chooseBonus#%d", toInt(eBonusTypes::Earthquake)));
    await("alert", "The store can't be reached. Please try again later.");
    game.tap("okAction");
    // Checked right after the only tap: a second message waiting behind the first would show here.
    EXPECT_EQ(stateValue("alert"), "none");
    EXPECT_EQ(player().getBonusTypeCount(eBonusTypes::Earthquake), -1);
}

TEST_F(LevelScene, TheNextTutorialLevelIsTheFirstNotWonFromTheCurrentOn) {
    using enum eTutorialsKeys;
    launch();
    // Each row gives the lesson being played, the lessons newly won and the one that must start
    // next; None means that nothing starts.
    const struct {
        eTutorialsKeys current;
        std::vector<eTutorialsKeys> won;
        eTutorialsKeys next;
    } cases[] = {
        {BombUpgradeBonus, {}, FirstLevel},
        {ShrapnelBomb, {ShrapnelBomb, FireBomb}, VacuumBomb},
        {LaserBomb, {}, LaserBomb},
        {ShieldBonus, {ShieldBonus, EarthquakeBonus, BombUpgradeBonus}, None},
    };
    for (const auto& [current, won, next] : cases) {
        progress().setCurrentPlayingTutorialKey(current);
        // These flags aren't reset between the rows, so a later row also has the wins of the
        // earlier ones.
        for (const eTutorialsKeys key : won) player().setTutorialSpecialLevelsCompletedFlag(key);
        EXPECT_EQ(GameDirector::sharedDirector()->startNextTutorialLevel(), next != None) << toInt(current);
        if (next != None) {
            EXPECT_EQ(progress().currentPlayingTutorialKey, next) << toInt(current);
        }
        // Leaves the lesson again, so that the next row starts from the map.
        GameDirector::sharedDirector()->backToMap();
        game.wait(1);
    }
}

TEST_F(LevelScene, ALevelStartedForEnergyIsPaidForAndLeavingItForgetsTheLosses) {
    writeLevel(kLevel);
    writeLevel(kLevel + 1);
    launch();
    progress().applyLevelProgress(kChapter, kLevel + 1, 0, 0);
    // Set before the level is entered, because the loop checks that starting a level clears it.
    progress().setLastLevelCompletedFlag(true);
    enter(kLevel);  // from the map, for nothing
    // Level 5 is already running in the first round and was free. Level 6 is then started from the
    // map for 1 energy, which leaves 20 and then 19.
    for (const auto& [number, energy, paid] : {std::tuple{kLevel, 0, false}, {kLevel + 1, 1, true}}) {
        if (number != kLevel) {
            progress().setLastLevelCompletedFlag(true);
            GameDirector::sharedDirector()->startLevelNumberedForEnergy(kChapter, number, energy);
            await("scene", "level");
        }
        EXPECT_EQ(player().getEnergy(), 20 - energy) << number;
        EXPECT_EQ(progress().getSpendEnergyFlagForLevel(kChapter, number), paid) << number;
        EXPECT_FALSE(progress().getLastLevelCompletedFlag()) << number;

        // A count that can't be there by chance, so the 0 below shows that going back to the map
        // has cleared it.
        progress().setLoseCounter(3);
        GameDirector::sharedDirector()->backToMap();
        await("scene", "map");
        EXPECT_EQ(progress().getLoseCounter(), 0) << number;
    }
}

TEST_F(LevelScene, ALevelThatCannotBeReadCostsNothing) {
    // A property list that breaks off after its opening tags and can't be read.
    overlay.write(GameProgress::getFilePathOfLevel(0, 7), "<plist><dict>");
    launch();
    // The energy must be taken after the level has been read, not before: the game stays in the
    // menu and the player keeps the full 20.
    GameDirector::sharedDirector()->startLevelNumberedForEnergy(0, 7, 1);
    game.wait(1);
    EXPECT_EQ(stateValue("scene"), "menu");
    EXPECT_EQ(player().getEnergy(), 20);
    // Moves the errors out of the log and leaves it empty, as this one was expected. It has to
    // name the file that couldn't be read.
    EXPECT_THAT(std::exchange(log.errors, {}), testing::ElementsAre(testing::HasSubstr("level_7.plist")));
}

TEST_F(LevelScene, TheFirstLevelGuidesFromTheBeamToTheButton) {
    launch();
    game.tap("startGame");
    await("tutorial", "PlaceBombTutorialLayer");
    // While the lesson points at its beam, the pause button must not react.
    game.tap("pauseButton");
    EXPECT_EQ(stateValue("level.paused"), "false");

    // The place is taken from the beam itself, so the test follows the level file if the beam is
    // moved there.
    const b2Vec2 beam =
        playtest::runningLevel()->getGameWorldLayer()->findBeamWithName("wood_beam_1x14")->getBody()->GetPosition();
    game.tap(worldToScreen({beam.x, beam.y}));
    await("tutorial", "ExplodeBombTutorialLayer");
    game.tap("explodeButton");
    // The lesson ends on the press, with no wait in between.
    EXPECT_EQ(stateValue("tutorial"), "none");
}

TEST_F(LevelScene, TheFirstLevelKeepsPauseAndRestartOffAndALossStillLeadsOn) {
    launch();
    game.tap("startGame");
    await("tutorial", "PlaceBombTutorialLayer");
    // Two bombs that only take off a corner of the roof and a floor under it.
    game.tap(worldToScreen({0.72f, 5.08f}));
    // The lesson goes on to its second step with a bomb placed away from the beam it points at.
    await("tutorial", "ExplodeBombTutorialLayer");
    game.tap("explodeButton");
    game.wait(1);
    // The guide is gone by now, so it isn't the lesson that keeps these two buttons from working.
    for (const char* button : {"pauseButton", "restartButton"}) {
        game.tap(button);
        EXPECT_EQ(stateValue("level.paused"), "false") << button;
        EXPECT_EQ(stateValue("window"), "none") << button;
    }

    // Lets the parts of the first blast come to rest before the next tap is aimed.
    game.wait(4);
    game.tap(worldToScreen({0, 4.22f}));
    game.tap("explodeButton");
    await("window", "WinLoseWindowLayer");
    EXPECT_EQ(progress().getStarsCountOfLevel(0, 1), 0);
    // The restart is allowed again from the result window, after the usual question, and the first
    // lesson begins anew.
    game.tap("restart");
    await("window", "ContractWindowLayer");
    game.tap("okButton");
    await("tutorial", "PlaceBombTutorialLayer");
    EXPECT_EQ(stateValue("level.finished"), "false");
}

TEST_F(LevelScene, TheFirstLevelKeepsPauseAndRestartOffEvenWithoutItsGuide) {
    // Puts the one-storey sketch in place of the first level. It opens without the lesson, which
    // leaves the level's own rule for the buttons to be checked.
    overlay.write(GameProgress::getFilePathOfLevel(0, 1), engine::printPropertyList(level.file()));
    launch();
    game.startLevel(0, 1);
    game.wait(1);
    EXPECT_EQ(stateValue("tutorial"), "none");
    // Takes the hint away, so that it can't be what blocks the buttons below.
    engine::postNotification(notifications::kHintShouldBeRemoved);  // the star panel's first hint
    game.stepFrames(2);
    for (const char* button : {"pauseButton", "restartButton"}) {
        game.tap(button);
        EXPECT_EQ(stateValue("level.paused"), "false") << button;
        EXPECT_EQ(stateValue("window"), "none") << button;
    }
}

TEST_F(LevelScene, ALessonBlocksAllButItsTargetAndANewBombIsTaughtOnce) {
    launch();
    struct Lesson {
        // The level to start, the lesson's layer as the state names it, and the one node that ends
        // the lesson.
        int level;
        const char* overlay;
        const char* target;
    };
    for (const Lesson lesson : {Lesson{2, "ShowHintTutorialLayer", "starsBatchNode#21"},
                                Lesson{3, "NewBombTutorialLayer", "selectedBombMenu#2"}}) {
        game.startLevel(0, lesson.level);
        await("tutorial", lesson.overlay);
        game.wait(3);
        // A tap beside the target and the back key must both have no effect while the lesson is
        // open.
        game.tap("restartButton");
        game.pressBack();
        EXPECT_EQ(stateValue("window"), "none");
        EXPECT_EQ(stateValue("level.paused"), "false");
        // The target gets through, and the lesson closes at once.
        game.tap(lesson.target);
        EXPECT_EQ(stateValue("tutorial"), "none");
        GameDirector::sharedDirector()->backToMap();
        await("scene", "map");
    }
    // The new bomb was taught in the loop above, so the same level must now open without a lesson.
    game.startLevel(0, 3);
    game.wait(6);
    EXPECT_EQ(stateValue("tutorial"), "none");
}

TEST_F(LevelScene, AtTheEndOfALessonTheBackButtonShowsWhereItLeads) {
    launch();
    game.startTutorial(2);
    await("tutorial", "NewBombTutorialLayer");
    game.tap("selectedBombMenu#2");
    await("tutorial", "PlaceBombTutorialLayer");
    // Offers the finish button directly, so the test doesn't depend on how the building falls. The
    // wait covers the 2 seconds after which the button arrives.
    playtest::runningLevel()->getGameMenu()->setFinishLevelButtonActive(true);
    game.wait(2.1f);
    game.tap("finishLevelButton");
    await("window", "WinLoseWindowLayer");
    const auto* back = dynamic_cast<MenuBatchItem*>(playtest::findNode("back"));
    ASSERT_TRUE(back);
    // The main menu, where every lesson returns, is home.
    EXPECT_EQ(back->getNormalSprite()->getFrame(), engine::frameCache::get("button_home.png"));
    game.tap("back");
    await("scene", "menu");
}

/// The game on a screen of the shape given, in the language given.
class LessonOnScreenShape : public GameTest, public testing::WithParamInterface<std::tuple<engine::Size, const char*>> {
protected:
    // The screen size and the language have to reach the base class, because the game is set up
    // there, before this body runs.
    LessonOnScreenShape()
        : GameTest({.host = {.width = static_cast<int>(std::get<0>(GetParam()).width),
                             .height = static_cast<int>(std::get<0>(GetParam()).height),
                             .language = std::get<1>(GetParam())}}) {}

    /// Points spread over the node's own rectangle, on the screen.
    static std::vector<Vec2> pointsOn(const engine::Node& node) {
        std::vector<Vec2> points;
        const engine::Size size = node.getContentSize();
        // Nine points along the width and three along the height, 27 in all, with the four corners
        // among them. Each is converted on its own, so a scaled or moved node is covered too.
        for (int i = 0; i <= 8; ++i)
            for (int j = 0; j <= 2; ++j) points.push_back(node.convertToWorldSpace(size.at(i / 8.0f, j / 2.0f)));
        return points;
    }
    /// Points along the edges of the body's shapes, on the screen.
    static std::vector<Vec2> outlineOf(const b2Body& body) {
        std::vector<Vec2> points;
        // The fixtures of a body form a linked list. Those that aren't polygons add no points.
        for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            const auto* shape = dynamic_cast<const b2PolygonShape*>(fixture->GetShape());
            if (!shape) continue;
            for (int i = 0; i < shape->m_count; ++i) {
                // The remainder closes the ring: after the last corner comes the first.
                const b2Vec2 from = shape->m_vertices[i], to = shape->m_vertices[(i + 1) % shape->m_count];
                // Eight points for each edge, at 0, 0.125 and so on to 0.875. The end is left out
                // because it is the start of the next edge, so a box gives 32 points.
                for (float share = 0; share < 1; share += 0.125f) {
                    const b2Vec2 point = body.GetWorldPoint(from + share * (to - from));
                    points.push_back(worldToScreen({point.x, point.y}));
                }
            }
        }
        return points;
    }
    /// Neither the lesson's guide nor her words cover what she points at (a layout member, or none), a control of
    /// the level, a person or what must fall; and her words break between words only.
    void expectNothingHidden(const std::string& where, const std::string& target) {
        // Hidden while the first star's bubble is open.
        ASSERT_TRUE(game.waitUntil([] { return playtest::findNode("textBoxNode"); }, 10)) << where;
        game.wait(0.5f);  // the box grows
        // Measured after the wait, when the text box has its full size. The two rectangles are
        // then used for all the checks below.
        const engine::Rect words = screenRect(*playtest::findNode("textBoxNode"));
        const engine::Rect guide = guideRect();
        // She stands on the ground, however wide or narrow the screen.
        EXPECT_NEAR(guide.origin.y, worldToScreen({0, 0}).y, 0.01f * Director::instance().getWinSize().height)
            << where << ", the guide's feet";
        expectWholeWords(where);
        // An empty name stands for a lesson that points at a beam. Beams aren't layout members and
        // are checked by their outlines further down.
        if (!target.empty()) {
            for (const Vec2 point : pointsOn(*playtest::findNode(target)))
                EXPECT_FALSE(words.contains(point) || guide.contains(point))
                    << where << ": " << target << describe(words, guide)
                    << engine::format(" at %.0f, %.0f", point.x, point.y);
        }
        for (const char* control : {"explodeButton", "pauseButton", "restartButton", "starsBatchNode",
                                    "bombsInventoryBack", "bonusInventoryBack"}) {
            const engine::Node* node = playtest::findNode(control);
            // Not every level has every control, so one that isn't there is passed over.
            if (!node) continue;
            const engine::Rect rect = screenRect(*node);
            EXPECT_FALSE(overlap(words, rect)) << where << ": the words over " << control << describe(words, rect);
            EXPECT_FALSE(overlap(guide, rect)) << where << ": the guide over " << control << describe(guide, rect);
        }
        // What must fall, and everyone near it: the building, its bonus boxes and people of every kind.
        const GameWorldLayer& world = *playtest::runningLevel()->getGameWorldLayer();
        std::vector<const Body*> bodies(world.getBeamsArray().begin(), world.getBeamsArray().end());
        // The other bodies are filtered by type, so the check covers bonus boxes, men and girls
        // with or without a shield, and leaves out the rest.
        for (const auto& body : world.getOtherBodiesArray()) {
            const auto* object = dynamic_cast<const ScriptBody*>(body.get());
            using enum eScriptObjectType;
            if (object &&
                std::ranges::count(std::array{BonusBox, Man, Girl, ShieldedGirl}, object->getScriptObjectType()))
                bodies.push_back(object);
        }
        for (const Body* body : bodies) {
            // Outline points are used instead of a rectangle around the body, since the rectangle
            // around a leaning beam holds much empty space where words may well stand.
            const std::vector<Vec2> points = outlineOf(*body->getBody());
            EXPECT_TRUE(std::ranges::none_of(points, [&](Vec2 point) { return words.contains(point); }))
                << where << ": " << body->getSpriteFrameName() << describe(words, bounds(points));
            EXPECT_TRUE(std::ranges::none_of(points, [&](Vec2 point) { return guide.contains(point); }))
                << where << ", the guide: " << body->getSpriteFrameName() << describe(guide, bounds(points));
        }
    }
    /// Every word of the lesson fits on a line of its box.
    static void expectWholeWords(const std::string& where) {
        // The cast to a reference throws if the node is no such label. The box has to be on the
        // screen, which the caller has waited for.
        const auto& label = dynamic_cast<const engine::TtfLabel&>(*playtest::findNode("textBox"));
        std::string text = label.getString();
        // Line breaks in the text become spaces, so that splitting at spaces gives single words.
        std::ranges::replace(text, '\n', ' ');
        for (const auto word : std::views::split(text, ' ')) {
            // The word in a label of its own, with the same font and size but no line width, so
            // this is the room it really needs.
            const engine::TtfLabel alone(std::string_view(word.begin(), word.end()), "Domkrat.ttf",
                                         label.getFontSize());
            // A word wider than the whole line could only be fitted by breaking it in the middle.
            EXPECT_LE(alone.getContentSize().width, label.getContentSize().width)
                << where << ": \"" << std::string_view(word.begin(), word.end()) << "\" breaks";
        }
    }
    /// The guide as drawn, on the screen.
    static engine::Rect guideRect() {
        const engine::Node& holder = *playtest::findNode("personageNode");
        const auto figures = holder.getChildrenOfType<engine::Skeleton>();
        // Without a drawn figure, the rectangle of its holder has to do.
        if (figures.empty()) return screenRect(holder);
        // The box is given in the holder's space, so its two opposite corners are converted
        // through the holder.
        const engine::Rect drawn = figures.front()->boundingBox();
        return bounds({holder.convertToWorldSpace(drawn.origin),
                       holder.convertToWorldSpace(drawn.origin + Vec2{drawn.size.width, drawn.size.height})});
    }
    // Needs at least one point, since the smallest and largest of an empty list aren't defined.
    // The points (1, 5) and (4, 2) give the origin (1, 2) and a size of 3 by 3.
    static engine::Rect bounds(const std::vector<Vec2>& points) {
        const auto [left, right] = std::ranges::minmax(points, {}, &Vec2::x);
        const auto [bottom, top] = std::ranges::minmax(points, {}, &Vec2::y);
        return {{left.x, bottom.y}, {right.x - left.x, top.y - bottom.y}};
    }
    // The comparisons are strict: a rectangle that ends at 100 doesn't overlap one that begins at
    // 100.
    static bool overlap(const engine::Rect& a, const engine::Rect& b) {
        return a.origin.x < b.right() && b.origin.x < a.right() && a.origin.y < b.top() && b.origin.y < a.top();
    }
    static std::string describe(const engine::Rect& over, const engine::Rect& under) {
        const auto text = [](const engine::Rect& rect) {
            return engine::format("(%.0f..%.0f, %.0f..%.0f)", rect.origin.x, rect.right(), rect.origin.y, rect.top());
        };
        return " " + text(over) + " over " + text(under);
    }
    // The points include the corners, so for an upright node this is its exact rectangle on the
    // screen.
    static engine::Rect screenRect(const engine::Node& node) { return bounds(pointsOn(node)); }
};

TEST_P(LessonOnScreenShape, TheLessonsGuideAndWordsHideNoPersonBeamBoxNorControl) {
    using enum eTutorialsKeys;
    // Every start that opens with a lesson; a lesson of its own is counted from 1, in chapter -1.
    struct Start {
        int chapter;
        int level;
        eTutorialsKeys lesson;
    };
    // The regular levels that open with a lesson are listed by hand; the lessons of their own are
    // added from the game's table, so a new one there is tested without a change here.
    std::vector<Start> starts{{0, 1, FirstLevel},        {0, 2, ShowHint},     {0, 3, PowerfulBomb},
                              {0, 10, SuperBomb},        {0, 14, ShieldBonus}, {0, 18, EarthquakeBonus},
                              {0, 22, BombUpgradeBonus}, {1, 1, ShrapnelBomb}, {2, 1, FireBomb},
                              {3, 1, VacuumBomb},        {4, 1, FreezeBomb},   {5, 1, LaserBomb}};
    for (const TutorialTables::Lesson& lesson : TutorialTables::kLessons)
        starts.push_back({-1, TutorialTables::numberOf(lesson.key), lesson.key});

    game.launch();
    ASSERT_TRUE(game.waitUntil([] { return stateValue("scene") == "menu"; }));
    // All the starts share one launched game, and each goes back to the map at its end.
    for (const auto& [chapter, level, key] : starts) {
        // Names the start in the messages, as "lesson 3" or "level 0-14".
        const std::string where =
            chapter < 0 ? engine::format("lesson %d", level) : engine::format("level %d-%d", chapter, level);
        if (chapter < 0)
            game.startTutorial(level);
        else
            game.startLevel(chapter, level);
        // The first lesson points at a beam, the others at a button.
        const TutorialTables::Lesson taught = TutorialTables::lessonOf(key);
        // A lesson teaches either a bomb or a bonus. The bonus is read only when there is no bomb,
        // and must be set then.
        const std::string target = key == FirstLevel ? ""
                                   : key == ShowHint ? "starsBatchNode#21"
                                   : taught.bomb != eBombTypes::None
                                       ? engine::format("selectedBombMenu#%d", toInt(taught.bomb))
                                       : engine::format("chooseBonus#%d", toInt(*taught.bonus));
        expectNothingHidden(where, target);
        // The lessons that follow: where to put the bomb, then when to set it off.
        if (key == FirstLevel) {
            // A lesson of its own names its beam in the table; the first regular level has a fixed
            // one.
            const Beam* beam = playtest::runningLevel()->getGameWorldLayer()->findBeamWithName(
                chapter < 0 ? taught.beamName : "wood_beam_1x14");
            ASSERT_TRUE(beam) << where;
            game.tap(worldToScreen({beam->getBody()->GetPosition().x, beam->getBody()->GetPosition().y}));
            ASSERT_TRUE(game.waitUntil([] { return stateValue("tutorial") == "ExplodeBombTutorialLayer"; })) << where;
            // The guide and her words may have moved for the new step, so everything is checked
            // again, now with the explode button as the target.
            expectNothingHidden(where + ", set it off", "explodeButton");
        } else if (chapter < 0 && taught.beamName) {
            // Pressing the button taught first brings up the second step, which points at a beam
            // and therefore has no layout member to name.
            game.tap(target);
            ASSERT_TRUE(game.waitUntil([] { return stateValue("tutorial") == "PlaceBombTutorialLayer"; })) << where;
            expectNothingHidden(where + ", put it down", "");
        }
        GameDirector::sharedDirector()->backToMap();
        game.wait(1);
    }
}

/// The game in the language given.
class LessonInLanguage : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    // Only the language differs from the usual start of the game.
    LessonInLanguage() : GameTest({.host = {.language = GetParam()}}) {}
};

TEST_P(LessonInLanguage, TheStarLessonNamesTheOneStarThatItLetsThrough) {
    game.launch();
    ASSERT_TRUE(game.waitUntil([] { return stateValue("scene") == "menu"; }));
    game.startLevel(0, 2);
    ASSERT_TRUE(game.waitUntil([] { return stateValue("tutorial") == "ShowHintTutorialLayer"; }));
    // Copied before the first tap, because the text box goes away together with the lesson.
    const std::string said = dynamic_cast<engine::Label*>(playtest::findNode("textBox"))->getString();
    // Each star has its English word and the stem of the Russian one, which stays the same
    // whatever the ending.
    const std::vector<std::vector<std::string>> ordinals{{"first", "перв"}, {"second", "втор"}, {"third", "трет"}};
    // The middle star comes last because it is the one that ends the lesson. After that the state
    // would read "none" for the other stars too, and they would seem to be answers.
    for (const int star : {0, 2, 1}) {
        game.tap(engine::format("starsBatchNode#%d", 20 + star));
        game.wait(2.5f);  // the bubble goes
        // The lesson is gone when the star just tapped was let through. The text must name that
        // star and none of those that were refused.
        const bool answered = stateValue("tutorial") == "none";
        const bool named = std::ranges::any_of(
            ordinals[star], [&](const std::string& word) { return said.find(word) != std::string::npos; });
        EXPECT_EQ(named, answered) << "star " << star + 1 << " in \"" << said << "\"";
    }
    EXPECT_EQ(stateValue("tutorial"), "none");
}

// Runs the star lesson once in each language.
INSTANTIATE_TEST_SUITE_P(Languages, LessonInLanguage, testing::Values("en", "ru"));

// Seven shapes, from 4:3 to 20:9, in two languages make 14 runs. Longer words and narrower screens
// each press on the layout in their own way.
INSTANTIATE_TEST_SUITE_P(Shapes, LessonOnScreenShape,
                         testing::Combine(testing::Values(engine::Size{480, 320}, engine::Size{800, 480},
                                                          engine::Size{960, 640}, engine::Size{1024, 768},
                                                          engine::Size{1280, 720}, engine::Size{2400, 1080},
                                                          engine::Size{2560, 1600}),
                                          testing::Values("en", "ru")),
                         [](const auto& info) {
                             // Gives names such as "en_480x320". Test names may hold only letters,
                             // digits and underscores, hence the plain whole numbers.
                             const engine::Size size = std::get<0>(info.param);
                             return engine::format("%s_%dx%d", std::get<1>(info.param), static_cast<int>(size.width),
                                                   static_cast<int>(size.height));
                         });

}  // namespace
