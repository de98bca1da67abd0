/*
 * Calls the game's shell services directly and compares what they leave behind: text, lines in
 * log.lines, sounds and tunes recorded by the game object, mixer volumes, a saved file and cached
 * textures. Time passes through game.moveClock, so rules that depend on the clock can be tested
 * without waiting. The log and the record of sounds grow as a test goes on, so tests empty them
 * before a step whose whole output they compare. The services are shared singletons or static
 * functions, which makes the order of calls within a test part of what it checks.
 */
#include <SDL_mixer.h>

#include <functional>

#include "gameplay/GameDirector.h"
#include "platform/Host.h"
#include "playtest/GameState.h"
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

// Seconds are rounded up to the next whole minute, while zero stays zero. 61 seconds are one
// minute and one second and read as two minutes; 3599 seconds are 59 minutes and 59 seconds, which
// round to 60 and carry into the hours as "01:00". The flag given to toString picks the separator:
// a colon for true, a space for false.
TEST(TimeComponents, RoundsMinutesUp) {
    for (const auto& [seconds, text] : {std::pair{0u, "00:00"}, {61, "00:02"}, {299, "00:05"}, {3599, "01:00"}}) {
        TimeComponents time;
        time.setTimeInSeconds(seconds);
        EXPECT_EQ(time.toString(true), text);
    }
    // Whole minutes need no rounding, and the hours do not wrap at a day: 1501 = 25 * 60 + 1 reads
    // "25 01".
    for (const auto& [minutes, text] : {std::pair{59u, "00 59"}, {60, "01 00"}, {1501, "25 01"}}) {
        TimeComponents time;
        time.setTimeInMinutes(minutes);
        EXPECT_EQ(time.toString(false), text);
    }
}

// The last number on a line is the notification's id and the one before it its delay. Id 2 is left
// by the first call and not by the later ones, ids 3 to 5 are left again each time, and id 1
// depends on the player's energy.
TEST_F(Services, TheFirstAlarmIsLeftOnceAndTheEnergyAlarmWhileEnergyIsShort) {
    LocalNotifications::notifyAllNotifications();
    EXPECT_THAT(log.lines, ElementsAre(EndsWith(", 172800, 2)"), EndsWith(", 604800, 3)"), EndsWith(", 1468800, 4)"),
                                       EndsWith(", 2332800, 5)")));

    // Energy is taken before the clock moves, so the delay of 500 for id 1 is the one that holds
    // after 100 seconds have already gone by.
    player().decreaseEnergyForValue(2);
    game.moveClock(100);
    log.lines.clear();
    LocalNotifications::notifyAllNotifications();
    // For ids 3 to 5 just the id is matched, so their delays are not pinned down after the clock
    // has moved. The energy alarm comes last in the log although its id is the lowest.
    EXPECT_THAT(log.lines, ElementsAre(EndsWith(" 3)"), EndsWith(" 4)"), EndsWith(" 5)"), EndsWith(", 500, 1)")));

    // With unlimited energy the missing energy no longer matters: id 1 drops out and the three
    // repeating notifications remain.
    progress().setUnlimitedEnergy(true);
    log.lines.clear();
    LocalNotifications::notifyAllNotifications();
    EXPECT_EQ(log.lines.size(), 3);
}

// The two passes make four calls but three lines. The second start is silent, and the second
// finish is reported without its Unique part, because the first pass has already been remembered
// for tutorial 3.
TEST_F(Services, TutorialEventsRememberTheirFirstTime) {
    for (int time = 0; time < 2; ++time) {
        StatisticsManager::tutorialStart_onlyFirstTime(3, 12);
        StatisticsManager::tutorialFinish(3);
    }
    EXPECT_THAT(log.lines,
                ElementsAre("Analytics: Tutorial_Start Stars=03_012", "Analytics: Tutorial_Finish All=03 Unique=03",
                            "Analytics: Tutorial_Finish All=03"));

    // The memory reaches the file through saveData, so it has to run before the file is read back.
    StatisticsManager::saveData();
    // The two tables spell the same tutorial differently. A start is stored under a single
    // character whose code is 3, written "\3", and a finish under the two-digit text "03".
    // Changing either form would leave entries in existing saves unrecognised.
    const engine::Dictionary expected{{"TutorialsStart", engine::Dictionary{{"\3", "1"}}},
                                      {"TutorialsFinished", engine::Dictionary{{"03", "1"}}}};
    EXPECT_EQ(FileOperation::readDicFromFileWithProtection("statistics.db"), expected);
}

// Taking away one plugin silences the tutorial event, while levelEnd is still reported. Its line
// shows where the arguments go: 7 becomes the padded "07", 2 the chapter, 0 the number after the
// underscore, and false the result Lose. Saving afterwards must add no line of its own.
TEST_F(Services, WithOneAnalyticsServiceMissingNothingIsRemembered) {
    engine::host().plugins.erase("AnalyticsGoogle");
    StatisticsManager::tutorialStart_onlyFirstTime(3, 12);
    StatisticsManager::levelEnd(7, 2, 0, false);
    StatisticsManager::saveData();
    EXPECT_THAT(log.lines, ElementsAre("Analytics: levelEnd(chapter_2) Result=Lose StarsAll=07_0"));
}

// A game sound asked for again within the same second is refused with kNoSound, while the button
// click is let through twice in a row.
TEST_F(Services, AGameSoundPlaysOncePerSecondAndAnInterfaceSoundAlways) {
    SoundManager* sounds = SoundManager::sharedManger();
    EXPECT_NE(sounds->playbombPlacedSound(), SoundManager::kNoSound);
    EXPECT_EQ(sounds->playbombPlacedSound(), SoundManager::kNoSound);
    // Each step must free the sound again, the step back by an hour included. A limit that merely
    // waited for the clock to pass the last time played would keep the sound silent for that whole
    // hour after the player set the clock back.
    for (const int seconds : {1, 1, -3600}) {
        game.moveClock(seconds);
        EXPECT_NE(sounds->playbombPlacedSound(), SoundManager::kNoSound) << seconds;
        EXPECT_EQ(sounds->playbombPlacedSound(), SoundManager::kNoSound) << seconds;
        EXPECT_NE(sounds->playButtonClickSound(), SoundManager::kNoSound);
        EXPECT_NE(sounds->playButtonClickSound(), SoundManager::kNoSound);
    }
}

TEST_F(Services, EachSoundOfTheGamePlaysItsOwnFile) {
    using enum eBombTypes;
    using enum eHumanSoundType;
    using Location = eLOCATION_TYPE;
    SoundManager* sounds = SoundManager::sharedManger();
    // Under "sounds/".
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { sounds->playStartGameSound(); }, "menu_start.mp3"},
        {[&] { sounds->playButtonClickSound(); }, "interface/button_click.mp3"},
        {[&] { sounds->playLotteryRotate(); }, "interface/roulette_rotate.mp3"},
        {[&] { sounds->playLotteryWinSound(); }, "interface/roulette_win.mp3"},
        {[&] { sounds->playWinLoseSound(true); }, "interface/interface_win_window.mp3"},
        {[&] { sounds->playWinLoseSound(false); }, "interface/interface_lose_window.mp3"},
        {[&] { sounds->playSoundOfWinStarNumbered(2); }, "interface/win_star2.mp3"},
        {[&] { sounds->playBuildingWasBuiltSound(); }, "interface/map_building_built.mp3"},
        {[&] { sounds->playContratChangedStatusSound(); }, "interface/map_contract_change_status.mp3"},
        {[&] { sounds->playSoundOfElixirUsing(); }, "interface/interface_elixir_use.mp3"},
        {[&] { sounds->playBuildingProfitCollectSound(); }, "interface/map_building_profit_collect.mp3"},
        {[&] { sounds->playMapPathTraceSound(); }, "interface/map_path_trace.mp3"},
        {[&] { sounds->playNewLocationOpenningSound(Location::GreatBritain); }, "interface/map_briton_appearance.mp3"},
        {[&] { sounds->playNewLocationOpenningSound(Location::China); }, "interface/map_\u0441hinese_appearance.mp3"},
        {[&] { sounds->playNewLocationOpenningSound(Location::Arabic); }, "interface/map_arab_appearance.mp3"},
        {[&] { sounds->playbombPlacedSound(); }, "gameplay/others/placing_of_bomb.mp3"},
        {[&] { sounds->playInventoryChangeSound(); }, "gameplay/others/inventory_change_bomb.mp3"},
        {[&] { sounds->playBombExplosionSound(Default); }, "gameplay/explosion_sounds/bomb_default_explosion.mp3"},
        {[&] { sounds->playBombExplosionSound(Powerful); }, "gameplay/explosion_sounds/bomb_powerfull_explosion.mp3"},
        {[&] { sounds->playBombExplosionSound(Vacuum); }, "gameplay/explosion_sounds/bomb_vacuum_explosion.mp3"},
        {[&] { sounds->playBombExplosionSound(Fire); }, "gameplay/explosion_sounds/bomb_fire_explosion.mp3"},
        {[&] { sounds->playBombExplosionSound(Shrapnel); }, "gameplay/explosion_sounds/bomb_shrapnel_explosion.mp3"},
        {[&] { sounds->playBombExplosionSound(Freeze); }, "gameplay/explosion_sounds/bomb_freeze_explosion.mp3"},
        {[&] { sounds->playBombExplosionSound(Laser); }, "gameplay/explosion_sounds/bomb_laser_explosion.mp3"},
        {[&] { sounds->playBombExplosionSound(Super); }, "gameplay/explosion_sounds/super_bomb_explosion.mp3"},
        {[&] { sounds->playBombExplosionSound(BarrelFire); }, "gameplay/explosion_sounds/bomb_barrel_explosion.mp3"},
        {[&] { sounds->playBeerBarrelDestroySound(); }, "gameplay/others/beer_barrel_destroy.mp3"},
        {[&] { sounds->playBonuseSound(); }, "gameplay/others/bonus_box_hit.mp3"},
        {[&] { sounds->playBurningSound(); }, "gameplay/beam_sound/beam_burning.mp3"},
        {[&] { sounds->playBonusUseSound(eBonusTypes::Earthquake); }, "gameplay/bonuses/bonuse_use_earthquake.mp3"},
        {[&] { sounds->playBonusUseSound(eBonusTypes::BombUpgrade); }, "gameplay/bonuses/bonuse_use_bomb_uprgade.mp3"},
        {[&] { sounds->playMainHeroAppearanceInGameWorld(); }, "gameplay/others/Gameplay_character_move.mp3"},
        {[&] { sounds->playSuccessLineDrawingInGameWorld(); }, "gameplay/others/Gameplay_dottedLine_move.mp3"},
        {[&] { sounds->playReporterHumanSoundWithType(Cry); }, "gameplay/human_sounds/Gameplay_reporter_cry.mp3"},
        {[&] { sounds->playReporterHumanSoundWithType(Strike); }, "gameplay/human_sounds/Gameplay_reporter_strike.mp3"},
        {[&] { sounds->playReporterHumanSoundWithType(Fear); }, "gameplay/human_sounds/Gameplay_reporter_fear.mp3"},
        {[&] { sounds->playReporterHumanSoundWithType(Die); }, "gameplay/human_sounds/Gameplay_reporter_die.mp3"},
        {[&] { sounds->playReporterHumanSoundWithType(Shield); }, "gameplay/human_sounds/Gameplay_reporter_shield.mp3"},
        {[&] { sounds->playProtestHumanSoundWithType(Cry); }, "gameplay/human_sounds/Gameplay_human_usa_cry.mp3"},
        {[&] { sounds->playProtestHumanSoundWithType(Die); }, "gameplay/human_sounds/Gameplay_human_usa_die.mp3"},
    };
    const auto expectToHear = [&](const std::function<void()>& play, const std::string& file) {
        game.moveClock(1);  // two kinds share a file, which plays once a second
        // Forgetting what was heard before makes ElementsAre demand exactly one effect from this
        // call, so a method that plays a second sound fails too.
        game.forgetSounds();
        play();
        EXPECT_THAT(game.effectsPlayed(), ElementsAre("sounds/" + file));
    };
    for (const auto& [play, file] : cases) expectToHear(play, file);
    // This type has the same file as BarrelFire in the table. It is heard again because
    // expectToHear moves the clock on first.
    expectToHear([&] { sounds->playBombExplosionSound(BarrelBoxEffect); },
                 "gameplay/explosion_sounds/bomb_barrel_explosion.mp3");

    // The men of the place where the level stands protest in their own voices.
    for (const auto& [chapter, file] : {std::pair{2, "britain"}, {5, "china"}}) {
        // The chapter is read when the sound is played, so setting it is enough and no level has
        // to be started. The table ran before this with the chapter untouched and expected the
        // "usa" voices.
        progress().currentPlayingChapterNumber = chapter;
        expectToHear([&] { sounds->playProtestHumanSoundWithType(Fear); },
                     std::string("gameplay/human_sounds/Gameplay_human_") + file + "_fear.mp3");
    }

    // The clock moves on first, so that the silence below comes from the values themselves and not
    // from the limit of one play per second.
    game.moveClock(1);
    game.forgetSounds();
    for (const eBombTypes silent : {BarrelBlast, BarrelBoxBlast})
        EXPECT_EQ(sounds->playBombExplosionSound(silent), SoundManager::kNoSound);
    // The starting values of two enumerations have no sound of this kind here: no opening sound
    // for Usa and no use sound for the Shield bonus. The caller gets kNoSound back, nothing
    // reaches the mixer, and the log must hold the complaint about the location.
    EXPECT_EQ(sounds->playNewLocationOpenningSound(Location::Usa), SoundManager::kNoSound);
    EXPECT_EQ(sounds->playBonusUseSound(eBonusTypes::Shield), SoundManager::kNoSound);
    EXPECT_THAT(game.effectsPlayed(), testing::IsEmpty());
    EXPECT_THAT(log.lines, testing::Contains("ERROR. Can't play sound for such location type."));
}

// Three wood hits within one second are all accepted, because each takes the next numbered file
// and the limit counts by file. Had they shared one file, the second and third would have been
// refused.
TEST_F(Services, BeamSoundsTakeTheirVariantsInTurn) {
    SoundManager* sounds = SoundManager::sharedManger();
    for (int hit = 0; hit < 3; ++hit) sounds->playBeamSound(eMaterialTypes::Wood, ePhysicSoundTypes::Hit);
    sounds->playBeamSound(eMaterialTypes::Stone, ePhysicSoundTypes::Damage);
    sounds->playBeamSound(eMaterialTypes::Glass, ePhysicSoundTypes::Destruction);
    sounds->playBombExplosionSound(eBombTypes::BarrelBlast);
    // The time stamps are keyed by file and come out in the order of the names, not in the order
    // of playing: glass was played last and stands first. Stone damage is recorded under a "hit"
    // file, and the silent BarrelBlast leaves no entry.
    EXPECT_THAT(
        sounds->getGamePlayedSoundsTimeStamps(),
        ElementsAre(Key(EndsWith("glass_destruction_1.mp3")), Key(EndsWith("stone_hit_1.mp3")),
                    Key(EndsWith("wood_hit_1.mp3")), Key(EndsWith("wood_hit_2.mp3")), Key(EndsWith("wood_hit_3.mp3"))));
}

// Goes through the four locations, loading the sounds of each and starting its music. The record
// is emptied on each round, so one tune and no leftover from the previous location is expected.
TEST_F(Services, EverySoundOfALevelExistsInEveryLocation) {
    using enum eLOCATION_TYPE;
    for (const auto& [location, tune] :
         {std::pair{Usa, "usa"}, {GreatBritain, "great_britain"}, {China, "china"}, {Arabic, "arabic"}}) {
        game.forgetSounds();
        SoundManager::sharedManger()->preloadLevelSounds(location);
        SoundManager::sharedManger()->startPlayingGameWorldMusic(location);
        EXPECT_THAT(game.tunesPlayed(),
                    ElementsAre(std::string("sounds/gameplay/back_music/backmusic_") + tune + ".mp3"));
        // Compares two truths, so it covers both cases in one line: for Usa the opening sound must
        // be missing, and for the other three it must be there.
        EXPECT_EQ(SoundManager::sharedManger()->playNewLocationOpenningSound(location) == SoundManager::kNoSound,
                  location == Usa);
    }
}

// Follows the music through a real launch, three levels and the way back to the map, instead of
// asking SoundManager for it. The chapters 0, 3 and 4 stand for three different locations, and the
// map has the same tune as the menu.
TEST_F(Services, TheMenuGreetsThePlayerAndEachPlaceHasItsTune) {
    game.launch();
    // The launch takes some frames, so the sounds are looked at once the menu is the current
    // scene. An assertion is used because nothing after it makes sense without the menu.
    ASSERT_TRUE(game.waitUntil([] { return playtest::stateValue("scene") == "menu"; }));
    EXPECT_THAT(game.tunesPlayed(), ElementsAre("sounds/menu_music.mp3"));
    EXPECT_THAT(game.effectsPlayed(), ElementsAre("sounds/menu_start.mp3"));

    for (const auto& [chapter, tune] : {std::pair{0, "usa"}, {3, "great_britain"}, {4, "china"}}) {
        game.forgetSounds();
        game.startLevel(chapter, 1);
        EXPECT_THAT(game.tunesPlayed(),
                    ElementsAre(std::string("sounds/gameplay/back_music/backmusic_") + tune + ".mp3"));
    }
    game.forgetSounds();
    GameDirector::sharedDirector()->backToMap();
    game.wait(1);
    EXPECT_THAT(game.tunesPlayed(), ElementsAre("sounds/menu_music.mp3"));
}

// Switching the sound off turns the volumes to zero and does not stop the music, so switching it
// on again is heard in the middle of the tune. The first part starts the tune with the sound
// already off; the second flips the switch while it plays.
TEST_F(Services, TheSoundSwitchSilencesEffectsAndMusicWhileTheTuneGoesOn) {
    player().setSoundEnabled(false);
    SoundManager::sharedManger()->startPlayingMenuMusic();
    ASSERT_TRUE(Mix_PlayingMusic());
    // An argument of -1 asks SDL_mixer for the volume without changing it. For the effects,
    // channel -1 gives the average over the channels, so 0 means that all are silent and
    // MIX_MAX_VOLUME that all are at full volume.
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    EXPECT_EQ(Mix_Volume(-1, -1), 0);

    progress().applySoundEnabled(true);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
    EXPECT_EQ(Mix_Volume(-1, -1), MIX_MAX_VOLUME);

    // Unlike the setter on the player used above, this call is checked for both effects: the
    // stored choice and the mixer's volumes.
    progress().applySoundEnabled(false);
    EXPECT_FALSE(player().getSoundEnabled());
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    EXPECT_EQ(Mix_Volume(-1, -1), 0);
}

// Walks from Usa by day to Usa by night, to China and back, checking at each step which textures
// are new, kept or gone.
TEST_F(Services, OnlyOneLocationsArtIsLoadedAtATime) {
    ResourcesManager* resources = ResourcesManager::sharedManager();
    // The frame is looked up afresh on each call, because the same frame name leads to another
    // texture after each load.
    const auto sceneryTexture = [] { return engine::frameCache::get("background0.png")->getTexture(); };
    const auto load = [&](eLOCATION_TYPE location, eDayTime dayTime) {
        resources->loadResourcesForLocationIfNeeded(location, dayTime);
        game.stepFrames(1);
    };

    load(eLOCATION_TYPE::Usa, eDayTime::Day);
    // The number of live objects with Usa by day loaded is the measure for the end of the test.
    // Coming back to the same art must give the same number, or some step has kept something it
    // should have released.
    const size_t objects = engine::Ref::liveCount();
    const engine::Texture* usaDecor = resources->getGameObjectsLocationSpecificTexture();

    // A change of the time of day swaps the scenery and drops the old texture from the cache,
    // while the decor, which belongs to the location, stays the very same object.
    load(eLOCATION_TYPE::Usa, eDayTime::Night);
    EXPECT_EQ(sceneryTexture(), engine::textureCache::find("locations/usa_game_world_night.webp"));
    EXPECT_FALSE(engine::textureCache::find("locations/usa_game_world.webp"));
    EXPECT_EQ(resources->getGameObjectsLocationSpecificTexture(), usaDecor);

    // A change of location also drops the decor of the one left behind.
    load(eLOCATION_TYPE::China, eDayTime::Day);
    EXPECT_EQ(sceneryTexture(), engine::textureCache::find("locations/china_game_world.webp"));
    EXPECT_FALSE(engine::textureCache::find("game_objects_skins/decor_usa.webp"));

    load(eLOCATION_TYPE::Usa, eDayTime::Day);
    EXPECT_EQ(engine::Ref::liveCount(), objects);
}

}  // namespace
