#include "gameplay/GameDirector.h"

#include "core/Log.h"
#include "core/Text.h"
#include "gameplay/level/LevelFileParser.h"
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

const LevelFileParser* readLevel(const std::string& path) {
    const LevelFileParser* level = LevelFileParser::createWithFilePath(path);
    if (!level || level->getLevelParameters()) return level;
    engine::logError("%s: the level has no parameters", path.c_str());
    return nullptr;
}

}  // namespace

GameDirector* GameDirector::sharedDirector() {
    static GameDirector director;
    return &director;
}

void GameDirector::runCurrentLocationMapScene(bool fade) {
    MapScene* map = MapScene::createForCurrentChapter();
    if (!map) return;
    Director::instance().replaceScene(engine::make<engine::Scene>(map), {fade ? kFadeSeconds : 0});
    MapScene::startFirstChapterLevelIfNeeded();
    SystemWrapper::turnMultiTouchON();
}

void GameDirector::startLevelNumberedForEnergy(int chapter, int level, int energy) {
    const LevelFileParser* file = readLevel(GameProgress::getFilePathOfLevel(chapter, level));
    if (!file) return;
    progress()->setCurrentPlayingLevelNumber(level);
    engine::Scene* scene = GameWorld::sceneWithLevelParser(*file, progress()->getCurrentPlayingLevelRewardData());
    if (!scene) return;

    if (energy > 0) {
        if (!progress()->getUnlimitedEnergy()) progress()->getPlayerParameters()->decreaseEnergyForValue(energy);
        progress()->setSpendEnergyFlagForLevel(true, chapter, level);
    }
    enterLevel(scene, true);
}

std::string GameDirector::tutorialLevelPath(eTutorialsKeys key) {
    return engine::format("levels/tutorials/level_%d.plist", TutorialTables::numberOf(key));
}

void GameDirector::startTutorialLevel(eTutorialsKeys key) {
    startTutorialLevel(key, false);
}

bool GameDirector::startTutorialLevel(eTutorialsKeys key, bool replacesLevels) {
    const LevelFileParser* file = readLevel(tutorialLevelPath(key));
    if (!file) return false;
    ResourcesManager::sharedManager()->loadResourcesForLocationIfNeeded(
        TutorialTables::getTutorialSpecialLevelsLocation(), TutorialTables::getTutorialSpecialLevelsDayTime());
    progress()->setCurrentPlayingTutorialKey(key);
    engine::Scene* scene = GameWorld::sceneWithLevelParser(*file, nullptr);
    if (!scene) return false;

    enterLevel(scene, replacesLevels);
    StatisticsManager::tutorialStart_onlyFirstTime(TutorialTables::numberOf(key), progress()->getSummaryStarsCount());
    return true;
}

void GameDirector::enterLevel(engine::Scene* scene, bool replacesLevels) {
    SoundManager::sharedManger()->preloadLevelSounds(progress()->getCurrentLocation());
    SoundManager::sharedManger()->startPlayingGameWorldMusic(progress()->getCurrentLocation());
    progress()->setLastLevelCompletedFlag(false);
    if (replacesLevels) Director::instance().popToRootScene();
    Director::instance().pushScene(scene);
    SystemWrapper::turnMultiTouchON();
}

bool GameDirector::startNextTutorialLevel() {
    const eTutorialsKeys current = progress()->currentPlayingTutorialKey;
    const eTutorialsKeys from = current == TutorialTables::kLessons.back().key ? eTutorialsKeys::None : current;
    for (const TutorialTables::Lesson& lesson : TutorialTables::kLessons) {
        if (lesson.key >= from && !progress()->getPlayerParameters()->getTutorialSpecialLevelsCompletedFlag(lesson.key))
            return startTutorialLevel(lesson.key, false);
    }
    return false;
}

void GameDirector::restartCurrentLevel() {
    if (progress()->isTutorialLevel())
        startTutorialLevel(progress()->currentPlayingTutorialKey, true);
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
    if (engine::Scene* scene = Director::instance().getRunningScene()) scene->removeChildByTag(kLoadingViewTag);
}

void GameDirector::quitFromGame() {
    Director::instance().end();
}
