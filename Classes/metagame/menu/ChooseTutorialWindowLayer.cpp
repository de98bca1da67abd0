#include "metagame/menu/ChooseTutorialWindowLayer.h"

#include "gameplay/GameDirector.h"
#include "gameplay/tutorials/TutorialTables.h"
#include "metagame/menu/TutorialAwardWindowLayer.h"
#include "metagame/progress/GameProgress.h"
#include "shell/LocalizedString.h"
#include "shell/ResourcesManager.h"
#include "toolkit/menus/MenuBatch.h"
#include "toolkit/menus/MenuBatchItem.h"

using engine::make;

namespace {

struct Slot {
    const char* titleKey;
    const char* icon;
};
// The award, and then the lessons in their order.
constexpr std::array<Slot, 12> kSlots{{
    {"CHOOSE_TUTORIAL_AWARD_SLOT", "tutorial_icon_award.png"},
    {"CHOOSE_TUTORIAL_DEFAULT_BOMB_SLOT", "tutorial_icon_bomb.png"},
    {"CHOOSE_TUTORIAL_POWERFULL_BOMB_SLOT", "tutorial_icon_bomb_powerfull.png"},
    {"CHOOSE_TUTORIAL_SHRAPNEL_BOMB_SLOT", "tutorial_icon_bomb_shrapnel.png"},
    {"CHOOSE_TUTORIAL_FIRE_BOMB_SLOT", "tutorial_icon_bomb_napalm.png"},
    {"CHOOSE_TUTORIAL_VACUUM_BOMB_SLOT", "tutorial_icon_bomb_vacuum.png"},
    {"CHOOSE_TUTORIAL_FREEZE_BOMB_SLOT", "tutorial_icon_bomb_ice.png"},
    {"CHOOSE_TUTORIAL_LASER_BOMB_SLOT", "tutorial_icon_bomb_laser.png"},
    {"CHOOSE_TUTORIAL_SUPER_BOMB_SLOT", "tutorial_icon_bomb_super.png"},
    {"CHOOSE_TUTORIAL_SHIELD_BONUS_SLOT", "tutorial_icon_shield.png"},
    {"CHOOSE_TUTORIAL_EARTHQUAKE_BONUS_SLOT", "tutorial_icon_earthquake.png"},
    {"CHOOSE_TUTORIAL_BOMBUPGRADE_BONUS_SLOT", "tutorial_icon_upgrade.png"},
}};
constexpr int kAwardSlot = 0;
constexpr int kPageCount = kSlots.size() / 2;
// Every lesson but the powerful bomb's.
constexpr int kLessonsForAward = 4090;

PlayerParameters* player() {
    return GameProgress::sharedProgress()->getPlayerParameters();
}

eTutorialsKeys keyOf(int slot) {
    return slot == kAwardSlot ? eTutorialsKeys::None : TutorialTables::kLessons[slot - 1].key;
}

/// Another key has the award's.
const Slot& slotOfKey(eTutorialsKeys key) {
    for (int slot = 1; slot < std::ssize(kSlots); ++slot)
        if (keyOf(slot) == key) return kSlots[slot];
    return kSlots[kAwardSlot];
}

bool isAwardGiven() {
    return player()->getTotorialSpecialLevelsCompletedAwardFlag();
}

bool isLeftToPlay(int slot) {
    return slot != kAwardSlot && !player()->getTutorialSpecialLevelsCompletedFlag(keyOf(slot));
}

engine::Node* createBackSprite(engine::Size size) {
    auto* back = make<engine::NineSliceSprite>("window_character_blue.png");
    const engine::Size half = back->getContentSize() / 2;
    back->setInsets({half.width - 1, half.height - 1, half.width - 1, half.height - 1});
    setSizeWithPlatformCorners(back, size);
    return back;
}

}  // namespace

ChooseTutorialWindowLayer::ChooseTutorialWindowLayer() : PagedWindow(kPageCount) {}

ChooseTutorialWindowLayer* ChooseTutorialWindowLayer::createFromCCB() {
    return readWindow<ChooseTutorialWindowLayer>("ChooseTutorialWindowLayer", "window_choose_tutorials.ccbi");
}

engine::Node* ChooseTutorialWindowLayer::pageContentNode(int page, engine::Size size) {
    auto* node = make<Node>();
    node->setContentSize(size);
    for (const int side : {0, 1})
        addAt(node, tutorialItemNode(2 * page + side, {0.45f * size.width, 0.9f * size.height}),
              size.at(side ? 0.75f : 0.25f, 0.45f))
            ->setTag(side);
    return node;
}

engine::Node* ChooseTutorialWindowLayer::tutorialItemNode(int slot, engine::Size size) {
    auto* node = make<Node>();
    node->setContentSize(size);
    addAt(node, createBackSprite(size), size.center(), engine::kCenterAnchor, -2);

    addAt(addMenuOver(node), createMenuItem(keyOf(slot), size * 0.9f), size.center(), {0.5f, 0.4f});

    Node* title = addAt(node, makeTextLabel(LocalizedString(kSlots[slot].titleKey), 0.135f * size.height),
                        size.at(0.5f, 0.045f), {0.5f, 0});
    title->setColor(engine::kWhite);
    if (const float room = 0.82f * size.width; title->getContentSize().width > room) scaleToWidth(title, room);

    // In the corner the round icon leaves free, clear of the caption.
    completedMarks_[slot] = addSprite(node, "tutorial_icon_ok.png", size.at(0.87f, 0.87f));
    scaleToHeight(completedMarks_[slot], 0.2f * size.height);
    completedMarks_[slot]->setVisible(false);
    return node;
}

MenuBatchItem* ChooseTutorialWindowLayer::createMenuItem(eTutorialsKeys key, engine::Size size) {
    auto* item = make<MenuBatchItem>(slotOfKey(key).icon);
    item->setTag(toInt(key));
    item->setSelector(selectorOf(this, &ChooseTutorialWindowLayer::slotAction), "tutorial");
    scaleToFit(item, size * 0.8f);
    return item;
}

void ChooseTutorialWindowLayer::onEnterTransitionDidFinish() {
    PagedWindow::onEnterTransitionDidFinish();
    updatePagesContent();
    analyzePageChangingNeccessity();
    scheduleOnce(
        "award", [this] { analyzeForTutorialAwardGiving(); }, 0);
}

void ChooseTutorialWindowLayer::updatePagesContent() {
    for (int slot = 0; slot < std::ssize(kSlots); ++slot)
        completedMarks_[slot]->setVisible(slot == kAwardSlot ? isAwardGiven() : !isLeftToPlay(slot));
}

void ChooseTutorialWindowLayer::analyzePageChangingNeccessity() {
    if (isAwardGiven()) return;
    for (int step = 0; step < kPageCount; ++step) {
        const int page = (getCurrentPage() + step) % kPageCount;
        if (isLeftToPlay(2 * page) || isLeftToPlay(2 * page + 1)) return selectPage(page, true);
    }
}

void ChooseTutorialWindowLayer::analyzeForTutorialAwardGiving() {
    if (isAwardGiven() || (player()->getTutorialSpecialLevelFlags() & kLessonsForAward) != kLessonsForAward) return;
    if (delegate_)
        delegate_->showTutorialAwardWindow(true);  // without one the award is given all the same, unannounced
    player()->increaseAllBonusesForValue(TutorialAwardWindowLayer::kBonusesOfEachKind);
    player()->setTutorialSpecialLevelsCompletedAwardFlag(true);
    GameProgress::sharedProgress()->saveProgress();
    updatePagesContent();
    selectPage(0, true);
}

void ChooseTutorialWindowLayer::slotAction(Node* item) {
    if (isBusy()) return;
    const auto key = static_cast<eTutorialsKeys>(item->getTag());
    if (key == eTutorialsKeys::None) {
        if (!isAwardGiven() && delegate_) delegate_->showTutorialAwardWindow(false);
        return;
    }

    const auto start = [key] {
        GameDirector::sharedDirector()->hideLoadingView();
        GameDirector::sharedDirector()->startTutorialLevel(key);
    };
    const ResourcesManager* resources = ResourcesManager::sharedManager();
    if (resources->getResourcesLocation() == TutorialTables::getTutorialSpecialLevelsLocation() &&
        resources->getResourcesDayTime() == TutorialTables::getTutorialSpecialLevelsDayTime())
        start();
    else
        afterLoadingViewIsSeen(start);
}
