/*
 * Runs the buttons over a level: a strip of bombs, a column of bonuses, the level controls and a
 * finish button that arrives after a delay. Counts come from the level rules and the player's
 * progress, and choices go out through the delegate. The chosen kind, currentKind_, decides where
 * the marker stands and which bomb is opaque. Choosing a super bomb or bonus that has run out
 * starts a purchase: pendingLot_ remembers the lot while this layer observes the store, and the
 * confirmed purchase adds the goods, saves and refreshes the buttons.
 */
#include "gameplay/interface/GameMenuLayer.h"

#include "actions/Actions.h"
#include "core/Log.h"
#include "core/Text.h"
#include "layout/LayoutReader.h"
#include "metagame/progress/GameProgress.h"
#include "metagame/shops/BonusLots.h"
#include "render/FrameCache.h"
#include "scene/Director.h"
#include "shell/LocalizedString.h"
#include "shell/Notifications.h"
#include "shell/PlatformParams.h"
#include "shell/SoundManager.h"
#include "shell/services/StatisticsManager.h"
#include "toolkit/Widgets.h"
#include "toolkit/animations/NodeAnimations.h"
#include "toolkit/windows/AlertWindowLayer.h"

using namespace engine::actions;
using engine::Node;

namespace {

template <class Kind>
struct Button {
    Kind kind;
    const char* picture;
};

// The order does two jobs: buttons are added to the strip in it, and chooseAnyAvaiableBombType()
// takes the first usable kind from it, so the super bomb comes last.
constexpr Button<eBombTypes> bombInventoryOrder[] = {
    {eBombTypes::Default, "bomb_button"},       {eBombTypes::Powerful, "bomb_powerful_button"},
    {eBombTypes::Fire, "bomb_fire_button"},     {eBombTypes::Shrapnel, "bomb_double_button"},
    {eBombTypes::Freeze, "bomb_ice_button"},    {eBombTypes::Laser, "bomb_laser_button"},
    {eBombTypes::Vacuum, "bomb_vacuum_button"}, {eBombTypes::Super, "bomb_super_button"},
};

constexpr Button<eBonusTypes> bonusInventoryOrder[] = {
    {eBonusTypes::Shield, "bonus_shield_button"},
    {eBonusTypes::Earthquake, "bonus_earthquake_button"},
    {eBonusTypes::BombUpgrade, "bonus_upgrade_button"},
};

/// From one button to the next, in buttons.
constexpr float kPitch = 1.5f;
constexpr int kCountTag = 0;
constexpr float kMarkerSeconds = 0.2f;
constexpr float kFinishButtonSeconds = 2;
constexpr std::string_view kFinishButtonArrives = "finishButton";

GameProgress* progress() {
    return GameProgress::sharedProgress();
}

template <class Kind, size_t Count>
std::string frameNameOf(const Button<Kind> (&buttons)[Count], Kind kind, bool active) {
    const auto* button = std::ranges::find(buttons, kind, &Button<Kind>::kind);
    if (button == std::end(buttons)) return {};  // no kind, or the super bomb asked of the bonus column: no button
    // An inactive Fire bomb gives "bomb_fire_button_inactive.png".
    return engine::format("%s%s.png", button->picture, active ? "" : "_inactive");
}

/// A button with a badge for its count, `badgeShare` of its height.
MenuBatchItem* makeCountedButton(const std::string& frameName, const char* badge, float badgeShare, float height) {
    auto* item = engine::make<MenuBatchItem>(frameName);
    item->setActionSound([] { SoundManager::sharedManger()->playInventoryChangeSound(); });
    scaleToHeight(item, height);

    // Scaling leaves the content size alone, so this is the unscaled height, in which children are
    // placed. A picture 100 high shown at 50 still has side 100: the badge sits at (80, 20), and a
    // share of 0.4 makes it 40 high, or 20 on screen.
    const float side = item->getContentSize().height;
    const engine::Vec2 corner{0.8f * side, 0.2f * side};
    scaleToHeight(addSprite(item, badge, corner), badgeShare * side);
    // Rasterised at the size at which it is seen, so that it stays sharp.
    engine::TtfLabel* count = addAt(item, makeTextLabel("", 0.36f * height), corner);
    // Undoes the button's own scale. At a button height of 50 the text is made at size 18; inside
    // a button scaled by 0.5 it is doubled, and so appears at 18 again.
    count->setScale(1 / item->getScale());
    count->setTag(kCountTag);
    return item;
}

/// A "+" offers to buy what has run out.
void showCount(MenuBatchItem* item, int count, bool forSale) {
    // Only zero turns into the sign: 0 for sale reads "+", 0 not for sale reads "0", and 3 reads
    // "3" either way.
    setText(item->getChildByTag<engine::Label>(kCountTag), count == 0 && forSale ? "+" : std::to_string(count));
}

engine::Vec2 centerOnScreen(const Node* node) {
    return node->convertToWorldSpace(node->getContentSize().center());
}

/// The glow turns behind the button, `across` of its width from its left edge.
void drawAttentionTo(Node* button, Node* back, float across = 0.5f) {
    button->runAction(repeat(NodeAnimations::pulse(button, 1.2f, 0.3f), 3));
    // Button and glow have different parents, so the spot goes through world coordinates into
    // those of the back.
    const engine::Vec2 spot = button->convertToWorldSpace(button->getContentSize().at(across, 0.5f));
    Node* glow = addSprite(back, "bonus_glow.png", back->convertToNodeSpace(spot));
    glow->setScale(1.2f * button->getScale());
    // Two full turns, after which the glow removes itself, so nobody has to keep track of it.
    glow->runAction(sequence({rotateBy(1.8f, 720), removeSelf()}));
}

}  // namespace

GameMenuLayer* GameMenuLayer::createWithParams(LevelController* rules, GameMenuDelegate* delegate) {
    const auto [menu, timelines] =
        engine::readLayout<GameMenuLayer>("game_interface.ccbi", engine::Director::instance().getWinSize());
    if (!menu) return nullptr;
    menu->timelines_ = timelines;
    // Rules and delegate must be set before the inventory is built: the counts come from the
    // rules, and choosing a first bomb already calls the delegate, before the caller has the menu.
    menu->rules_ = rules;
    menu->delegate_ = delegate;

    menu->showBombsInventory();
    menu->chooseAnyAvaiableBombType();
    // Choosing a bomb starts the marker moving; a time of 0 stops that and puts it in place at
    // once. With no usable bomb the kind is None and the marker is hidden.
    menu->setCurrentBombItem(menu->currentKind_, 0);
    if (progress()->isAnyBonusFromInventoryAvaiable()) menu->showBonusInventory();
    // After 2, 4 or 6 losses in a row, but not after 0, 1 or 3. It must follow the bonus column,
    // whose buttons it animates.
    if (const int losses = progress()->getLoseCounter(); losses >= 2 && losses % 2 == 0)
        menu->animateAvaialableBonuses();
    return menu;
}

bool GameMenuLayer::onAssignLayoutMember(const engine::LayoutMember& member) {
    return member.bind("selectedBombMenu", selectedBombMenu_) ||
           member.bind("bombsInventoryMenu", bombsInventoryMenu_) || member.bind("bombsInventoryBack", bombsBack_) ||
           member.bind("currentBombSprite", currentBombSprite_) || member.bind("bonusInventoryMenu", bonusMenu_) ||
           member.bind("bonusInventoryBack", bonusBack_) || member.bind("gameControlMenu", controlMenu_) ||
           member.bind("explodeButton", explodeButton_) || member.bind("pauseButton", pauseButton_) ||
           member.bind("restartButton", restartButton_) || member.bind("finishLevelButton", finishButton_) ||
           member.bind("finishButtonAnimated", finishButtonAnimated_);
}

engine::Selector GameMenuLayer::onResolveLayoutMenuSelector(std::string_view name) {
    // The layout asks for its selectors while it is being read, before createWithParams() sets the
    // delegate, so the delegate is looked up at the press and not here.
    if (name == "pause") return [this](Node*) { delegate_->pause(); };
    if (name == "explode") return [this](Node*) { delegate_->explode(); };
    if (name == "restart") return selectorOf(this, &GameMenuLayer::restart);
    if (name == "finishLevel") return selectorOf(this, &GameMenuLayer::finishLevel);
    return {};
}

void GameMenuLayer::onNodeLoaded() {
    // A touch on a disabled button stops there instead of reaching what lies behind the menu.
    for (MenuBatch* menu : {bonusMenu_.get(), bombsInventoryMenu_.get()}) menu->setSwallowTouchOnDisabled(true);
    const float side = bonusMenu_->getContentSize().height;
    // The column starts as a square; its width stays and sets the size of the bonus buttons, while
    // its height grows as they are added.
    bonusMenu_->setContentSize({side, side});
    bonusBack_->setVisible(false);
    finishButton_->setVisible(false);
    finishButtonAnimated_->setVisible(false);
    finishButtonAnimated_->multiplyScale(PlatformParams::PLATFORM_Scale());
    scaleToHeight(currentBombSprite_, selectedBombMenu_->getContentSize().height);
    for (MenuBatchItem* item : controlMenu_->getItemsArray()) item->multiplyScale(PlatformParams::PLATFORM_Scale());
}

void GameMenuLayer::onEnter() {
    Layer::onEnter();
    // The handler captures this layer, so the subscription lasts only while the layer is on stage;
    // onExit() drops it by assigning an empty one.
    bombsRanOut_ = {notifications::kChooseAnyAvailableBombType, this,
                    [this](const engine::Dictionary&) { chooseAnyAvaiableBombType(); }};
}

void GameMenuLayer::onExit() {
    bombsRanOut_ = {};
    Layer::onExit();
}

bool GameMenuLayer::isTouchOnItsControl() const {
    return std::ranges::any_of(getChildrenOfType<MenuBatch>(), &MenuBatch::isTrackingTouch);
}

std::string GameMenuLayer::bombSpriteNameFromBombType(eBombTypes kind, bool active) {
    return frameNameOf(bombInventoryOrder, kind, active);
}

std::string GameMenuLayer::bonusSpriteNameFromBonusType(eBonusTypes bonus, bool active) {
    return frameNameOf(bonusInventoryOrder, bonus, active);
}

engine::BitmapLabel* GameMenuLayer::createLabelWithCount(unsigned count) {
    return makeCaption(std::to_string(count));
}

void GameMenuLayer::updateState() {
    updateBombsButtonState();
    showBombsInventory();
    if (bonusesShown_) updateBonusInventory();
}

void GameMenuLayer::hideMenusIfNeeded() {
    hideBombsInventory(true);
    if (bonusesShown_) hideBonusInventory(true);
}

void GameMenuLayer::restart() {
    // Counted before the delegate restarts the level, so that a menu created for the new attempt
    // sees the raised number. What follows the restart uses shared services only, and no member of
    // this layer.
    progress()->setLoseCounter(progress()->getLoseCounter() + 1);
    delegate_->restart();
    if (!progress()->isTutorialLevel())
        StatisticsManager::levelRestart(progress()->currentPlayingLevelNumber, progress()->currentPlayingChapterNumber);
}

void GameMenuLayer::finishLevel() {
    // Hidden first, so that a second press can't finish the level twice.
    finishButton_->setVisible(false);
    delegate_->finishLevel();
}

void GameMenuLayer::setFinishLevelButtonActive(bool active) {
    // On its way counts as shown: a second offer must not start it again, and a blast must still call it off.
    if (active == (finishButton_->isVisible() || finishButtonAnimated_->isVisible())) return;
    timelines_->run(active ? "showFinishButton" : "hideFinishButton");
    finishButtonAnimated_->setVisible(active);
    finishButton_->setVisible(false);
    // Without this, an offer withdrawn one second after it was made would still bring up the
    // button a second later.
    if (!active) return unschedule(kFinishButtonArrives);

    const auto arrive = [this] {
        finishButton_->setVisible(true);
        finishButtonAnimated_->setVisible(false);
    };
    scheduleOnce(kFinishButtonArrives, arrive, kFinishButtonSeconds);
}

// The strip of bombs.

void GameMenuLayer::showBombsInventory() {
    updateBombsInventory();
    // Comes after the update, because adding buttons widens the menu that the back is fitted to.
    bombsBack_->setContentSize(selectedBombMenu_->getContentSize());
}

// The switch to another kind waits for the next touch on a beam.
void GameMenuLayer::updateBombsButtonState() {
    if (currentKind_ == eBombTypes::None) return;
    const int count = rules_->getBombsCountOfType(currentKind_);
    // Also refreshes the counts and opacity of the strip, through updateBombsInventory().
    setCurrentBombItem(currentKind_, kMarkerSeconds);
    if (count == 0) showBombsInventory();
}

void GameMenuLayer::updateBombsInventory() {
    for (const auto& [kind, picture] : bombInventoryOrder) {
        const bool isSuper = kind == eBombTypes::Super;
        const int count = rules_->getBombsCountOfType(kind);
        // A negative count means no button at all, while zero means a disabled one. The super bomb
        // goes by its availability as a bonus instead: even at zero it stays enabled with a "+",
        // so that it can be bought.
        if (isSuper ? !progress()->isBonusAvailable(eBonusTypes::SuperBomb) : count < 0) continue;

        // Buttons are found again by their tag, the number of the kind, so repeated updates change
        // them and don't add more.
        MenuBatchItem* item = selectedBombMenu_->getItemByTag(toInt(kind));
        if (!item) item = addBombItemToInventory(kind);
        showCount(item, std::max(count, 0), isSuper);
        item->setEnabled(isSuper || count > 0);
        item->setOpacity(kind == currentKind_ ? 255 : 200);
    }
}

MenuBatchItem* GameMenuLayer::addBombItemToInventory(eBombTypes kind) {
    const float side = bombsInventoryMenu_->getContentSize().height;
    // After the buttons already there: one made in a later pass would otherwise cover the first.
    const float x = kPitch * side * static_cast<float>(selectedBombMenu_->getItemsArray().size());
    MenuBatchItem* item =
        makeCountedButton(bombSpriteNameFromBombType(kind, true), "button_number_blue.png", 0.4f, side);
    // chooseBomb() and dragOutAction() turn this tag back into the kind.
    item->setTag(toInt(kind));
    item->setSelector(selectorOf(this, &GameMenuLayer::chooseBomb), "chooseBomb");
    item->setDragOutDelegate(this);
    selectedBombMenu_->setContentSize({x + side, side});
    return addAt(selectedBombMenu_, item, {x + side / 2, side / 2});
}

void GameMenuLayer::setCurrentBombItem(eBombTypes kind, float seconds) {
    // Set before the strip is updated at the end, which makes the button of the current kind
    // opaque and dims the others.
    currentKind_ = kind;
    const Node* item = getNodeOfBombItem(kind);
    currentBombSprite_->setVisible(item != nullptr);
    // A move still under way would otherwise carry the marker on to the previous button.
    currentBombSprite_->stopAllActions();
    if (item && seconds > 0) currentBombSprite_->runAction(moveTo(seconds, centerOnScreen(item)));
    if (item && seconds == 0) currentBombSprite_->setPosition(centerOnScreen(item));
    updateBombsInventory();
}

void GameMenuLayer::chooseBombType(eBombTypes kind) {
    // A kind in stock becomes current, an empty super bomb opens a purchase, and any other empty
    // kind is ignored.
    if (rules_->getBombsCountOfType(kind) > 0) {
        delegate_->changeBombTypeTo(kind);
        setCurrentBombItem(kind, kMarkerSeconds);
    } else if (kind == eBombTypes::Super) {
        buyBonus(eBonusTypes::SuperBomb);
    }
}

void GameMenuLayer::chooseBomb(Node* sender) {
    chooseBombType(static_cast<eBombTypes>(sender->getTag()));
}

void GameMenuLayer::chooseAnyAvaiableBombType() {
    // The kind that a miser condition tells the player to spare is picked only when nothing else
    // is left. If that is Default, with 3 of them and 1 Fire, the choice is Fire; with Default
    // alone it is Default.
    const eBombTypes forbidden =
        LevelController::bombTypeFromAdditionalMiserCondition(rules_->getLevelParameters().additionalCondition);
    const auto usable = [this](eBombTypes kind) { return rules_->getBombsCountOfType(kind) > 0; };
    const auto* found = std::ranges::find_if(
        bombInventoryOrder, [&](const auto& button) { return button.kind != forbidden && usable(button.kind); });
    const eBombTypes choice = found != std::end(bombInventoryOrder) ? found->kind
                              : usable(forbidden)                   ? forbidden
                                                                    : eBombTypes::None;
    // With nothing to choose, the current kind and the marker stay as they were.
    if (choice == eBombTypes::None) return;
    if (choice == eBombTypes::Super && !progress()->isBonusAvailable(eBonusTypes::SuperBomb)) return;
    chooseBombType(choice);
    hideBombsInventory(true);
}

void GameMenuLayer::dragOutAction(const engine::Touch& touch, MenuBatchItem* sender) {
    engine::log("Drag Out Action of bomb");
    const auto kind = static_cast<eBombTypes>(sender->getTag());
    // Dragging an empty kind does nothing; unlike a tap, it doesn't lead to a purchase of the
    // super bomb.
    if (rules_->getBombsCountOfType(kind) < 1) return;
    chooseBombType(kind);  // the world places the current kind, and the finger carries this one
    delegate_->bombDragOut(kind, touch);
}

// The column of bonuses.

void GameMenuLayer::showBonusInventory() {
    bonusesShown_ = true;
    updateBonusInventory();
    const float width = bonusMenu_->getContentSize().width;
    // Each button takes 1.2 widths, its pitch of 1.5 times its side of 0.8. A width of 100 with
    // three buttons gives a back 360 high. The buttons must exist by now to be counted.
    bonusBack_->setContentSize({width, 1.2f * width * static_cast<float>(bonusMenu_->getItemsArray().size())});
    bonusBack_->setVisible(true);
}

// The buttons are kept and changed, not made again: a tutorial may be pointing at one.
void GameMenuLayer::updateBonusInventory() {
    for (const auto& [bonus, picture] : bonusInventoryOrder) {
        if (!progress()->isBonusAvailable(bonus)) continue;
        // A tutorial lends one of each available bonus, whatever the player owns.
        const int count = progress()->isTutorialLevel()
                              ? 1
                              : std::max(progress()->getPlayerParameters()->getBonusTypeCount(bonus), 0);
        const bool useless = bonus == eBonusTypes::Shield && rules_->getHumanType() != HumanTypes::Girl;
        // The earthquake can be used again and again, the others once per level, and the shield
        // only when the human is a Girl.
        const bool enabled = bonus == eBonusTypes::Earthquake || (!rules_->isBonusUsed(bonus) && !useless);

        MenuBatchItem* item = bonusMenu_->getItemByTag(toInt(bonus));
        if (!item) item = addBonusItemToInventory(bonus);
        item->getNormalSprite()->setFrame(
            engine::frameCache::get(bonusSpriteNameFromBonusType(bonus, enabled && count > 0)));
        item->setEnabled(enabled);
        showCount(item, count, true);
    }
}

MenuBatchItem* GameMenuLayer::addBonusItemToInventory(eBonusTypes bonus) {
    const float width = bonusMenu_->getContentSize().width;
    const float side = 0.8f * width;
    // For a width of 100 the side is 80 and the pitch 120, so buttons start at 18, 138 and 258.
    // The last ends at 338, within the back of 360.
    const float y = kPitch * side * (static_cast<float>(bonusMenu_->getItemsArray().size()) + 0.15f);
    MenuBatchItem* item =
        makeCountedButton(bonusSpriteNameFromBonusType(bonus, true), "button_number_yellow.png", 0.5f, side);
    item->setTag(toInt(bonus));
    item->setSelector([this, bonus](Node*) { chooseBonus(bonus); }, "chooseBonus");
    bonusMenu_->setContentSize({width, y + side});
    return addAt(bonusMenu_, item, {width / 2, y + side / 2});
}

void GameMenuLayer::hideBonusInventory(bool) {
    // The column stays in view; its buttons are refreshed through an action, apart from the press
    // that led here.
    runAction(call([this] { updateBonusInventory(); }));
}

void GameMenuLayer::animateAvaialableBonuses() {
    for (MenuBatchItem* item : bonusMenu_->getItemsArray()) drawAttentionTo(item, bonusBack_);
    // The super bomb lives in the strip, not in the column, so its glow goes on the strip's back.
    // It may have no button at all.
    if (Node* superBomb = getNodeOfBombItem(eBombTypes::Super)) drawAttentionTo(superBomb, bombsBack_, 1.02f / 2);
}

void GameMenuLayer::chooseBonus(eBonusTypes bonus) {
    const bool lent = progress()->isTutorialLevel();
    // Lent bonuses skip both the stock check here and the statistics below.
    if (!lent && progress()->getPlayerParameters()->getBonusTypeCount(bonus) <= 0) return buyBonus(bonus);

    // Marked before the column is refreshed, which is what disables the button after use.
    rules_->setBonusUsed(bonus);
    delegate_->applyBonus(bonus);
    hideBonusInventory(true);
    if (!lent)
        StatisticsManager::bonuseUse(progress()->currentPlayingChapterNumber, progress()->currentPlayingLevelNumber,
                                     bonus);
}

// Buying without leaving the level.

void GameMenuLayer::buyBonus(eBonusTypes bonus) {
    // Set before observing begins, because inAppProductsDownloaded() buys whatever lot is pending.
    // Only the address is kept, so the lot has to outlive the purchase.
    pendingLot_ = &bonusLotOfBonusType(bonus);
    InAppManager::sharedInstance()->pushObserver(this);
}

void GameMenuLayer::inAppProductsDownloaded() {
    if (pendingLot_) InAppManager::sharedInstance()->buyProduct(pendingLot_->product);
}

void GameMenuLayer::productPurchased(iap::eProductTypes product) {
    // Purchases of other products, or ones that come when nothing is pending, are ignored.
    if (!pendingLot_ || product != pendingLot_->product) return;
    // Clearing the pending lot while taking it means that a repeated notice can't add the goods
    // twice.
    const BonusLot& lot = *std::exchange(pendingLot_, nullptr);
    progress()->getPlayerParameters()->increaseBonusTypeCountForValue(lot.bonus, lot.count);
    // Saved at once, before any interface work, so that paid goods are on record first.
    progress()->saveProgress();
    if (lot.bonus == eBonusTypes::SuperBomb) {
        // Relies on the stock added above: were the count still zero, chooseBombType() would begin
        // another purchase.
        chooseBombType(eBombTypes::Super);
        hideMenusIfNeeded();
    } else {
        updateState();
    }
    StatisticsManager::buyBonus(lot.bonus, lot.count, StatisticsManager::eBuyItemReason::InGame);
    // Pairs with the push in buyBonus(), and comes last, when the purchase has been dealt with.
    InAppManager::sharedInstance()->popObserver(this);
}

void GameMenuLayer::connectionFailedOkAction() {
    // Once is enough where the store's own message has just said it.
    if (!InAppManager::sharedInstance()->didShowConnectionFailure())
        AlertWindowLayer::showAlert(LocalizedString("IN_APP_ACTION_CONNECTION_FAILURE"), true);
}
