/*
 * Runs the map screen: swaps chapter pages, opens level offers and shops, and refreshes the page
 * and the player's panel. A level button arrives through startLevel, which opens an offer whose
 * callbacks lead either to GameDirector or to the energy shop. Closing a window brings the whole
 * screen up to date, and that update may in turn schedule the offer of the next level.
 * GameProgress holds the current chapter, which pushChapter sets and the delayed offer reads.
 */
#include "metagame/map/MapScene.h"

#include "gameplay/GameDirector.h"
#include "metagame/map/ContractWindowLayer.h"
#include "metagame/map/MapContentLayer.h"
#include "metagame/map/MapScrollLayer.h"
#include "metagame/menu/ChooseChapterWindowLayer.h"
#include "metagame/menu/MainMenuScene.h"
#include "metagame/offers/BuyUnlimitedUnergyLayer.h"
#include "metagame/offers/EnergyInfoWindowLayer.h"
#include "metagame/progress/GameProgress.h"
#include "metagame/shops/BundleSalesPackWindowLayer.h"
#include "metagame/shops/EnergyShopWindowLayer.h"
#include "metagame/shops/FortuneWheelWindowLayer.h"
#include "metagame/shops/ItemMallWindowLayer.h"
#include "metagame/shops/QuickPaymentMallWindowLayer.h"
#include "metagame/shops/UnlockLevelsWindowLayer.h"
#include "scene/Director.h"
#include "shell/PlatformParams.h"
#include "shell/ResourcesManager.h"
#include "shell/services/SystemWrapper.h"

using engine::Director;

namespace {

// The page and the free spin mark can share the number 10 because they are looked up under
// different parents, the scene and the lottery button.
constexpr int kPageTag = 10;
constexpr int kFreeSpinMarkTag = 10;
constexpr std::string_view kContractOffer = "contractOffer";

struct ButtonNames {
    const char* item;
    const char* title;
    const char* textKey;
};
// Rows pair with buttons_ by index, so the two sizes must agree, and kLotteryButton has to follow
// the lottery row if the order changes.
constexpr std::array<ButtonNames, 5> kButtons{{
    {"lotteryButton", "lotteryTitle", "MAP_LOTTERY_TITLE"},
    {"backItem", "backTitle", "MAP_BACK_TITLE"},
    {"chapterItem", "chapterTitle", "MAP_CHAPTER_TITLE"},
    {"quickPaymentMallItem", "quickPaymentMallTile", "MAP_QUICK_PAYMENT_MALL_TITLE"},
    {"bandleSalesItem", "bandleSalesTitle", "MAP_BANDLE_SALES_TITLE"},
}};
constexpr std::size_t kLotteryButton = 0;

bool updateContractOnAppearFlag = false;

GameProgress* progress() {
    return GameProgress::sharedProgress();
}

}  // namespace

MapScene::MapScene() {
    // A new map drops any earlier request, so updateCurrentlyPlayedContractWhenMapWillAppear has
    // to be called after the scene is built and before its entry transition ends.
    updateContractOnAppearFlag = false;
    setBackKeyEnabled(true);
}

MapScene* MapScene::createForCurrentChapter() {
    // The buttons' pictures come with the location's art.
    const int chapter = progress()->currentPlayingChapterNumber;
    ResourcesManager::sharedManager()->loadResourcesForLocationIfNeeded(GameProgress::getLocationTypeOfChapter(chapter),
                                                                        GameProgress::getDaytimeOfChapter(chapter));
    auto* map = readLayoutOfClass<MapScene>("MapScene", "map_scene.ccbi", Director::instance().getWinSize()).root;
    if (!map) return nullptr;
    // The page has to be in place before scrolling, since the scroll layer is created with it. If
    // the page couldn't be read, the map still opens, just without one.
    map->pushChapter(chapter);
    if (MapScrollLayer* scroll = map->getMapScrollLayer())
        scroll->scrollWithDeltaOffsetPoint(progress()->getLastMapOffset());
    return map;
}

void MapScene::updateCurrentlyPlayedContractWhenMapWillAppear() {
    updateContractOnAppearFlag = true;
}

// Returns true only if it started the level. That takes chapter 0 as the current one, and its
// level 1 without the spend flag, without stars and with its tutorial not completed; any one of
// these failing leaves the player on the map.
bool MapScene::startFirstChapterLevelIfNeeded() {
    if (progress()->currentPlayingChapterNumber != 0 || progress()->getSpendEnergyFlagForLevel(0, 1) ||
        progress()->getStarsCountOfLevel(0, 1) != 0 ||
        progress()->getPlayerParameters()->getTutorialSpecialLevelsCompletedFlag(tutorialKeyOfChapterNumber(0)))
        return false;
    // Set before the start, so that a later call sees the flag and doesn't give the level away
    // again.
    progress()->setSpendEnergyFlagForLevel(true, 0, 1);
    GameDirector::sharedDirector()->startLevelNumberedForEnergy(0, 1, 0);
    return true;
}

eTutorialsKeys MapScene::tutorialKeyOfChapterNumber(int chapter) {
    constexpr std::array<eTutorialsKeys, kChapterCount> kKeys{eTutorialsKeys::FirstLevel, eTutorialsKeys::ShrapnelBomb,
                                                              eTutorialsKeys::FireBomb,   eTutorialsKeys::VacuumBomb,
                                                              eTutorialsKeys::FreezeBomb, eTutorialsKeys::LaserBomb};
    // The range check guards the array index: chapter 2 gives FireBomb, while -1 gives None.
    return chapter >= 0 && chapter < kChapterCount ? kKeys[chapter] : eTutorialsKeys::None;
}

bool MapScene::onAssignLayoutMember(const engine::LayoutMember& member) {
    for (std::size_t i = 0; i < kButtons.size(); ++i)
        if (member.bind(kButtons[i].item, buttons_[i].item) || member.bind(kButtons[i].title, buttons_[i].title))
            return true;
    return member.bindOptional("removeAdItem", removeAdItem_);
}

engine::Selector MapScene::onResolveLayoutMenuSelector(std::string_view name) {
    if (name == "backButton") return selectorOf(this, &MapScene::pressedBackButton);
    if (name == "chapterButton") return selectorOf(this, &MapScene::chapterButton);
    if (name == "quickPaymentMall") return selectorOf(this, &MapScene::quickPaymentMallButton);
    if (name == "bundleSalesPackage") return selectorOf(this, &MapScene::bundleSalesPackageButton);
    if (name == "lottery") return selectorOf(this, &MapScene::lotteryOkAction);
    return {};
}

void MapScene::onNodeLoaded() {
    loadPlayerParametersPanel();
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        buttons_[i].item->multiplyScale(PlatformParams::PLATFORM_Scale());
        buttons_[i].title->multiplyScale(PlatformParams::PLATFORM_Scale());
        setLocalizedText(buttons_[i].title, kButtons[i].textKey);
    }
}

void MapScene::loadPlayerParametersPanel() {
    panel_ = PlayerParametersLayer::createFromCCB();
    // The panel can be null if it wasn't created, which is why later uses of panel_ check it. This
    // scene becomes its delegate and so receives its requests for shops.
    if (panel_) addAt(this, panel_, getContentSize().at(1, 1), {1, 1}, 10)->setDelegate(this);
}

MapScrollLayer* MapScene::getMapScrollLayer() const {
    return getChildByTag<MapScrollLayer>(kPageTag);
}

void MapScene::pushChapter(int chapter) {
    // Asking for the chapter already on show changes nothing, so its scroll position and button
    // states stay as they are.
    if (const MapScrollLayer* shown = getMapScrollLayer();
        shown && shown->getMapPage()->getItsChapterNumber() == chapter)
        return;
    // The old page goes before the new one is read. If that reading fails, the map has no page,
    // and callers of getMapScrollLayer must expect null.
    removeChildByTag(kPageTag);
    ResourcesManager::sharedManager()->loadResourcesForLocationIfNeeded(GameProgress::getLocationTypeOfChapter(chapter),
                                                                        GameProgress::getDaytimeOfChapter(chapter));
    progress()->currentPlayingChapterNumber = chapter;
    // Level numbers repeat in each chapter, so a number kept from the old one could make
    // updateProgress animate the wrong button on this page.
    progress()->setCurrentPlayingLevelNumber(GameProgress::kNoLevel);
    if (MapContentLayer* page = MapContentLayer::createFromCCBWithChpaterNumber(chapter))
        addChild(MapScrollLayer::createWithPage(page, this), -1, kPageTag);
}

void MapScene::showWindow(WindowLayer* window, bool animated) {
    // Cancels the delayed level offer. The offer does check for open windows when it fires, but a
    // window opened and closed within the 1.4 seconds would slip past that check, and the offer
    // would pop up after it.
    unschedule(kContractOffer);
    WindowsManagerLayer::showWindow(window, animated);
}

void MapScene::windowClosed(WindowLayer* sender) {
    // The base class handles the closing first, because updateProgress can lead to
    // startCurrentProgressContractAfterDelay, which gives up while windows are in the stack.
    WindowsManagerLayer::windowClosed(sender);
    updateProgress();
}

void MapScene::setTouchEnabled(bool enabled) {
    Layer::setTouchEnabled(enabled);
    // The back key follows touch, so it can't leave the map while the screen is disabled.
    setBackKeyEnabled(enabled);
    setChildLayersTouchEnabled(enabled);
}

bool MapScene::keyBackClicked() {
    pressedBackButton();
    return true;
}

void MapScene::onEnterTransitionDidFinish() {
    WindowsManagerLayer::onEnterTransitionDidFinish();
    // Reads and clears the request in one step, so that it is served once and a later entry
    // doesn't repeat it.
    if (std::exchange(updateContractOnAppearFlag, false)) {
        updateProgress();
        if (progress()->getLastLevelCompletedFlag()) {
            // Cleared before the chapter chooser opens, so that the chooser comes up by itself
            // only once for a completed last level.
            progress()->setLastLevelCompletedFlag(false);
            chapterButton();
        }
    }
    updateLotteryButton();
}

void MapScene::updateProgress() {
    // Has to come first: the page compares its buttons with the progress level to find the one to
    // open.
    progress()->updateCurrentProgressLevel();
    if (MapScrollLayer* scroll = getMapScrollLayer()) scroll->updateProgress();
    if (panel_) panel_->updateProgress();
    updateLotteryButton();
}

void MapScene::loadProgess() {
    progress()->updateCurrentProgressLevel();
    if (MapScrollLayer* scroll = getMapScrollLayer()) {
        scroll->getMapPage()->loadProgress();
        scroll->updateAvatar(false);
    }
    if (panel_) panel_->updateProgress();
    updateLotteryButton();
}

void MapScene::updateLotteryButton() {
    Node* button = buttons_[kLotteryButton].item;
    // This runs after each refresh, so the old mark is removed first; otherwise marks would stack
    // up, and one would stay after the free spin is used.
    button->removeChildByTag(kFreeSpinMarkTag);
    if (progress()->getPlayerParameters()->isFreeLotterySpinAvaible())
        addSprite(button, "map_button_exclamation.png", button->getContentSize().at(0.8f, 0.75f), engine::kCenterAnchor,
                  1)
            ->setTag(kFreeSpinMarkTag);
}

void MapScene::pressedBackButton() {
    // If the menu scene can't be made, the player simply stays on the map.
    if (engine::Scene* menu = MainMenuScene::defaultScene()) Director::instance().replaceScene(menu, {0.5f});
}

void MapScene::chapterButton() {
    auto* chooser = ChooseChapterWindowLayer::createFromCCB();
    if (!chooser) return;
    chooser->setUnlockChapterSelector([this](int chapter) { unlockChapter(chapter); });
    // The chapter is read from the chooser when OK runs, not when the window opens, so it is the
    // player's final choice.
    showWindow(chooser, true, [this, chooser](WindowLayer*) { changeChapterOkAction(chooser->getChapter()); });
}

void MapScene::changeChapterOkAction(int chapter) {
    // The page is switched first because startFirstChapterLevelIfNeeded looks at the current
    // chapter. Choosing chapter 0 can therefore lead straight into its first level.
    pushChapter(chapter);
    startFirstChapterLevelIfNeeded();
    GameDirector::sharedDirector()->hideLoadingView();
}

void MapScene::unlockChapter(int chapter) {
    showWindow(UnlockLevelsWindowLayer::createFromCCBWithChapterNumb(chapter), true);
}

void MapScene::showShop(WindowLayer* shop, bool animated) {
    // Shops opened this way share one OK step, which animates the panel to the new amounts.
    showWindow(shop, animated, [this](WindowLayer* sender) { shopOkAction(sender); });
}

void MapScene::shopOkAction(WindowLayer*) {
    if (panel_) panel_->updateProgressAnimated();
}

void MapScene::showQuickPaymentMall(bool animated) {
    auto* mall = QuickPaymentMallWindowLayer::createFromCCB();
    // The two malls lead to each other. A redirect passes false, so the second one appears without
    // the opening animation that a button press gives.
    if (mall) mall->setRedirectSelector([this](WindowLayer* sender) { showDiamondsShopRedirected(sender); });
    showShop(mall, animated);
}

void MapScene::showDiamondsShop(bool animated) {
    auto* mall = ItemMallWindowLayer::createFromCCB(true);
    if (mall) mall->setRedirectSelector([this](WindowLayer* sender) { quickPaymentRedirect(sender); });
    showShop(mall, animated);
}

void MapScene::showEnergyShopWindow() {
    showShop(EnergyShopWindowLayer::createFromCCB(), true);
}

void MapScene::bundleSalesPackageButton() {
    showShop(BundleSalesPackWindowLayer::createFromCCB(false), true);
}

void MapScene::lotteryOkAction() {
    showWindow(FortuneWheelWindowLayer::createFromCCB(), true);
}

void MapScene::startLevel(int chapter, int level) {
    // A level with all its stars gets the restart window, which has its own layout and ignores
    // updateWindow. Both kinds then take the same path through offerOn, and no level starts until
    // OK reaches startContractOkAction.
    ContractWindowLayer* contract = progress()->getStarsCountOfLevel(chapter, level) == kStarsPerLevel
                                        ? ContractRestartWindowLayer::createFromCCB(chapter, level)
                                        : ContractWindowLayer::createFromCCB(chapter, level);
    if (!contract) return;
    contract->offerOn(
        this, true, [this](ContractWindowLayer* sender) { startContractOkAction(sender); },
        [this](ContractWindowLayer* sender) { needMoreEnergyAction(sender); });
}

void MapScene::startContractOkAction(ContractWindowLayer* sender) {
    sender->startContractedLevel();
}

void MapScene::needMoreEnergyAction(ContractWindowLayer*) {
    // Opened without showShop, so its OK doesn't run the panel's animated update; the panel is
    // refreshed when the window closes. The offer has already marked itself to try OK again.
    showWindow(EnergyShopWindowLayer::createFromCCB(), true);
}

void MapScene::startCurrentProgressContractAfterDelay(float seconds) {
    // Checked here and again when the delay ends, since a window may open in between.
    if (areWindowsInStack()) return;
    scheduleOnce(
        kContractOffer, [this] { startCurrentProgressContractIfNeeded(0); }, seconds);
}

void MapScene::startCurrentProgressContractIfNeeded(float) {
    // Chapter and level are read when the timer fires rather than when it was set, so a page
    // changed meanwhile gets an offer for its own chapter.
    if (!areWindowsInStack()) startLevel(progress()->currentPlayingChapterNumber, progress()->getProgressLevelNumber());
}

void MapScene::startFirstLevelOfChapter(float) {
    const int chapter = progress()->currentPlayingChapterNumber;
    GameDirector::sharedDirector()->startLevelNumberedForEnergy(chapter, 1,
                                                                progress()->getNeededEnergyForLevelStart(chapter, 1));
}

void MapScene::startOkActionEnergyInfo(EnergyInfoWindowLayer* sender) {
    GameDirector::sharedDirector()->startLevelNumberedForEnergy(sender->chapterNumber, sender->levelNumber,
                                                                sender->energyNeeded);
}

// Goes through the offer window, which prices the level anew, whereas startOkActionEnergyInfo
// starts it directly at the price the sender carries.
void MapScene::startLevelAfterEnergyInfo(EnergyInfoWindowLayer* sender) {
    startLevel(sender->chapterNumber, sender->levelNumber);
}

void MapScene::unlimitedUnergyOkAction(BuyUnlimitedUnergyLayer* sender) {
    // With unlimited energy bought, the level costs nothing.
    GameDirector::sharedDirector()->startLevelNumberedForEnergy(
        sender->chapterNumber, sender->levelNumber,
        progress()->getNeededEnergyForLevelStart(sender->chapterNumber, sender->levelNumber));
}

void MapScene::notEnoughOfEnergyAction(WindowLayer*) {
    showEnergyShopWindow();
}

void MapScene::showRateView() {
    SystemWrapper::showRateAlert();
}
