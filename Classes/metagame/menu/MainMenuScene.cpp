#include "metagame/menu/MainMenuScene.h"

#include "core/Log.h"
#include "core/Random.h"
#include "gameplay/GameDirector.h"
#include "metagame/menu/CreditsWindowLayer.h"
#include "metagame/menu/QuitWindowLayer.h"
#include "metagame/menu/TutorialAwardWindowLayer.h"
#include "metagame/progress/GameProgress.h"
#include "metagame/shops/FortuneWheelWindowLayer.h"
#include "scene/Director.h"
#include "shell/BuildSettings.h"
#include "shell/LocalizedString.h"
#include "shell/PlatformParams.h"
#include "shell/SoundManager.h"
#include "shell/services/InAppManager.h"
#include "shell/services/StatisticsManager.h"
#include "skeleton/Skeleton.h"
#include "toolkit/layout/MultiResolutionScaling.h"
#include "toolkit/windows/AlertWindowLayer.h"

using Pushed = StatisticsManager::ePushTheButtonReason;

MainMenuScene::MainMenuScene() {
    setBackKeyEnabled(true);
}

engine::Scene* MainMenuScene::sceneRunning(std::string_view timeline) {
    const auto [menu, timelines] =
        engine::readLayout<MainMenuScene>("main_menu.ccbi", PlatformParams::CURRENT_INTERFACE_ACTIVE_SIZE());
    if (!menu) return nullptr;
    menu->initSpineAnimations();
    menu->initCatHead();
    menu->initSoundsButtons();
    timelines->run(timeline);

    auto* scene = engine::make<engine::Scene>();
    addAt(scene, menu, engine::Director::instance().getWinSize().center());
    return scene;
}

engine::Scene* MainMenuScene::startScene() {
    engine::Scene* scene = sceneRunning("MainMenuStart");
    if (!scene) return nullptr;
    SoundManager::sharedManger()->startPlayingMenuMusic();
    SoundManager::sharedManger()->playStartGameSound();
    GameSocialService::login();
    return scene;
}

engine::Scene* MainMenuScene::defaultScene() {
    return sceneRunning("Loop");
}

bool MainMenuScene::onAssignLayoutMember(const engine::LayoutMember& member) {
    return member.bind("backSprite", backSprite_) || member.bind("mainHeroPosNode", mainHeroPosNode_) ||
           member.bind("catHead1", catHeads_[0]) || member.bind("catHead2", catHeads_[1]) ||
           member.bind("catHead3", catHeads_[2]) || member.bind("soundOffItem", soundOffItem_) ||
           member.bind("soundOnItem", soundOnItem_) || member.bindOptional("facebookIconFrame", facebookIconFrame_) ||
           member.bindOptional("facebookIconSprite", facebookIconSprite_) ||
           member.bindOptional("quitButton", quitButton_) || member.bindOptional("infoButtonTitle", infoButtonTitle_) ||
           member.bindOptional("playButtonTitle", playButtonTitle_) ||
           member.bindOptional("lotteryButtonTitle", lotteryButtonTitle_) ||
           member.bindOptional("googlePlayItem", googlePlayItem_) ||
           member.bindOptional("gameCenterItem", gameCenterItem_);
}

engine::Selector MainMenuScene::onResolveLayoutMenuSelector(std::string_view name) {
    if (name == "startGame") return selectorOf(this, &MainMenuScene::startGame);
    if (name == "quitGame") return selectorOf(this, &MainMenuScene::quitGame);
    if (name == "loadLeaderboards") return selectorOf(this, &MainMenuScene::loadLeaderboards);
    if (name == "credits") return selectorOf(this, &MainMenuScene::showCredits);
    if (name == "facebookAction") return selectorOf(this, &MainMenuScene::showFacebook);
    if (name == "soundOn") return [this](Node*) { switchSound(true); };
    if (name == "soundOff") return [this](Node*) { switchSound(false); };
    if (name == "showTutorials") return selectorOf(this, &MainMenuScene::showTutorials);
    if (name == "lotteryAction") return selectorOf(this, &MainMenuScene::lotteryAction);
    if (name == "restoreInApp") return selectorOf(this, &MainMenuScene::restoreInApp);
    return {};
}

void MainMenuScene::onNodeLoaded() {
    if (gameCenterItem_) gameCenterItem_->setVisible(false);
    setLocalizedText(infoButtonTitle_, "MAIN_MENU_INFO_TITLE");
    setLocalizedText(playButtonTitle_, "MAIN_MENU_PLAY_TITLE");
    setLocalizedText(lotteryButtonTitle_, "MAIN_MENU_LOTTERY_TITLE");
    const float scale = MultiResolutionScaling::calculateScaleOfBackToActiveInterfaceZone(backSprite_);
    MultiResolutionScaling::applyScaleToAllSpecializedChilds(this, scale, PlatformParams::PARTICLES_SCALE() / 2, scale,
                                                             MultiResolutionScaling::kUnscaled);
    logLayoutLoaded("MainMenuScene");
}

void MainMenuScene::initSpineAnimations() {
    if (engine::Skeleton* hero = addMenuFigure(mainHeroPosNode_, "main_menu_hero", {0.5f, 0}))
        hero->setAnimation("idle_1", true);
}

void MainMenuScene::initCatHead() {
    const float draw = engine::randomUnit();
    const engine::Sprite* shown = catHeads_[draw < 0.33f ? 0 : draw < 0.66f ? 1 : 2];
    for (engine::Sprite* head : catHeads_) head->setVisible(head == shown);
}

void MainMenuScene::initSoundsButtons() {
    const bool on = GameProgress::sharedProgress()->getPlayerParameters()->getSoundEnabled();
    soundOnItem_->setVisible(on);
    soundOffItem_->setVisible(!on);
}

void MainMenuScene::switchSound(bool on) {
    GameProgress::sharedProgress()->applySoundEnabled(on);
    initSoundsButtons();
    StatisticsManager::pushTheButton(on ? Pushed::SoundOn : Pushed::SoundOff);
}

void MainMenuScene::startGame() {
    GameDirector::sharedDirector()->runCurrentLocationMapScene(true);
}

void MainMenuScene::showTutorials() {
    auto* chooser = ChooseTutorialWindowLayer::createFromCCB();
    if (chooser) chooser->setDelegate(this);
    showWindow(chooser, true);
}

void MainMenuScene::showTutorialAwardWindow(bool awardGiven) {
    showWindow(TutorialAwardWindowLayer::createFromCCBWithAwardGivenFlag(awardGiven), true);
}

void MainMenuScene::lotteryAction() {
    showWindow(FortuneWheelWindowLayer::createFromCCB(), true);
}

void MainMenuScene::showCredits() {
    showWindow(CreditsWindowLayer::createFromCCB(), true);
}

void MainMenuScene::restoreInApp() {
    InAppManager::sharedInstance()->tryRestoreTransaction();
}

void MainMenuScene::quitGame() {
    showWindow(QuitGameWindowLayer::createFromCCB(), true, [this](WindowLayer* sender) { quitGameOKAction(sender); });
    StatisticsManager::pushTheButton(Pushed::ExitGame);
}

void MainMenuScene::quitGameOKAction(WindowLayer*) {
    GameDirector::sharedDirector()->quitFromGame();
}

bool MainMenuScene::keyBackClicked() {
    quitGame();
    return true;
}

void MainMenuScene::loadLeaderboards() {
    GameSocialService::showLeaderboard(settings::kLeaderboardId);
    StatisticsManager::pushTheButton(Pushed::LeaderBoards);
}

void MainMenuScene::showFacebook() {
    FacebookWrapper::sharedInstance()->delegate = this;
    if (FacebookWrapper::isLogged())
        FacebookWrapper::logout();
    else
        FacebookWrapper::login();
    StatisticsManager::facebookClick(StatisticsManager::eFacebookReason::MainMenu);
}

void MainMenuScene::facebookDidLogin() {
    StatisticsManager::facebookLogin(StatisticsManager::eFacebookReason::MainMenu);
}

void MainMenuScene::setTouchEnabled(bool enabled) {
    setBackKeyEnabled(enabled);
    setChildLayersTouchEnabled(enabled);
}

void MainMenuScene::loginToGameCenter(float) {
    GameSocialService::login();
}

void MainMenuScene::showRestoredInAppIfNeeded() {
    static bool shown = false;
    if (!std::exchange(shown, true))
        AlertWindowLayer::showAlert(LocalizedString("IN_APP_ACTION_RESTORE_COMPLETED"), true);
}

void MainMenuScene::onEnterTransitionDidFinish() {
    WindowsManagerLayer::onEnterTransitionDidFinish();
    engine::log("<<<<<<<<<<<<<<< Menu Scene On Enter did finished");
}
