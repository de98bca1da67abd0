/*
 * Takes the game through launch, background, foreground and exit. Launch prepares paths, layouts
 * and services before it shows the loading scene. Going to the background saves, schedules
 * notifications and stops statistics, drawing and sound, and returning undoes the last four.
 * gaveUp links a failed load to the exit, where it keeps anything from being saved.
 */
#include "shell/GameApplication.h"

#include "audio/Audio.h"
#include "core/Log.h"
#include "core/NotificationCenter.h"
#include "gameplay/interface/ConditionsLayer.h"
#include "gameplay/interface/GameMenuLayer.h"
#include "gameplay/interface/PauseLayer.h"
#include "gameplay/scene/GameWorld.h"
#include "metagame/buildings/BuildingItem.h"
#include "metagame/map/ContractItem.h"
#include "metagame/map/MapScene.h"
#include "metagame/menu/LoadingScene.h"
#include "metagame/menu/MainMenuScene.h"
#include "metagame/progress/GameProgress.h"
#include "platform/Host.h"
#include "scene/Director.h"
#include "shell/LocalizedString.h"
#include "shell/Notifications.h"
#include "shell/PlatformParams.h"
#include "shell/services/LocalNotifications.h"
#include "shell/services/PromotionServicesBridge.h"
#include "shell/services/StatisticsManager.h"
#include "shell/storage/AppUpdateManager.h"
#include "toolkit/layout/Scale9SpriteCustomLoader.h"
#include "toolkit/layout/SpriteBatchNodeCustom.h"
#include "toolkit/menus/MenuBatch.h"

using engine::Director;
using engine::registerLoader;

namespace {

bool gaveUp = false;

/// What the running scene shows, if that is a `Screen`.
template <class Screen>
Screen* runningScreen() {
    const engine::Scene* scene = Director::instance().getRunningScene();
    return scene && !scene->getChildren().empty() ? dynamic_cast<Screen*>(scene->getChildren().front().get()) : nullptr;
}

void recoverEnergy() {
    GameProgress::sharedProgress()->getPlayerParameters()->updateEnergyRecovering();
}

void startStatistics() {
    StatisticsManager::shared();
    StatisticsManager::startTracking();
}

void saveProgress() {
    // The flag is cleared before the save so that it is written with the rest, and the next start
    // no longer counts as the first.
    GameProgress::sharedProgress()->setIsFirstLaunch(false);
    GameProgress::sharedProgress()->saveProgress();
}

void stopStatistics() {
    StatisticsManager::stopTracking();
    StatisticsManager::saveData();
}

}  // namespace

void GameApplication::prepareLayouts() {
    // Layouts find their loaders by these strings, so each must be registered before a layout that
    // names it is read; the loading scene is the first.
    registerLoader<LoadingSceneLoader>("LoadingScene");
    registerLoader<GameMenuLoader>("GameMenuLayer");
    registerLoader<MenuBatchLoader>("MenuBatch");
    registerLoader<SpriteBatchNodeLoader>("SpriteBatchNodeCustom");
    registerLoader<Scale9SpriteCustomLoader>("Scale9SpriteCustom");
    registerLoader<ConditionsLayerLoader>("ConditionsLayer");
    registerLoader<MenuBatchItemLoader>("MenuBatchItem");
    registerLoader<MainMenuLoader>("MainMenuScene");
    registerLoader<PauseLayerLoader>("PauseLayer");
    registerLoader<ContractItemLoader>("ContractItem");
    registerLoader<BuildingItemLoader>("BuildingItem");
    registerLoader<PlayerParametersLayerLoader>("PlayerParametersLayer");
    registerLoader<SpineAnimatedButtonLoader>("SpineAnimatedButton");
    // Layout texts are passed through as keys and replaced by their localized strings.
    engine::setLayoutTranslator([](std::string_view key) { return LocalizedString(key); });
}

void GameApplication::giveUpLoading() {
    engine::logError("The game's assets are missing or damaged: %s", engine::host().assetsDirectory.c_str());
    // Set before the director is told to end, so that willTerminate already finds it when the
    // shutdown gets there.
    gaveUp = true;
    Director::instance().end();
}

bool GameApplication::hasGivenUp() {
    return gaveUp;
}

bool GameApplication::didFinishLaunching() {
    // This has to stay first, because whatever opens an asset afterwards depends on those paths.
    PlatformParams::sharedInstance();  // it sets the search paths
    prepareLayouts();
    AppUpdateManager::sharedManager()->updateToCurrentVersion();
    LocalNotifications::removeAllNotifications_withoutFirstAlarm();
    recoverEnergy();
    PromotionServicesBridge::initService();
    startStatistics();
    PlatformParams::sharedInstance()->printDescription();

    engine::Scene* loading = LoadingScene::scene();
    // Without its first scene the game would show a black screen for ever; it ends by its normal road instead.
    if (!loading) {
        // This has already told the director to end; the false result only tells the caller that
        // no scene was set.
        giveUpLoading();
        return false;
    }
    Director::instance().replaceScene(loading);
    return true;
}

void GameApplication::didEnterBackground() {
    // Saving comes first because a mobile system may kill an app in the background without any
    // further call, so willTerminate cannot be relied on.
    saveProgress();
    // Only a running level needs pausing; on other screens the cast gives null.
    // willEnterForeground does not resume the level, so it is still paused when the player
    // returns.
    if (GameWorld* level = runningScreen<GameWorld>()) level->pause();
    engine::postNotification(notifications::kHintShouldBeRemoved);
    LocalNotifications::notifyAllNotifications();
    stopStatistics();
    Director::instance().setAnimating(false);
    engine::audio::pauseAll();
}

void GameApplication::willEnterForeground() {
    // Undoes the stop of drawing and sound made on the way to the background.
    Director::instance().setAnimating(true);
    engine::audio::resumeAll();
    // The map's panel must see the energy arrive, to show it.
    if (!runningScreen<MapScene>()) recoverEnergy();
    // The notifications set on leaving are meant for a player who is away, so they are withdrawn
    // once the game is open again.
    LocalNotifications::removeAllNotifications_withoutFirstAlarm();
    startStatistics();
}

void GameApplication::willTerminate() {
    // A game that gave up on its assets never ran, so its first launch is still to come.
    if (gaveUp) return;
    // Progress is saved again here, since it may have changed after the last trip to the
    // background.
    saveProgress();
    stopStatistics();
    LocalNotifications::notifyAllNotifications();
}
