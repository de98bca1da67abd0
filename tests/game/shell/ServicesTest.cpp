#include "platform/Host.h"
#include "render/FrameCache.h"
#include "render/TextureCache.h"
#include "shell/SoundManager.h"
#include "shell/TimeComponents.h"
#include "shell/services/LocalNotifications.h"
#include "shell/services/StatisticsManager.h"
#include "shell/storage/FileOperation.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::Key;

using Services = GameTest;

TEST(TimeComponents, RoundsMinutesUp) {
    for (const auto& [seconds, text] : {std::pair{0u, "00:00"}, {61, "00:02"}, {299, "00:05"}, {3599, "01:00"}}) {
        TimeComponents time;
        time.setTimeInSeconds(seconds);
        EXPECT_EQ(time.toString(true), text);
    }
    for (const auto& [minutes, text] : {std::pair{59u, "00 59"}, {60, "01 00"}, {1501, "25 01"}}) {
        TimeComponents time;
        time.setTimeInMinutes(minutes);
        EXPECT_EQ(time.toString(false), text);
    }
}

TEST_F(Services, TheFirstAlarmIsLeftOnceAndTheEnergyAlarmWhileEnergyIsShort) {
    LocalNotifications::notifyAllNotifications();
    EXPECT_THAT(log.lines, ElementsAre(EndsWith(", 172800, 2)"), EndsWith(", 604800, 3)"), EndsWith(", 1468800, 4)"),
                                       EndsWith(", 2332800, 5)")));

    player().decreaseEnergyForValue(2);
    game.moveClock(100);
    log.lines.clear();
    LocalNotifications::notifyAllNotifications();
    EXPECT_THAT(log.lines, ElementsAre(EndsWith(" 3)"), EndsWith(" 4)"), EndsWith(" 5)"), EndsWith(", 500, 1)")));

    progress().setUnlimitedEnergy(true);
    log.lines.clear();
    LocalNotifications::notifyAllNotifications();
    EXPECT_EQ(log.lines.size(), 3);
}

TEST_F(Services, TutorialEventsRememberTheirFirstTime) {
    for (int time = 0; time < 2; ++time) {
        StatisticsManager::tutorialStart_onlyFirstTime(3, 12);
        StatisticsManager::tutorialFinish(3);
    }
    EXPECT_THAT(log.lines,
                ElementsAre("Analytics: Tutorial_Start Stars=03_012", "Analytics: Tutorial_Finish All=03 Unique=03",
                            "Analytics: Tutorial_Finish All=03"));

    StatisticsManager::saveData();
    const engine::Dictionary expected{{"TutorialsStart", engine::Dictionary{{"\3", "1"}}},
                                      {"TutorialsFinished", engine::Dictionary{{"03", "1"}}}};
    EXPECT_EQ(FileOperation::readDicFromFileWithProtection("statistics.db"), expected);
}

TEST_F(Services, WithOneAnalyticsServiceMissingNothingIsRemembered) {
    engine::host().plugins.erase("AnalyticsGoogle");
    StatisticsManager::tutorialStart_onlyFirstTime(3, 12);
    StatisticsManager::levelEnd(7, 2, 0, false);
    StatisticsManager::saveData();
    EXPECT_THAT(log.lines, ElementsAre("Analytics: levelEnd(chapter_2) Result=Lose StarsAll=07_0"));
}

TEST_F(Services, AGameSoundPlaysOncePerSecondAndAnInterfaceSoundAlways) {
    SoundManager* sounds = SoundManager::sharedManger();
    EXPECT_NE(sounds->playbombPlacedSound(), SoundManager::kNoSound);
    EXPECT_EQ(sounds->playbombPlacedSound(), SoundManager::kNoSound);
    for (const int seconds : {1, -3600}) {
        game.moveClock(seconds);
        EXPECT_NE(sounds->playbombPlacedSound(), SoundManager::kNoSound);
        EXPECT_NE(sounds->playButtonClickSound(), SoundManager::kNoSound);
        EXPECT_NE(sounds->playButtonClickSound(), SoundManager::kNoSound);
    }
}

TEST_F(Services, BeamSoundsTakeTheirVariantsInTurn) {
    SoundManager* sounds = SoundManager::sharedManger();
    for (int hit = 0; hit < 3; ++hit) sounds->playBeamSound(eMaterialTypes::Wood, ePhysicSoundTypes::Hit);
    sounds->playBeamSound(eMaterialTypes::Stone, ePhysicSoundTypes::Damage);
    sounds->playBeamSound(eMaterialTypes::Glass, ePhysicSoundTypes::Destruction);
    sounds->playBombExplosionSound(eBombTypes::BarrelBlast);
    EXPECT_THAT(
        sounds->getGamePlayedSoundsTimeStamps(),
        ElementsAre(Key(EndsWith("glass_destruction_1.mp3")), Key(EndsWith("stone_hit_1.mp3")),
                    Key(EndsWith("wood_hit_1.mp3")), Key(EndsWith("wood_hit_2.mp3")), Key(EndsWith("wood_hit_3.mp3"))));
}

TEST_F(Services, EverySoundOfALevelExistsInEveryLocation) {
    using enum eLOCATION_TYPE;
    for (const auto location : {Usa, GreatBritain, China, Arabic}) {
        SoundManager::sharedManger()->preloadLevelSounds(location);
        SoundManager::sharedManger()->startPlayingGameWorldMusic(location);
        EXPECT_EQ(SoundManager::sharedManger()->playNewLocationOpenningSound(location) == SoundManager::kNoSound,
                  location == Usa);
    }
}

TEST_F(Services, OnlyOneLocationsArtIsLoadedAtATime) {
    ResourcesManager* resources = ResourcesManager::sharedManager();
    const auto sceneryTexture = [] { return engine::frameCache::get("background0.png")->getTexture(); };
    const auto load = [&](eLOCATION_TYPE location, eDayTime dayTime) {
        resources->loadResourcesForLocationIfNeeded(location, dayTime);
        game.stepFrames(1);
    };

    load(eLOCATION_TYPE::Usa, eDayTime::Day);
    const size_t objects = engine::Ref::liveCount();
    const engine::Texture* usaDecor = resources->getGameObjectsLocationSpecificTexture();

    load(eLOCATION_TYPE::Usa, eDayTime::Night);
    EXPECT_EQ(sceneryTexture(), engine::textureCache::find("locations/usa_game_world_night.webp"));
    EXPECT_FALSE(engine::textureCache::find("locations/usa_game_world.webp"));
    EXPECT_EQ(resources->getGameObjectsLocationSpecificTexture(), usaDecor);

    load(eLOCATION_TYPE::China, eDayTime::Day);
    EXPECT_EQ(sceneryTexture(), engine::textureCache::find("locations/china_game_world.webp"));
    EXPECT_FALSE(engine::textureCache::find("game_objects_skins/decor_usa.webp"));

    load(eLOCATION_TYPE::Usa, eDayTime::Day);
    EXPECT_EQ(engine::Ref::liveCount(), objects);
}

}  // namespace
