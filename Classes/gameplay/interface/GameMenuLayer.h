#pragma once

#include "core/NotificationCenter.h"
#include "gameplay/level/LevelController.h"
#include "layout/LayoutOwner.h"
#include "layout/Timelines.h"
#include "shell/services/InAppManager.h"
#include "toolkit/menus/MenuBatch.h"
#include "ui/BitmapLabel.h"
#include "ui/NineSliceSprite.h"

struct BonusLot;

/// The player's decisions, for the level scene to carry out.
class GameMenuDelegate {
public:
    virtual void changeBombTypeTo(eBombTypes kind) = 0;
    virtual void explode() = 0;
    virtual void pause() = 0;
    virtual void restart() = 0;
    virtual void finishLevel() = 0;
    /// A finger was dragged out of the button of the current kind, and is to carry a bomb.
    virtual void bombDragOut(eBombTypes kind, const engine::Touch& touch) = 0;
    virtual void applyBonus(eBonusTypes bonus) = 0;

protected:
    ~GameMenuDelegate() = default;
};

/// The interface over a running level: the strip of bombs, the column of bonuses and the control buttons. What the
/// player lacks, it buys on the spot.
class GameMenuLayer : public engine::Layer,
                      public engine::LayoutOwner,
                      private DragOutDelegate,
                      private InAppManagerDelegate {
public:
    /// Null when the layout can't be read.
    static GameMenuLayer* createWithParams(LevelController* rules, GameMenuDelegate* delegate);

    /// Shows the stock and the bonuses as they are now.
    void updateState();
    void showBombsInventory();
    /// The strip always stays: it is where bombs are chosen.
    void hideBombsInventory(bool /*animated*/) {}
    void showBonusInventory();
    /// Only brings the column up to date, on the next frame; it stays shown.
    void hideBonusInventory(bool animated);
    void setFinishLevelButtonActive(bool active);

    /// The button pictures, from the sheet of the interface.
    static std::string bombSpriteNameFromBombType(eBombTypes kind, bool active);
    static std::string bonusSpriteNameFromBonusType(eBonusTypes bonus, bool active);
    static engine::BitmapLabel* createLabelWithCount(unsigned count);

    MenuBatchItem* getExplodeButtonItem() const { return explodeButton_; }
    MenuBatchItem* getPauseButton() const { return pauseButton_; }
    MenuBatchItem* getRestartButton() const { return restartButton_; }
    engine::NineSliceSprite* getBombsInventoryBack() const { return bombsBack_; }
    engine::NineSliceSprite* getBonusInventoryBack() const { return bonusBack_; }
    /// Null for a kind that has no button.
    engine::Node* getNodeOfBombItem(eBombTypes kind) const { return selectedBombMenu_->getItemByTag(toInt(kind)); }
    engine::Node* getNodeOfBonusItem(eBonusTypes bonus) const { return bonusMenu_->getItemByTag(toInt(bonus)); }
    bool isTouchOnItsControl() const;

    /// Switches all its menus.
    void setTouchEnabled(bool enabled) override { setChildLayersTouchEnabled(enabled); }
    void onEnter() override;
    void onExit() override;

private:
    bool onAssignLayoutMember(const engine::LayoutMember& member) override;
    engine::Selector onResolveLayoutMenuSelector(std::string_view name) override;
    void onNodeLoaded() override;
    void restart();
    void finishLevel();

    void hideMenusIfNeeded();
    void updateBombsButtonState();
    void updateBombsInventory();
    MenuBatchItem* addBombItemToInventory(eBombTypes kind);
    void setCurrentBombItem(eBombTypes kind, float seconds);
    void chooseBombType(eBombTypes kind);
    void chooseBomb(engine::Node* sender);
    void chooseAnyAvaiableBombType();
    void dragOutAction(const engine::Touch& touch, MenuBatchItem* sender) override;

    void updateBonusInventory();
    MenuBatchItem* addBonusItemToInventory(eBonusTypes bonus);
    void animateAvaialableBonuses();
    void chooseBonus(eBonusTypes bonus);

    void buyBonus(eBonusTypes bonus);
    void inAppProductsDownloaded() override;
    void productPurchased(iap::eProductTypes product) override;
    void connectionFailedOkAction() override;

    GameMenuDelegate* delegate_ = nullptr;  // the level scene, which outlives this layer
    engine::Retained<LevelController> rules_;
    engine::Retained<engine::Timelines> timelines_;
    engine::Subscription bombsRanOut_;
    eBombTypes currentKind_ = eBombTypes::None;
    const BonusLot* pendingLot_ = nullptr;
    bool bonusesShown_ = false;

    engine::Retained<MenuBatch> selectedBombMenu_;
    engine::Retained<MenuBatch> bombsInventoryMenu_;  // only its height matters: that of a bomb button
    engine::Retained<engine::NineSliceSprite> bombsBack_;
    engine::Retained<engine::Sprite> currentBombSprite_;
    engine::Retained<MenuBatch> bonusMenu_;
    engine::Retained<engine::NineSliceSprite> bonusBack_;
    engine::Retained<MenuBatch> controlMenu_;
    engine::Retained<MenuBatchItem> explodeButton_;
    engine::Retained<MenuBatchItem> pauseButton_;
    engine::Retained<MenuBatchItem> restartButton_;
    engine::Retained<MenuBatchItem> finishButton_;
    engine::Retained<engine::Node> finishButtonAnimated_;
};

using GameMenuLoader = engine::LayerLoader<GameMenuLayer>;
