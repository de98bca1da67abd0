/*
 * Builds a level from its file and runs it as the meeting point of rules, world and interface. The
 * rules report here when bombs change or the level ends, the menu passes on what the player
 * decides, and the scene hands the work to the world and refreshes the buttons. A window or the
 * pause layer stops play through setPlaying; play goes on when the last window closes or the pause
 * ends. The end of a level opens the result window, whose buttons lead back here.
 */
#include "gameplay/scene/GameWorld.h"

#include "core/Log.h"
#include "gameplay/GameDirector.h"
#include "gameplay/level/LevelFileParser.h"
#include "gameplay/result/WinLoseWindowLayer.h"
#include "gameplay/world/GameWorldLayer.h"
#include "gameplay/world/MainHeroInGame.h"
#include "gameplay/world/ParallaxBackground.h"
#include "metagame/map/ContractWindowLayer.h"
#include "metagame/progress/GameProgress.h"
#include "metagame/shops/BundleSalesPackWindowLayer.h"
#include "metagame/shops/EnergyShopWindowLayer.h"
#include "metagame/shops/ItemMallWindowLayer.h"
#include "scene/Director.h"
#include "shell/Notifications.h"
#include "shell/PlatformParams.h"
#include "shell/SoundManager.h"
#include "shell/services/PromotionServicesBridge.h"
#include "shell/services/SystemWrapper.h"
#include "toolkit/scrolling/ZoomScrollLayer.h"

namespace {

constexpr int kWorldZ = -1;
constexpr int kInterfaceZ = 10;
constexpr int kPauseZ = 20;
constexpr int kStarsZ = 30;

constexpr float kHeadroom = 1.15f;
constexpr float kElbowRoom = 1.7f;
constexpr float kLargestZoom = 1.6f;
/// Of the world's width, from its middle.
constexpr float kForemanPlace = 0.42f;

constexpr std::string_view kFinishOffer = "finishOffer";
constexpr int kBonusTutorials = 3840;

GameProgress* progress() {
    return GameProgress::sharedProgress();
}

}  // namespace

GameWorld::GameWorld() : TutorialController(static_cast<Node&>(*this)) {
    setTouchEnabled(true);
    setBackKeyEnabled(true);
}

// A level that can't be built gives null. When a tutorial shows at the start, the opening
// animations aren't begun here.
engine::Scene* GameWorld::sceneWithLevelFilePath(const std::string& path, const sReward* reward) {
    auto* layer = engine::make<GameWorld>();
    if (!layer->initWithLevelFilePath(path, reward)) return nullptr;
    layer->world_->getMainHero()->start();
    if (!layer->showTutorialIfNeededAtStart()) layer->startGameLevelAnimations();
    return engine::make<engine::Scene>(layer);
}

// Picks the scale first, then the width, which depends on it. On a 480 by 320 screen with a base
// scale of 32, a level 12 units high needs 13.8 and shrinks the scale to about 23.2, while one 8
// high needs 9.2 and keeps 32.
engine::Size GameWorld::gameWorldSizeFromLevelSizeWithPTMCorrecting(b2Vec2 levelSize) {
    const engine::Size screen = engine::Director::instance().getWinSize();
    PlatformParams* profile = PlatformParams::sharedInstance();
    const float unitsHigh = levelSize.y * kHeadroom;
    profile->setPTM_current(unitsHigh > screen.height / profile->getPTM_base() ? screen.height / unitsHigh
                                                                               : profile->getPTM_base());

    const float wanted = levelSize.x * kElbowRoom * profile->getPTM_current();
    engine::log("level width - %f", levelSize.x);
    engine::log("GameWorldWidth - %f", wanted);
    // At a scale of 32 on a 480 by 320 screen, a level 20 units wide wants 1088 and is held to
    // 960, three screen heights. One 8 wide wants about 435, less than the screen, and gets two
    // screen heights, 640.
    profile->setGameWorldSize(
        {wanted > screen.width ? std::min(wanted, 3 * screen.height) : 2 * screen.height, screen.height});
    return profile->getGameWorldSize();
}

bool GameWorld::initWithLevelFilePath(const std::string& path, const sReward* reward) {
    const LevelFileParser* level = LevelFileParser::createWithFilePath(path);
    if (level && !level->getLevelParameters()) engine::logError("%s: the level has no parameters", path.c_str());
    return level && initWithLevelParser(*level, reward);
}

// A level without parameters has no rules, which the interface, the stars and the foreman need: it isn't built.
bool GameWorld::initWithLevelParser(const LevelFileParser& level, const sReward* reward) {
    const auto parameters = level.getLevelParameters();
    if (!parameters) return false;
    // Also stores the scale and the world size in the shared PlatformParams, so it comes before
    // the world is made and filled.
    const engine::Size size = gameWorldSizeFromLevelSizeWithPTMCorrecting(level.getLevelSize());
    rules_ = LevelController::createWithLevelParameters(*parameters, reward, this);

    world_ = GameWorldLayer::gameWorldLayerWithSize(size);
    world_->setLevelController(rules_);
    world_->setAnchorPoint({0.5f, 0});
    world_->ignoreAnchorPointForPosition(false);
    world_->setLensDelegate(this);
    initParallaxWithGameLayer();
    level.loadLevelObjectsToDelegate(world_);
    // Stands the foreman to the right of where x = 0 falls: in a world 960 wide, by about 403
    // points.
    world_->getMainHero()->setPosition(PlatformParams::convertToScreen({0, rules_->getSuccessHeight()}) +
                                       engine::Vec2{kForemanPlace * size.width, 0});

    menu_ = GameMenuLayer::createWithParams(rules_, this);
    conditions_ = ConditionsLayer::createFromCCB(rules_);
    if (!menu_ || !conditions_) return false;
    addChild(menu_, kInterfaceZ);
    addChild(conditions_, kStarsZ);
    conditions_->setDelegate(this);
    updateExplodeButton();

    // Comes after the menu and the conditions are in place, since showing a window switches both
    // off.
    offerBundleAfterLosses();
    SystemWrapper::turnMultiTouchON();
    return true;
}

void GameWorld::initParallaxWithGameLayer() {
    view_ = addAt(this, engine::make<ZoomScrollLayer>(), {}, {}, kWorldZ);
    view_->setMaxScaleFactor(kLargestZoom);
    view_->setContentNode(
        ParallaxBackground::nodeWithFrontNode(world_, world_->getAnchorPoint(), getContentSize().at(0.5f, 0)));
}

void GameWorld::offerBundleAfterLosses() {
    // The offer comes at 3, 6, 9 losses and so on; a count of 0, also a multiple of 3, is ruled
    // out by the first test.
    const int losses = progress()->getLoseCounter();
    if (losses > 2 && losses % 3 == 0 && progress()->isAnyBonusFromInventoryAvaiable())
        showWindow(BundleSalesPackWindowLayer::createFromCCB(true), false,
                   [this](WindowLayer*) { bonusWasBoughtAction(); });
}

void GameWorld::bonusWasBoughtAction() {
    menu_->updateState();
}

// Only the level on stage listens: a finished tutorial level lives on under the next.
void GameWorld::onEnter() {
    WindowsManagerLayer::onEnter();
    superBombExploded_ = {notifications::kSuperBombEarthquake, this,
                          [this](const engine::Dictionary&) { superBombEarthQueake(); }};
    earthquakeStepped_ = {notifications::kEarthquakeBonusScroll, this,
                          [this](const engine::Dictionary& step) { earthQuakeBonusScrollEffect(step); }};
}

void GameWorld::onExit() {
    // Empty values replace the subscriptions, whose handlers point to this scene, so these
    // notifications don't reach it off stage.
    superBombExploded_ = {};
    earthquakeStepped_ = {};
    WindowsManagerLayer::onExit();
}

// A plain switch, not a count: showWindow and windowClosed must call it only for the first window
// opened and the last one closed.
void GameWorld::setPlaying(bool playing) {
    world_->setPause(!playing);
    setTouchEnabled(playing);
    setInterfaceMenuEnabled(playing);
}

void GameWorld::setInterfaceMenuEnabled(bool enabled) {
    menu_->setTouchEnabled(enabled);
    conditions_->setEnabled(enabled);
}

void GameWorld::updateExplodeButton() {
    // Not while a chain goes off: its bombs still count as placed, but a second press would do nothing.
    menu_->getExplodeButtonItem()->setEnabled(bombsPlacedOnBeamsCount() > 0 && !world_->isExploding());
}

void GameWorld::showWindow(WindowLayer* window, bool animated) {
    if (!window) return;
    removeTutorialIfNeeded();
    // Asked before the window joins the stack, so it holds only for the first one. Later windows
    // find play already stopped.
    if (!areWindowsInStack()) {
        setPlaying(false);
        SystemWrapper::turnMultiTouchOFF();
        engine::postNotification(notifications::kHintShouldBeRemoved);
    }
    WindowsManagerLayer::showWindow(window, animated);
}

void GameWorld::windowClosed(WindowLayer* sender) {
    WindowsManagerLayer::windowClosed(sender);
    // Asked after the base class has dealt with the closed window, so it is about those left
    // beneath it.
    if (areWindowsInStack()) return;
    setPlaying(true);
    SystemWrapper::turnMultiTouchON();
}

bool GameWorld::keyBackClicked() {
    pause();
    return true;
}

void GameWorld::pause() {
    // An open window has already paused the world, so this also keeps the back key from putting a
    // pause layer over one.
    if (world_->getPause() || getShowingTutorial()) return;
    // Made before play stops, so a layout that can't be read leaves the level running.
    PauseLayer* layer = PauseLayer::createFromCCB();
    if (!layer) return;
    setPlaying(false);
    layer->setDelegate(this);
    addChild(layer, kPauseZ);
}

void GameWorld::resumeToGameFromPause() {
    setPlaying(true);
}

// What the rules say.

void GameWorld::levelFinished(const LevelReport& report) {
    WinLoseWindowLayer* window = WinLoseWindowLayer::createFromCCBWithLevelReport(report, rules_->getReward());
    if (!window) return backToMapFromWinLose();  // a level paused for good, with no way on, would trap the player
    window->setDelegate(this);
    showWindow(window, false);
}

void GameWorld::levelBombsCountChanged() {
    menu_->updateState();
    updateExplodeButton();
    showTutorialOnBombsChangedIfNeeded();
}

bool GameWorld::thereAreNoBeamsForBombsPlacing() {
    return !world_->hasBeamsForBombs();
}

int GameWorld::bombsPlacedOnBeamsCount() {
    return static_cast<int>(world_->getBombsArray().size());
}

// The offer comes two seconds late, under a name by which explode can call it off.
void GameWorld::allowToFinishManualy() {
    scheduleOnce(
        kFinishOffer, [this] { menu_->setFinishLevelButtonActive(true); }, 2);
}

// What the player decides.

void GameWorld::changeBombTypeTo(eBombTypes kind) {
    world_->setCurrentBombType(kind);
    showTutorialOnBombTypeChangedIfNeeded();
}

void GameWorld::explode() {
    // Without a blast nothing below happens: the finish button and a pending offer stay as they
    // were.
    if (!world_->explode()) return;
    if (isGuidedFirstLevel()) removeTutorialIfNeeded();
    unschedule(kFinishOffer);  // an offer still on its way would bring the button back over the new blasts
    menu_->setFinishLevelButtonActive(false);
    scheduleOnce(
        "blastShake", [this] { startEarthQuake(); }, 0.1f);
    updateExplodeButton();
}

void GameWorld::restart() {
    PromotionServicesBridge::postShowingContent();
    const int chapter = progress()->currentPlayingChapterNumber;
    const int level = progress()->currentPlayingLevelNumber;
    // A restart that costs no energy goes ahead at once. One that does goes through the contract
    // window, which calls back to start the level or to open the energy shop.
    if (progress()->isTutorialLevel() || progress()->getNeededEnergyForLevelStart(chapter, level) == 0)
        return GameDirector::sharedDirector()->restartCurrentLevel();

    ContractWindowLayer* contract = ContractWindowLayer::createFromCCB(chapter, level);
    if (!contract) return;
    contract->applyTextForRestartFromGame();
    contract->offerOn(
        this, false, [this](ContractWindowLayer* sender) { startLevelOkAction(sender); },
        [this](ContractWindowLayer* sender) { needMoreEnergy(sender); });
}

void GameWorld::needMoreEnergy(ContractWindowLayer*) {
    showWindow(EnergyShopWindowLayer::createFromCCB(), false);
}

void GameWorld::startLevelOkAction(ContractWindowLayer* sender) {
    sender->startContractedLevel();
}

// Ending by hand takes the same path as an ending called by the rules, with a report made on the
// spot.
void GameWorld::finishLevel() {
    levelFinished(rules_->createLevelReport());
}

void GameWorld::applyBonus(eBonusTypes bonus) {
    // In a tutorial level a bonus is free: the player's stock isn't touched.
    if (!progress()->isTutorialLevel()) progress()->getPlayerParameters()->decreaseBonusTypeCountForValue(bonus, 1);
    removeTutorialOfTypes(kBonusTutorials);
    switch (bonus) {
        case eBonusTypes::Earthquake:
            world_->startEarthQuakeToPhysicWorld();
            startEarthQuake();
            break;
        case eBonusTypes::BombUpgrade: world_->applyBombUpgradeToPlacedBombs(); break;
        case eBonusTypes::Shield: world_->applyShieldsOnReporters(); break;
        case eBonusTypes::SuperBomb: break;  // it is placed like any other bomb
    }
    SoundManager::sharedManger()->playBonusUseSound(bonus);
}

void GameWorld::backToMapFromWinLose() {
    GameDirector::sharedDirector()->backToMap();
}

void GameWorld::shopFromWinLose() {
    showItemsMallShop();
}

// Opened from the result window, the shop lies on top of it. Closing the shop leaves that window
// in the stack, so play doesn't resume.
void GameWorld::showItemsMallShop() {
    showWindow(ItemMallWindowLayer::createFromCCB(false), false);
}
