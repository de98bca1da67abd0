#include "metagame/menu/LoadingScene.h"

#include "layout/LayoutReader.h"
#include "metagame/menu/MainMenuScene.h"
#include "metagame/progress/GameProgress.h"
#include "scene/Director.h"
#include "shell/CachedFilesDictionary.h"
#include "shell/GameApplication.h"
#include "shell/ResourcesManager.h"
#include "toolkit/Widgets.h"
#include "toolkit/layout/MultiResolutionScaling.h"

using engine::Director;

engine::Scene* LoadingScene::scene() {
    // The menus' and a level's pictures decode on other threads while this screen shows.
    const int chapter = GameProgress::sharedProgress()->currentPlayingChapterNumber;
    ResourcesManager::sharedManager()->prefetchLaunchPictures(GameProgress::getLocationTypeOfChapter(chapter),
                                                              GameProgress::getDaytimeOfChapter(chapter));
    auto* layer = engine::readLayout<LoadingScene>("loading.ccbi", Director::instance().getWinSize()).root;
    if (!layer) return nullptr;
    layer->scheduleOnce(
        "load", [layer] { layer->loadResources(); }, 0.5f);
    return engine::make<engine::Scene>(layer);
}

bool LoadingScene::onAssignLayoutMember(const engine::LayoutMember& member) {
    return member.bind("backSprite", backSprite_) || member.bind("loadingLabel", loadingLabel_);
}

void LoadingScene::onNodeLoaded() {
    setLocalizedText(loadingLabel_, "LOADING_TITLE");
    const float scale = MultiResolutionScaling::calculateScaleOfBackToActiveInterfaceZone(backSprite_);
    MultiResolutionScaling::applyScaleToAllSpecializedChilds(this, scale, MultiResolutionScaling::kUnscaled, scale,
                                                             MultiResolutionScaling::kUnscaled);
}

void LoadingScene::onExit() {
    Layer::onExit();
    ResourcesManager::sharedManager()->unLoadLoadingBackgroundTexture();
}

void LoadingScene::loadResources() {
    const int chapter = GameProgress::sharedProgress()->currentPlayingChapterNumber;
    ResourcesManager* resources = ResourcesManager::sharedManager();
    resources->loadPhysicsModels();
    resources->loadMainMenuResources();
    resources->loadMenuWindowsResources();
    resources->loadResourcesForLocationIfNeeded(GameProgress::getLocationTypeOfChapter(chapter),
                                                GameProgress::getDaytimeOfChapter(chapter));
    resources->loadGameWorldResourcesCommon();
    resources->loadEffectsResources();
    CachedFilesDictionary::shared();  // or else the first explosion would read the particle files
    resourcesCompletelyLoaded(0);
}

void LoadingScene::showCompletnessPercentAndLoadNextStage(float) {
    scheduleOnce(
        "load", [this] { loadResources(); }, 0);
}

void LoadingScene::resourcesCompletelyLoaded(float) {
    if (engine::Scene* menu = MainMenuScene::startScene())
        Director::instance().replaceScene(menu, {1, {255, 255, 255}});
    else
        GameApplication::giveUpLoading();  // rather than a loading screen that never ends
}
