/*
 * Shows the award and the lessons as tiles, and grants the award when the required lessons are
 * done. Slots follow the order that GameDirector gives, shifted by one because the award takes the
 * first place. Building a page stores its done marks hidden; once the window has finished
 * entering, the marks are updated, a page with an unplayed lesson is selected and the award check
 * is scheduled. Pressing a lesson starts it, behind the loading view if other resources are
 * loaded.
 */
#include "metagame/menu/ChooseTutorialWindowLayer.h"

#include <algorithm>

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

// What one tile needs: the key that a press reports, the localization key of its caption and its
// picture.
struct Slot {
    eTutorialsKeys key;
    const char* titleKey;
    const char* icon;
};
// The award has no lesson key of its own and uses None, so code that handles slots compares with
// kAward.key to tell it apart.
constexpr Slot kAward{eTutorialsKeys::None, "CHOOSE_TUTORIAL_AWARD_SLOT", "tutorial_icon_award.png"};
constexpr std::array<Slot, 11> kLessonSlots{{
    {eTutorialsKeys::FirstLevel, "CHOOSE_TUTORIAL_DEFAULT_BOMB_SLOT", "tutorial_icon_bomb.png"},
    {eTutorialsKeys::PowerfulBomb, "CHOOSE_TUTORIAL_POWERFULL_BOMB_SLOT", "tutorial_icon_bomb_powerfull.png"},
    {eTutorialsKeys::ShrapnelBomb, "CHOOSE_TUTORIAL_SHRAPNEL_BOMB_SLOT", "tutorial_icon_bomb_shrapnel.png"},
    {eTutorialsKeys::FireBomb, "CHOOSE_TUTORIAL_FIRE_BOMB_SLOT", "tutorial_icon_bomb_napalm.png"},
    {eTutorialsKeys::VacuumBomb, "CHOOSE_TUTORIAL_VACUUM_BOMB_SLOT", "tutorial_icon_bomb_vacuum.png"},
    {eTutorialsKeys::FreezeBomb, "CHOOSE_TUTORIAL_FREEZE_BOMB_SLOT", "tutorial_icon_bomb_ice.png"},
    {eTutorialsKeys::LaserBomb, "CHOOSE_TUTORIAL_LASER_BOMB_SLOT", "tutorial_icon_bomb_laser.png"},
    {eTutorialsKeys::SuperBomb, "CHOOSE_TUTORIAL_SUPER_BOMB_SLOT", "tutorial_icon_bomb_super.png"},
    {eTutorialsKeys::ShieldBonus, "CHOOSE_TUTORIAL_SHIELD_BONUS_SLOT", "tutorial_icon_shield.png"},
    {eTutorialsKeys::EarthquakeBonus, "CHOOSE_TUTORIAL_EARTHQUAKE_BONUS_SLOT", "tutorial_icon_earthquake.png"},
    {eTutorialsKeys::BombUpgradeBonus, "CHOOSE_TUTORIAL_BOMBUPGRADE_BONUS_SLOT", "tutorial_icon_upgrade.png"},
}};
constexpr int kCompletedMarkTag = 20;
// Every lesson but the powerful bomb's.
constexpr unsigned kLessonsForAward = 4090;

PlayerParameters* player() {
    return GameProgress::sharedProgress()->getPlayerParameters();
}

const Slot& slotOfKey(eTutorialsKeys key) {
    const auto* slot = std::ranges::find(kLessonSlots, key, &Slot::key);
    // Any key missing from the table, None included, falls back to the award's slot.
    return slot == kLessonSlots.end() ? kAward : *slot;
}

const std::vector<eTutorialsKeys>& lessons() {
    return GameDirector::sharedDirector()->getTutorialLevelsOrder();
}

/// Entry `index` of the director's order of the lessons.
eTutorialsKeys lessonAt(int index) {
    // std::ssize is signed, so the comparison with an int index holds for negative values as well.
    return index >= 0 && index < std::ssize(lessons()) ? lessons()[index] : eTutorialsKeys::None;
}

/// The award's slot and then every lesson, two to a page.
int pageCount() {
    // One slot for the award plus one to round up: 11 lessons make 13 / 2 = 6 full pages, and 10
    // also make 6, with the last slot empty.
    return static_cast<int>(lessons().size() + 2) / 2;
}

bool isAwardGiven() {
    return player()->getTotorialSpecialLevelsCompletedAwardFlag();
}

/// The award's slot counts as done.
bool isLeftToPlay(eTutorialsKeys key) {
    return key != eTutorialsKeys::None && !player()->getTutorialSpecialLevelsCompletedFlag(key);
}

engine::Node* createBackSprite(engine::Size size) {
    auto* back = make<engine::NineSliceSprite>("window_character_blue.png");
    const engine::Size half = back->getContentSize() / 2;
    // Leaves a strip of two units in the middle to stretch: a picture 80 wide gets insets of 39 on
    // both sides, so its corners keep their shape.
    back->setInsets({half.width - 1, half.height - 1, half.width - 1, half.height - 1});
    setSizeWithPlatformCorners(back, size);
    return back;
}

}  // namespace

// The marks get their full size here because pageContentNode writes to them by index and never
// grows the vector.
ChooseTutorialWindowLayer::ChooseTutorialWindowLayer() : PagedWindow(pageCount()), completedMarks_(2 * pageCount()) {}

ChooseTutorialWindowLayer* ChooseTutorialWindowLayer::createFromCCB() {
    return readWindow<ChooseTutorialWindowLayer>("ChooseTutorialWindowLayer", "window_choose_tutorials.ccbi");
}

eTutorialsKeys ChooseTutorialWindowLayer::getLeftTutorialForPageNumber(int page) {
    // Page 0 holds the award and lesson 0, page 1 lessons 1 and 2, page 2 lessons 3 and 4. The
    // right slot's formula must stay one ahead of this one.
    return page == 0 ? kAward.key : lessonAt(2 * page - 1);
}

eTutorialsKeys ChooseTutorialWindowLayer::getRightTutorialForPageNumber(int page) {
    return lessonAt(2 * page);
}

const char* ChooseTutorialWindowLayer::tutorialTitleKey(eTutorialsKeys key) {
    return slotOfKey(key).titleKey;
}

const char* ChooseTutorialWindowLayer::tutorialIconName(eTutorialsKeys key) {
    return slotOfKey(key).icon;
}

bool ChooseTutorialWindowLayer::isAllTutorialsCompleted() {
    // Every bit of the mask must be set, and bits outside it are ignored. 4090 is 4095 without
    // bits 0 and 2, so ten flags are required.
    return (player()->getTutorialSpecialLevelFlags() & kLessonsForAward) == kLessonsForAward;
}

engine::Node* ChooseTutorialWindowLayer::pageContentNode(int page, engine::Size size) {
    auto* node = make<Node>();
    node->setContentSize(size);
    for (const int side : {0, 1}) {
        const eTutorialsKeys key = side ? getRightTutorialForPageNumber(page) : getLeftTutorialForPageNumber(page);
        Node* item = addAt(node, tutorialItemNode(key, {0.45f * size.width, 0.9f * size.height}),
                           size.at(side ? 0.75f : 0.25f, 0.45f));
        item->setTag(side);
        // The right tile of page 3 goes to index 7; updatePagesContent uses the same formula.
        completedMarks_[2 * page + side] = item->getChildByTag(kCompletedMarkTag);
    }
    return node;
}

engine::Node* ChooseTutorialWindowLayer::tutorialItemNode(eTutorialsKeys key, engine::Size size) {
    auto* node = make<Node>();
    node->setContentSize(size);
    // Drawn behind the other children through its negative order.
    addAt(node, createBackSprite(size), size.center(), engine::kCenterAnchor, -2);

    addAt(addMenuOver(node), createMenuItem(key, size * 0.9f), size.center(), {0.5f, 0.4f});

    // Flush right, so that the done mark follows the caption.
    Node* title = addAt(node, makeTextLabel(LocalizedString(tutorialTitleKey(key)), 0.135f * size.height),
                        size.at(0.873f, 0.045f), {1, 0});
    title->setColor(engine::kWhite);
    // Long captions are shrunk to the room beside the mark; short ones are not stretched to fill
    // it.
    if (const float room = 0.82f * size.width; title->getContentSize().width > room) scaleToWidth(title, room);

    Node* mark = addSprite(node, "tutorial_icon_ok.png", size.at(0.9f, 0.1f));
    scaleToHeight(mark, 0.2f * size.height);
    mark->setTag(kCompletedMarkTag);
    // Stays hidden until updatePagesContent decides, which first happens after the window's
    // entrance.
    mark->setVisible(false);
    return node;
}

MenuBatchItem* ChooseTutorialWindowLayer::createMenuItem(eTutorialsKeys key, engine::Size size) {
    auto* item = make<MenuBatchItem>(tutorialIconName(key));
    item->setSelectedSpriteFrame(tutorialIconName(key));
    // slotAction casts this tag back to the key.
    item->setTag(toInt(key));
    item->setSelector(selectorOf(this, &ChooseTutorialWindowLayer::slotAction), "tutorial");
    scaleToFit(item, size * 0.8f);
    return item;
}

void ChooseTutorialWindowLayer::onEnterTransitionDidFinish() {
    PagedWindow::onEnterTransitionDidFinish();
    // The marks are brought up to date before the page is chosen, and the award check waits for a
    // scheduled call, after both.
    updatePagesContent();
    analyzePageChangingNeccessity();
    scheduleOnce(
        "award", [this] { analyzeForTutorialAwardGiving(); }, 0);
}

void ChooseTutorialWindowLayer::updatePagesContent() {
    for (int page = 0; page < pageCount(); ++page) {
        for (const int side : {0, 1}) {
            const eTutorialsKeys key = side ? getRightTutorialForPageNumber(page) : getLeftTutorialForPageNumber(page);
            // isLeftToPlay is false for the award's key, which would mark it done from the start,
            // so that slot asks its own flag.
            completedMarks_[2 * page + side]->setVisible(key == kAward.key ? isAwardGiven() : !isLeftToPlay(key));
        }
    }
}

// Moves to the nearest page, counting forward, that still has a lesson to play, and leaves the
// page alone once the award is given.
void ChooseTutorialWindowLayer::analyzePageChangingNeccessity() {
    if (isAwardGiven()) return;
    for (int step = 0; step < pageCount(); ++step) {
        // Starts at the current page and wraps round: from page 4 of 6 the order is 4, 5, 0, 1, 2,
        // 3.
        const int page = (getCurrentPage() + step) % pageCount();
        if (isLeftToPlay(getLeftTutorialForPageNumber(page)) || isLeftToPlay(getRightTutorialForPageNumber(page)))
            return selectPage(page, true);
    }
    // Reached when every lesson has been played but the award is still to come.
    selectPage(getCurrentPage(), true);
}

void ChooseTutorialWindowLayer::analyzeForTutorialAwardGiving() {
    // The flag makes the award a one-time grant, however often the window is entered.
    if (isAwardGiven() || !isAllTutorialsCompleted()) return;
    if (delegate_)
        delegate_->showTutorialAwardWindow(true);  // without one the award is given all the same, unannounced
    player()->increaseAllBonusesForValue(TutorialAwardWindowLayer::kBonusesOfEachKind);
    player()->setTutorialSpecialLevelsCompletedAwardFlag(true);
    // Saved after both the bonuses and the flag are set, so that the stored progress holds the two
    // together.
    GameProgress::sharedProgress()->saveProgress();
    updatePagesContent();
    // The first page has the award's slot, whose mark has just appeared.
    selectPage(0, true);
}

void ChooseTutorialWindowLayer::slotAction(Node* item) {
    if (isBusy()) return;
    const auto key = static_cast<eTutorialsKeys>(item->getTag());
    if (key == kAward.key) {
        // Before the award is given, a press shows its window with false, meaning nothing is
        // granted; afterwards the slot doesn't react.
        if (!isAwardGiven() && delegate_) delegate_->showTutorialAwardWindow(false);
        return;
    }

    // Stored in a member because the start may come later, from the loading view's callback.
    selectedKey_ = key;
    const ResourcesManager* resources = ResourcesManager::sharedManager();
    // Location and time of day must both match the loaded resources for the lesson to start at
    // once; a difference in either takes the way through the loading view.
    if (resources->getResourcesLocation() == TutorialTables::getTutorialSpecialLevelsLocation() &&
        resources->getResourcesDayTime() == TutorialTables::getTutorialSpecialLevelsDayTime())
        startTutorialWithSelectedKey();
    else
        afterLoadingViewIsSeen([this] { startTutorialWithSelectedKey(); });
}

void ChooseTutorialWindowLayer::startTutorialWithSelectedKey() {
    // Both ways in slotAction end here, so this also runs when this window showed no loading view.
    GameDirector::sharedDirector()->hideLoadingView();
    GameDirector::sharedDirector()->startTutorialLevel(selectedKey_);
}
