#include <filesystem>

#include "core/PropertyList.h"
#include "core/Text.h"
#include "gameplay/GameDirector.h"
#include "gameplay/interface/PauseLayer.h"
#include "gameplay/result/LevelOutcome.h"
#include "gameplay/result/WinLoseWindowLayer.h"
#include "gameplay/scene/GameWorld.h"
#include "gameplay/tutorials/TutorialTables.h"
#include "metagame/map/ContractWindowLayer.h"
#include "metagame/map/MapScene.h"
#include "metagame/menu/ChooseChapterWindowLayer.h"
#include "metagame/menu/ChooseTutorialWindowLayer.h"
#include "metagame/menu/CreditsWindowLayer.h"
#include "metagame/menu/QuitWindowLayer.h"
#include "metagame/menu/TutorialAwardWindowLayer.h"
#include "metagame/shops/BundleSalesPackWindowLayer.h"
#include "metagame/shops/EnergyShopWindowLayer.h"
#include "metagame/shops/FortuneWheelWindowLayer.h"
#include "metagame/shops/ItemMallWindowLayer.h"
#include "metagame/shops/QuickPaymentMallWindowLayer.h"
#include "metagame/shops/UnlockLevelsWindowLayer.h"
#include "pictures/Picture.h"
#include "platform/Host.h"
#include "playtest/GameState.h"
#include "render/Renderer.h"
#include "support/WorldTest.h"
#include "toolkit/windows/AlertWindowLayer.h"
#include "toolkit/windows/WindowsManagerLayer.h"

using engine::format;
using engine::Vec2;
using playtest::stateValue;

namespace {

// The smallest screen that the game takes: its faults still show, and its pictures are small.
constexpr int kWidth = 480;
constexpr int kHeight = 320;

/// The part of the screen that a picture keeps, in pixels from the top left. Fixed, so that what moves out of it shows.
struct Crop {
    int x = 0, y = 0, width = kWidth, height = kHeight;
};
constexpr Crop kWholeScreen{};
/// The lab level's building and what its blasts throw up.
constexpr Crop kLab{64, 160, 352, 144};
constexpr Crop kPeople{160, 224, 160, 96};
/// The lens in its corner, and the finger's beam.
constexpr Crop kLens{272, 0, 208, 256};
/// Every lesson's overlay, so that none covers a scene that is not about it.
constexpr unsigned kEveryLessonSeen = 0xffff;

/// The building that the world's scenes happen on: a wooden storey on the left, a stone one on the right, a man and a
/// girl between them, a glass pane on the right and a bonus box on the left.
LevelSketch labLevel() {
    LevelSketch level;
    level.targetHeight = 1;
    level.stock = {{"default_bombs", 3}, {"powerfull_bombs", 3}, {"vacuum_bombs", 3}, {"fire_bombs", 3},
                   {"freeeze_bombs", 3}, {"shrapnel_bombs", 3},  {"laser_bombs", 3}};
    level.condition = eAdditionalConditionTypes::HumanAlive;
    level.storey("wood", -2.5f);
    level.storey("stone", 2.5f);
    level.stand("interactive_man_hippy", LevelSketch::kPersonHeight, -0.45f);
    level.stand("interactive_girl", LevelSketch::kPersonHeight, 0.45f);
    level.post("glass", 5, 5.2f);
    level.stand("interactive_bonus_box", 0.646f, -5.2f);
    return level;
}

/// Where the lab level's bombs go: the wooden lintel, its left post, high on its right post, the stone lintel.
constexpr Vec2 kWoodLintel{-2.5f, 2.2f}, kWoodPost{-4, 1}, kWoodPostRight{-1, 1.4f}, kStoneLintel{2.5f, 2.2f};
constexpr int kLabChapter = 2;  // a day sky, on which blasts are hardest to see, and every bonus on offer
constexpr int kLabLevel = 5;

class Scenes;

/// A name, and what a player does to get there.
struct Scene {
    const char* name;
    void (*play)(Scenes&);

    friend void PrintTo(const Scene& scene, std::ostream* out) { *out << scene.name; }
};

/// The game at one screen size, in English, on a fixed seed and clock; `shoot` compares its frame with the stored
/// picture of that name.
class Scenes : public GameTest, public testing::WithParamInterface<Scene> {
public:
    using GameTest::game;
    using GameTest::player;
    using GameTest::progress;

    Scenes() : GameTest({.host = {.width = kWidth, .height = kHeight, .language = "en"}, .seed = 1}) {
        player().setTutorialFlagsValue(kEveryLessonSeen);
        progress().setSpendEnergyFlagForLevel(true, 0, 1);
        engine::host().overlayDirectory = overlay.path();
    }

    void launch() {
        game.launch();
        awaitState("scene", "menu");
        game.wait(1.5f);  // the buttons fly in
    }
    void awaitState(std::string_view key, std::string_view value, float seconds = 10) {
        if (!game.waitUntil([&] { return stateValue(key) == value; }, seconds))
            throw playtest::Failure(std::string(key) + " is " + stateValue(key) + " instead of " + std::string(value));
    }
    void openMap() {
        game.tap("startGame");
        awaitState("scene", "map");
        game.wait(1);
    }
    void startLevel(int chapter, int level) {
        progress().applyLevelProgress(chapter, level, 0, 0);
        game.startLevel(chapter, level);
        game.wait(6);  // the camera's run over the building
    }
    void startLab() {
        overlay.write(GameProgress::getFilePathOfLevel(kLabChapter, kLabLevel),
                      engine::printPropertyList(labLevel().file()));
        startLevel(kLabChapter, kLabLevel);
    }
    void showWindow(WindowLayer* window, float seconds = 1) {
        ASSERT_TRUE(window);
        playtest::findVisible<WindowsManagerLayer>()->showWindow(window, false);
        game.wait(seconds);
    }
    void chooseBomb(eBombTypes kind) { game.tap(format("chooseBomb#%d", toInt(kind))); }
    void place(eBombTypes kind, Vec2 point) {
        chooseBomb(kind);
        game.tap(playtest::worldToScreen(point));
    }
    /// Returns in the frame in which the last bomb goes off.
    void explode() {
        game.tap("explodeButton");
        const GameWorldLayer* world = playtest::runningLevel()->getGameWorldLayer();
        game.waitUntil([&] { return world->isExploding(); }, 1);
        game.waitUntil([&] { return !world->isExploding(); }, 5);
    }

    /// Compares the frame with the reference of the scene's name, followed by `moment` when there is one.
    void shoot(std::string_view moment = {}, Crop crop = kWholeScreen) {
        std::string name = GetParam().name;
        if (!moment.empty()) name += "." + std::string(moment);
        engine::Director::instance().draw();
        const std::vector<engine::Color4> pixels = engine::Renderer::instance().readPixels();
        pictures::Picture seen{crop.width, crop.height, {}};
        seen.rgb.reserve(static_cast<std::size_t>(crop.width) * crop.height * 3);
        for (int y = crop.y; y < crop.y + crop.height; ++y)
            for (const engine::Color4& pixel : std::span(pixels).subspan(y * kWidth + crop.x, crop.width))
                seen.rgb.insert(seen.rgb.end(), {pixel.r, pixel.g, pixel.b});

        const std::string reference = std::string(TUMBLESTACK_REFERENCES_DIR) + "/" + name + ".png";
        const std::string written = std::string(TUMBLESTACK_PICTURES_DIR) + "/" + name + ".png";
        const std::string difference = std::string(TUMBLESTACK_PICTURES_DIR) + "/" + name + ".diff.png";
        std::filesystem::create_directories(TUMBLESTACK_PICTURES_DIR);
        std::filesystem::remove(written);
        std::filesystem::remove(difference);
        const std::optional<pictures::Picture> stored = pictures::readPng(reference);
        if (!stored) {
            ASSERT_TRUE(pictures::writePng(seen, written));
            ADD_FAILURE() << name << " has no reference yet. The frame is " << written;
            return;
        }
        const pictures::Difference found = pictures::compare(seen, *stored);
        std::printf("%s: the most differing pixels in a block are %d of %d, at %d,%d\n", name.c_str(), found.worstBlock,
                    pictures::Difference::kBlock * pictures::Difference::kBlock, found.worstX, found.worstY);
        if (found.matches()) return;
        ASSERT_TRUE(pictures::writePng(seen, written));
        ASSERT_TRUE(pictures::writePng(pictures::differencePicture(seen, *stored), difference));
        ADD_FAILURE() << name << " differs from " << reference << " in " << found.blocksOver << " blocks of "
                      << pictures::Difference::kBlock << " px (the worst has " << found.worstBlock
                      << " pixels off by more than " << pictures::Difference::kChannelDelta << ", at " << found.worstX
                      << "," << found.worstY << "). Seen: " << written << ", difference: " << difference;
    }

    playtest::TemporaryFolder overlay;
};

void shootWindow(Scenes& s, WindowLayer* window) {
    s.showWindow(window);
    s.shoot();
}

/// Made once the map is up, as the game makes it. The shops take the whole screen.
void mapWindow(Scenes& s, const std::function<WindowLayer*()>& make) {
    s.launch();
    s.openMap();
    shootWindow(s, make());
}

/// A few levels won, the last just now, so that the next one's button opens as the page comes back.
void mapPage(Scenes& s, int chapter) {
    constexpr int kWon = 4;
    for (int level = 1; level < kWon; ++level) s.progress().applyLevelProgress(chapter, level, 1 + level % 3, 1000);
    s.progress().setChapterNumberUnlocked(chapter);
    s.launch();
    s.progress().currentPlayingChapterNumber = chapter;
    s.startLevel(chapter, kWon);
    LevelReport report;
    report.mainConditionCompleted = true;
    fixProgress(report, s.progress().getCurrentPlayingLevelRewardData());
    GameDirector::sharedDirector()->backToMap();
    s.awaitState("scene", "map");
    s.game.wait(1.2f);  // the button opens half a second after the page arrives, and the contract comes at 1.9 s
    s.shoot();
}

void chapterLevel(Scenes& s, int chapter) {
    s.launch();
    s.startLevel(chapter, 2);
    s.shoot();
}

/// A bomb's blast on the lab level, at its flash and as it dies down, and at `later` seconds where given.
void blast(Scenes& s, eBombTypes kind, Vec2 on, float later = 0, const char* laterName = nullptr) {
    s.player().setBonusTypeCount(eBonusTypes::SuperBomb, 3);
    s.launch();
    s.startLab();
    s.place(kind, on);
    s.game.wait(0.5f);
    s.explode();
    s.game.wait(0.1f);
    s.shoot("flash", kLab);
    s.game.wait(0.4f);
    s.shoot("after", kLab);
    if (!laterName) return;
    s.game.wait(later - 0.5f);
    s.shoot(laterName, kLab);
}

void result(Scenes& s, int stars) {
    s.launch();
    s.startLevel(2, 2);
    LevelReport report;
    report.mainConditionCompleted = stars > 0;
    report.additionalCondition = eAdditionalConditionTypes::MiserDefault;  // as the level asks
    report.additionalConditionPassed = stars > 1;
    report.bonuses = eAdditionalBonuses::BonusBoxes;
    report.bonusesReceived = stars > 2;
    report.scoresInGameWorld = 1000 * stars + 230;
    s.showWindow(WinLoseWindowLayer::createFromCCBWithLevelReport(
                     report, playtest::runningLevel()->getLevelController()->getReward()),
                 4);  // the stars land one by one
    s.shoot({});
}

void lesson(Scenes& s, int number) {
    s.player().setTutorialFlagsValue(0);
    s.launch();
    s.game.startTutorial(number);
    s.game.stepFrames(2);
    if (!s.game.waitUntil([] { return stateValue("tutorial") != "none"; }, 10))
        throw playtest::Failure("the lesson did not begin");
    s.game.wait(0.5f);
    s.shoot();
}

/// The lesson that follows the first one's: the bomb on the beam it asks for, or its bomb picked.
void nextLesson(Scenes& s, int number) {
    lesson(s, number);
    const TutorialTables::Lesson& taught = TutorialTables::kLessons[number - 1];
    if (number == 1) {
        const Beam* beam = playtest::runningLevel()->getGameWorldLayer()->findBeamWithName(taught.beamName);
        if (!beam) throw playtest::Failure(std::string("the lesson has no ") + taught.beamName);
        s.game.tap(playtest::worldToScreen({beam->getB2Vec2Position().x, beam->getB2Vec2Position().y}));
        s.awaitState("tutorial", "ExplodeBombTutorialLayer");
    } else {
        s.chooseBomb(taught.bomb);
        s.awaitState("tutorial", "PlaceBombTutorialLayer");
    }
    s.game.wait(0.5f);
    s.shoot("next");
}

/// A row's scene for one number.
template <void (*play)(Scenes&, int), int number>
void numbered(Scenes& s) {
    play(s, number);
}

const Scene kScenes[] = {
    {"loading",
     [](Scenes& s) {
         s.game.launch();
         s.game.wait(0.3f);
         s.shoot();
     }},
    {"menu",
     [](Scenes& s) {
         s.launch();
         s.shoot();
     }},
    {"menu_credits",
     [](Scenes& s) {
         s.launch();
         shootWindow(s, CreditsWindowLayer::createFromCCB());
     }},
    {"menu_quit",
     [](Scenes& s) {
         s.launch();
         shootWindow(s, QuitGameWindowLayer::createFromCCB());
     }},
    {"menu_chapters",
     [](Scenes& s) {
         // Every star of the first chapter, half of the second's; the rest locked.
         for (int level = 1; level <= kLevelsPerChapter; ++level) s.progress().applyLevelProgress(0, level, 3, 1000);
         for (int level = 1; level <= 15; ++level) s.progress().applyLevelProgress(1, level, 3, 1000);
         s.progress().setChapterNumberUnlocked(1);
         s.launch();
         shootWindow(s, ChooseChapterWindowLayer::createFromCCB());
         s.game.tap("pageRight");
         s.game.wait(1);
         s.shoot("locked");
     }},
    {"menu_lessons",
     [](Scenes& s) {
         for (const auto& lesson : std::span(TutorialTables::kLessons).first(3))
             s.player().setTutorialSpecialLevelsCompletedFlag(lesson.key);
         s.launch();
         s.showWindow(ChooseTutorialWindowLayer::createFromCCB());
         s.shoot({});
         s.game.tap("pageLeft");
         s.game.wait(1);
         s.shoot("done");
     }},
    {"menu_award",
     [](Scenes& s) {
         s.launch();
         shootWindow(s, TutorialAwardWindowLayer::createFromCCBWithAwardGivenFlag(false));
     }},
    {"menu_wheel",
     [](Scenes& s) {
         s.launch();
         s.showWindow(FortuneWheelWindowLayer::createFromCCB());
         s.shoot();
     }},
    {"alert",
     [](Scenes& s) {
         s.launch();
         AlertWindowLayer::showProductPurchasedAlert("1000", {});
         s.game.wait(1);
         s.shoot();
     }},
    {"map_0", numbered<mapPage, 0>},
    {"map_1", numbered<mapPage, 1>},
    {"map_2", numbered<mapPage, 2>},
    {"map_3", numbered<mapPage, 3>},
    {"map_4", numbered<mapPage, 4>},
    {"map_5", numbered<mapPage, 5>},
    {"shop_energy", [](Scenes& s) { mapWindow(s, [] { return EnergyShopWindowLayer::createFromCCB(); }); }},
    {"shop_quick", [](Scenes& s) { mapWindow(s, [] { return QuickPaymentMallWindowLayer::createFromCCB(); }); }},
    {"shop_mall", [](Scenes& s) { mapWindow(s, [] { return ItemMallWindowLayer::createFromCCB(false); }); }},
    {"shop_mall_redirect", [](Scenes& s) { mapWindow(s, [] { return ItemMallWindowLayer::createFromCCB(true); }); }},
    {"shop_bundle", [](Scenes& s) { mapWindow(s, [] { return BundleSalesPackWindowLayer::createFromCCB(false); }); }},
    {"shop_bundle_guide",
     [](Scenes& s) { mapWindow(s, [] { return BundleSalesPackWindowLayer::createFromCCB(true); }); }},
    {"shop_unlock",
     [](Scenes& s) { mapWindow(s, [] { return UnlockLevelsWindowLayer::createFromCCBWithChapterNumb(5); }); }},
    {"map_contract",
     [](Scenes& s) {
         s.launch();
         s.openMap();
         s.game.tap("startContract#1");
         s.game.wait(1);
         s.shoot();
     }},
    {"level_0", numbered<chapterLevel, 0>},
    {"level_1", numbered<chapterLevel, 1>},
    {"level_2", numbered<chapterLevel, 2>},
    {"level_3", numbered<chapterLevel, 3>},
    {"level_4", numbered<chapterLevel, 4>},
    {"level_5", numbered<chapterLevel, 5>},
    {"level_pause",
     [](Scenes& s) {
         s.launch();
         s.startLevel(2, 2);
         s.game.tap("pauseButton");
         s.game.wait(1);
         s.shoot();
     }},
    {"level_quit",
     [](Scenes& s) {
         s.launch();
         s.startLevel(2, 2);
         shootWindow(s, QuitWindowLayer::createFromCCB());
     }},
    {"level_restart",
     [](Scenes& s) {
         s.launch();
         s.startLevel(2, 2);
         s.game.tap("restartButton");
         s.game.wait(1);
         s.shoot();
     }},
    {"blast_default", [](Scenes& s) { blast(s, eBombTypes::Default, kWoodLintel); }},
    {"blast_powerful", [](Scenes& s) { blast(s, eBombTypes::Powerful, kStoneLintel); }},
    {"blast_shrapnel", [](Scenes& s) { blast(s, eBombTypes::Shrapnel, kStoneLintel); }},
    {"blast_vacuum", [](Scenes& s) { blast(s, eBombTypes::Vacuum, kWoodLintel, 1.2f, "swallowed"); }},
    {"blast_laser", [](Scenes& s) { blast(s, eBombTypes::Laser, kWoodPost); }},
    {"blast_fire", [](Scenes& s) { blast(s, eBombTypes::Fire, kWoodLintel, 1.2f, "burning"); }},
    {"blast_freeze", [](Scenes& s) { blast(s, eBombTypes::Freeze, kWoodLintel, 1.5f, "frozen"); }},
    {"blast_super", [](Scenes& s) { blast(s, eBombTypes::Super, kStoneLintel, 1.2f, "eroding"); }},
    {"lens",
     [](Scenes& s) {
         s.launch();
         s.startLab();
         s.chooseBomb(eBombTypes::Default);
         const Vec2 finger = playtest::worldToScreen(kStoneLintel);
         engine::Director::instance().touchDown(0, finger);
         s.game.wait(0.8f);
         s.shoot({}, kLens);
         engine::Director::instance().touchUp(0, finger);
     }},
    {"people",
     [](Scenes& s) {
         s.player().setBonusTypeCount(eBonusTypes::Shield, 3);
         s.launch();
         s.startLab();
         s.shoot("standing", kPeople);
         s.place(eBombTypes::Default, kWoodPostRight);
         s.game.wait(0.3f);
         s.shoot("afraid", kPeople);
         s.game.tap(format("chooseBonus#%d", toInt(eBonusTypes::Shield)));
         s.game.wait(1);
         s.shoot("shielded", kPeople);
     }},
    {"people_dying",
     [](Scenes& s) {
         s.launch();
         s.startLab();
         s.place(eBombTypes::Powerful, {-1, 0.6f});
         s.explode();
         s.game.wait(0.9f);  // the man fades as the smoke clears
         s.shoot({}, kLab);
     }},
    {"result_0", numbered<result, 0>},
    {"result_1", numbered<result, 1>},
    {"result_2", numbered<result, 2>},
    {"result_3", numbered<result, 3>},
    {"result_lesson",
     [](Scenes& s) {
         s.launch();
         s.game.startTutorial(1);
         s.game.wait(6);
         LevelReport report;
         report.mainConditionCompleted = true;
         s.showWindow(WinLoseWindowLayer::createFromCCBWithLevelReport(
                          report, playtest::runningLevel()->getLevelController()->getReward()),
                      4);
         s.shoot({});
     }},
    {"lesson_1", numbered<nextLesson, 1>},
    {"lesson_2", numbered<nextLesson, 2>},
    {"lesson_3", numbered<lesson, 3>},
    {"lesson_4", numbered<lesson, 4>},
    {"lesson_5", numbered<lesson, 5>},
    {"lesson_6", numbered<lesson, 6>},
    {"lesson_7", numbered<lesson, 7>},
    {"lesson_8", numbered<lesson, 8>},
    {"lesson_9", numbered<lesson, 9>},
    {"lesson_10", numbered<lesson, 10>},
    {"lesson_11", numbered<lesson, 11>},
    {"lesson_stars",
     [](Scenes& s) {
         s.player().setTutorialFlagsValue(kEveryLessonSeen & ~toInt(eTutorialsKeys::ShowHint));
         s.launch();
         s.startLevel(0, 2);
         s.shoot();
     }},
};

TEST_P(Scenes, LookAsTheirReferences) {
    GetParam().play(*this);
}

INSTANTIATE_TEST_SUITE_P(, Scenes, testing::ValuesIn(kScenes),
                         [](const auto& scene) { return std::string(scene.param.name); });

}  // namespace
