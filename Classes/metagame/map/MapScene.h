#pragma once

#include <array>

#include "metagame/map/MapActionsDelegate.h"
#include "metagame/map/PlayerParametersLayer.h"
#include "shell/GameTypes.h"
#include "toolkit/windows/WindowsManagerLayer.h"
#include "ui/MenuItem.h"

class BuyUnlimitedUnergyLayer;
class ContractWindowLayer;
class EnergyInfoWindowLayer;
class MapScrollLayer;

/// The screen between the main menu and the levels: one chapter's page, the player's panel and the ways to the shops.
class MapScene : public WindowsManagerLayer,
                 public engine::LayoutOwner,
                 public PlayerParametersLayerDelegate,
                 public MapActionsDelegate {
public:
    MapScene();

    /// Scrolled to where the player left it. Null when its layout can't be read.
    static MapScene* createForCurrentChapter();
    static void updateCurrentlyPlayedContractWhenMapWillAppear();
    /// A new player goes straight into the first level, for free.
    static bool startFirstChapterLevelIfNeeded();
    /// The tutorial level that belongs to the chapter; `eTutorialsKeys::None` for another number.
    static eTutorialsKeys tutorialKeyOfChapterNumber(int chapter);
    /// Asks the player to rate the game in its store. Nothing calls it: the result window asks by itself.
    static void showRateView();

    void pushChapter(int chapter);
    /// Null when the page could not be read.
    MapScrollLayer* getMapScrollLayer() const;

    using WindowsManagerLayer::showWindow;
    void showWindow(WindowLayer* window, bool animated) override;
    void windowClosed(WindowLayer* sender) override;
    void setTouchEnabled(bool enabled) override;
    bool keyBackClicked() override;
    void onEnterTransitionDidFinish() override;

private:
    bool onAssignLayoutMember(const engine::LayoutMember& member) override;
    engine::Selector onResolveLayoutMenuSelector(std::string_view name) override;
    void onNodeLoaded() override;

    void startLevel(int chapter, int level) override;
    void startCurrentProgressContractAfterDelay(float seconds) override;
    void startCurrentProgressContractIfNeeded(float);
    void startContractOkAction(ContractWindowLayer* sender);
    void needMoreEnergyAction(ContractWindowLayer* sender);
    /// Level 1 of the current chapter, for its price.
    void startFirstLevelOfChapter(float);
    // For a note on energy and an offer of unlimited energy, which no screen opens.
    void startOkActionEnergyInfo(EnergyInfoWindowLayer* sender);
    void startLevelAfterEnergyInfo(EnergyInfoWindowLayer* sender);
    void unlimitedUnergyOkAction(BuyUnlimitedUnergyLayer* sender);
    void notEnoughOfEnergyAction(WindowLayer* sender);
    void showEnergyShopWindow() override;
    void showDiamondsShopWindow() override { showDiamondsShop(true); }
    void showDiamondsShopRedirected(WindowLayer*) { showDiamondsShop(false); }
    void quickPaymentMallButton() { showQuickPaymentMall(true); }
    void quickPaymentRedirect(WindowLayer*) { showQuickPaymentMall(false); }
    void shopOkAction(WindowLayer* sender);

    void loadPlayerParametersPanel();
    void pressedBackButton();
    void chapterButton();
    void changeChapterOkAction(int chapter);
    void unlockChapter(int chapter);
    void bundleSalesPackageButton();
    void lotteryOkAction();
    void showQuickPaymentMall(bool animated);
    void showDiamondsShop(bool animated);
    void showShop(WindowLayer* shop, bool animated);
    void updateProgress();
    /// The same without animation.
    void loadProgess();
    void updateLotteryButton();

    struct Button {
        engine::Retained<engine::MenuItem> item;
        engine::Retained<engine::BitmapLabel> title;
    };
    std::array<Button, 5> buttons_;
    engine::Retained<engine::MenuItem> removeAdItem_;
    PlayerParametersLayer* panel_ = nullptr;  // a child
};
