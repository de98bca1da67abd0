/*
 * Moves the player between a map scene, which serves as the root, and level scenes pushed above
 * it, while keeping the progress record in step. Numbered and tutorial levels both pass through
 * startLevelFromFilePath, whose result decides whether the callers go on to charge energy, play
 * music or report statistics. What is being played lives in GameProgress, not here, so a restart
 * reads it back from there. The only state of its own is the order of the lessons, copied from the
 * tutorial table on construction.
 */
#include "gameplay/GameDirector.h"

#include "core/Log.h"
#include "core/Text.h"
#include "gameplay/scene/GameWorld.h"
#include "gameplay/tutorials/TutorialTables.h"
#include "metagame/map/MapScene.h"
#include "metagame/menu/LoadingView.h"
#include "metagame/progress/GameProgress.h"
#include "scene/Director.h"
#include "shell/ResourcesManager.h"
#include "shell/SoundManager.h"
#include "shell/services/StatisticsManager.h"
#include "shell/services/SystemWrapper.h"

using engine::Director;

namespace {

constexpr int kLoadingViewZ = 100;
constexpr int kLoadingViewTag = 1024;
constexpr float kFadeSeconds = 0.5f;

GameProgress* progress() {
    return GameProgress::sharedProgress();
}

}  // namespace

GameDirector* GameDirector::sharedDirector() {
    static GameDirector director;
    return &director;
}

GameDirector::GameDirector() {
    for (const TutorialTables::Lesson& lesson : TutorialTables::kLessons) tutorialLevelsOrder_.push_back(lesson.key);
}

void GameDirector::runCurrentLocationMapScene(bool fade) {
    MapScene* map = MapScene::createForCurrentChapter();
    if (!map) return;
    // The map takes the stage before the next call, so that a first level started there lands
    // above it and backToMap() can return by popping.
    Director::instance().replaceScene(engine::make<engine::Scene>(map), {fade ? kFadeSeconds : 0});
    MapScene::startFirstChapterLevelIfNeeded();
    SystemWrapper::turnMultiTouchON();
}

void GameDirector::startLevelNumberedForEnergy(int chapter, int level, int energy) {
    // The number must be set first: the path and the reward data below are both looked up for the
    // current level, not for the arguments.
    progress()->setCurrentPlayingLevelNumber(level);
    Director::instance().popToRootScene();
    // Paid, and its music played, only once the level is on its way: a broken file costs nothing.
    if (!startLevelFromFilePath(progress()->getFilePathOfCurrentPlayingLevel(),
                                progress()->getCurrentPlayingLevelRewardData()))
        return;
    // A restart passes 0 and so neither pays nor sets the flag. With unlimited energy a cost of 5
    // leaves the store of energy alone, but the flag is still set.
    if (energy > 0) {
        if (!progress()->getUnlimitedEnergy()) progress()->getPlayerParameters()->decreaseEnergyForValue(energy);
        progress()->setSpendEnergyFlagForLevel(true, chapter, level);
    }
    startLevelMusic();
}

bool GameDirector::startLevelFromFilePath(const std::string& path, const sReward* reward) {
    engine::Scene* scene = GameWorld::sceneWithLevelFilePath(path, reward);
    if (!scene) return false;
    progress()->setLastLevelCompletedFlag(false);
    Director::instance().pushScene(scene);
    SystemWrapper::turnMultiTouchON();
    return true;
}

void GameDirector::startLevelMusic() {
    SoundManager::sharedManger()->preloadLevelSounds(progress()->getCurrentLocation());
    SoundManager::sharedManger()->startPlayingGameWorldMusic(progress()->getCurrentLocation());
}

std::string GameDirector::tutorialLevelPath(eTutorialsKeys key) {
    const std::string folder = "levels/tutorials/";
    // A key whose lesson is None yields the bare folder, which names no level; number 3 yields
    // "levels/tutorials/level_3.plist".
    if (TutorialTables::lessonOf(key).key == eTutorialsKeys::None) return folder;
    return folder + engine::format("level_%d.plist", TutorialTables::numberOf(key));
}

bool GameDirector::startTutorialLevel(eTutorialsKeys key) {
    ResourcesManager::sharedManager()->loadResourcesForLocationIfNeeded(
        TutorialTables::getTutorialSpecialLevelsLocation(), TutorialTables::getTutorialSpecialLevelsDayTime());
    // Both values are kept because the key is set before the level is built, and a failed build
    // has to put them back.
    const int level = progress()->currentPlayingLevelNumber;
    const eTutorialsKeys previous = progress()->currentPlayingTutorialKey;
    progress()->setCurrentPlayingTutorialKey(key);
    if (!startLevelFromFilePath(tutorialLevelPath(key), nullptr)) {
        // A broken file leaves the level or lesson that was current, not a tutorial that never started.
        progress()->currentPlayingLevelNumber = level;
        progress()->currentPlayingTutorialKey = previous;
        return false;
    }
    startLevelMusic();
    StatisticsManager::tutorialStart_onlyFirstTime(TutorialTables::numberOf(key), progress()->getSummaryStarsCount());
    return true;
}

bool GameDirector::startNextTutorialLevel() {
    const eTutorialsKeys current = progress()->currentPlayingTutorialKey;
    // After the last lesson the search wraps round to the start of the table. From any other,
    // earlier keys are passed over even if not won: with lessons 1, 2 and 3 and the current one 2,
    // only 2 and 3 are tried. The comparison needs keys that grow in table order, with None below
    // them.
    const eTutorialsKeys from = current == tutorialLevelsOrder_.back() ? eTutorialsKeys::None : current;
    for (const eTutorialsKeys key : tutorialLevelsOrder_) {
        if (key >= from && !progress()->getPlayerParameters()->getTutorialSpecialLevelsCompletedFlag(key))
            return startTutorialLevel(key);
    }
    return false;
}

void GameDirector::restartCurrentLevel() {
    // Needed for the tutorial branch, which only pushes; without it each retry would pile another
    // level on the old one.
    Director::instance().popToRootScene();
    if (progress()->isTutorialLevel())
        startTutorialLevel(progress()->currentPlayingTutorialKey);
    else
        startLevelNumberedForEnergy(progress()->currentPlayingChapterNumber, progress()->currentPlayingLevelNumber, 0);
}

void GameDirector::backToMap() {
    SoundManager::sharedManger()->startPlayingMenuMusic();
    MapScene::updateCurrentlyPlayedContractWhenMapWillAppear();
    progress()->setLoseCounter(0);
    Director::instance().popToRootScene();
    SystemWrapper::turnMultiTouchOFF();
}

void GameDirector::showLoadingView() {
    if (engine::Scene* scene = Director::instance().getRunningScene())
        scene->addChild(engine::make<LoadingView>(), kLoadingViewZ, kLoadingViewTag);
}

void GameDirector::hideLoadingView() {
    // Looks in the scene that runs now, so it must be called before the scene that received the
    // view is replaced or covered.
    if (engine::Scene* scene = Director::instance().getRunningScene()) scene->removeChildByTag(kLoadingViewTag);
}

void GameDirector::quitFromGame() {
    Director::instance().end();
}
