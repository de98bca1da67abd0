/*
 * Lets the player pick a chapter from pages of two pictures, each a menu item whose tag is its
 * chapter number. An unlocked chapter leads to chapterAction, which closes the window or confirms
 * the choice behind the loading view; a locked one leads to the unlock callback. The window opens
 * on the chapter being played, and updateWindow refreshes the pages once they have been loaded.
 */
#include "metagame/menu/ChooseChapterWindowLayer.h"

#include "core/Text.h"
#include "metagame/progress/GameProgress.h"
#include "render/FrameCache.h"
#include "shell/ResourcesManager.h"
#include "shell/services/StatisticsManager.h"
#include "toolkit/menus/MenuBatch.h"
#include "toolkit/menus/MenuBatchItem.h"

namespace {

// Nothing looks the menu up by its tag.
constexpr int kMenuTag = 10;
constexpr int kStarsPerChapter = kLevelsPerChapter * kStarsPerLevel;

GameProgress* progress() {
    return GameProgress::sharedProgress();
}

void addPriceInStars(engine::Node* item, int stars) {
    const engine::Size size = item->getContentSize();
    engine::Node* badge = addSprite(item, "chapter_unlock.png", size.at(0.5f, 0), {0.5f, 0});
    scaleToWidth(badge, 1.1f * size.width);
    // The badge's content size ignores its scale, so the two are multiplied: 100 high at scale 0.5
    // makes the caption 20 high.
    scaleToHeight(addAt(item, makeCaption(std::to_string(stars)), size.at(0.65f, 0), {0.5f, 0}),
                  0.4f * badge->getContentSize().height * badge->getScale());
}

}  // namespace

// The division drops a remainder, so the chapter count must stay a multiple of the page size or
// the last chapter gets no page.
ChooseChapterWindowLayer::ChooseChapterWindowLayer() : PagedWindow(kChapterCount / kChaptersPerPage) {}

ChooseChapterWindowLayer* ChooseChapterWindowLayer::createFromCCB() {
    // Added before the window is read, so that its frames can be found by name when the pages are
    // built.
    engine::frameCache::addSheet("choose_location.plist");
    return readWindow<ChooseChapterWindowLayer>("ChooseChapterWindowLayer", "window_choose_chapter.ccbi");
}

void ChooseChapterWindowLayer::onNodeLoaded() {
    PagedWindow::onNodeLoaded();
    // Chapters count from 0: chapter 3 is on page 3 / 2 = 1, the second one.
    selectPage(pageNumberOfChapter(progress()->currentPlayingChapterNumber), false);
    // From here on updateWindow may touch the pages; earlier calls are ignored.
    loaded_ = true;
}

void ChooseChapterWindowLayer::updateWindow() {
    // A chapter may have been bought in the window above.
    if (loaded_) updatePageState();
}

engine::Node* ChooseChapterWindowLayer::pageContentNode(int leftChapter, int rightChapter, engine::Size size) {
    auto* node = engine::make<Node>();
    node->setContentSize(size);
    MenuBatch* menu = addMenuOver(node);
    menu->setTag(kMenuTag);
    addAt(menu, createMenuItemForChapterNubmer(leftChapter, 0.8f * size.height), size.at(0.25f, 0.55f));
    addAt(menu, createMenuItemForChapterNubmer(rightChapter, 0.8f * size.height), size.at(0.75f, 0.55f));

    scaleToHeight(addSprite(node, "chapter_status_stars.png", size.at(0.4f, 0.07f)), 0.13f * size.height);
    // The total covers all the chapters, so both numbers are the same on every page.
    const std::string stars =
        engine::format("%d/%d", progress()->getSummaryStarsCount(), kChapterCount * kStarsPerChapter);
    addAt(node, makeTextLabel(stars, 0.12f * size.height), size.at(0.57f, 0.07f));
    return node;
}

MenuBatchItem* ChooseChapterWindowLayer::createMenuItemForChapterNubmer(int chapter, float height) {
    const std::string picture = ResourcesManager::chapterSpriteNameOfLocation(
        GameProgress::getLocationTypeOfChapter(chapter), GameProgress::getDaytimeOfChapter(chapter));
    auto* item = engine::make<MenuBatchItem>(picture);
    item->setSelectedSpriteFrame(picture);
    // Both actions read the chapter back from this tag.
    item->setTag(chapter);
    scaleToHeight(item, height);

    if (!progress()->isChapterNumberUnlocked(chapter)) {
        // A locked chapter is dimmed but can still be pressed, which is how its unlocking is asked
        // for.
        item->setSelector(selectorOf(this, &ChooseChapterWindowLayer::unlockChapterAction), "chapter");
        item->setNotSelectedStateColor(kDimmedColor);
        addPriceInStars(item, GameProgress::getStarsCountForChapterUnlock(chapter));
        return item;
    }
    item->setSelector(selectorOf(this, &ChooseChapterWindowLayer::chapterAction), "chapter");
    if (progress()->getStarsCountOfChapter(chapter) == kStarsPerChapter) {
        const engine::Size size = item->getContentSize();
        scaleToWidth(addSprite(item, "chspter_all_star.png", size.at(0.2f, 0), {0.5f, 0}), 0.43f * size.width);
    }
    return item;
}

void ChooseChapterWindowLayer::chapterAction(Node* item) {
    // Checked before chapter_ is written, so a press while the window is busy can't replace the
    // choice already made.
    if (isBusy()) return;
    chapter_ = item->getTag();
    // The chapter is already being played, so there is nothing to load or confirm.
    if (chapter_ == progress()->currentPlayingChapterNumber) return closeWindow();
    afterLoadingViewIsSeen([this] { okActionDelayedForOneUpdate(0); });
}

void ChooseChapterWindowLayer::okActionDelayedForOneUpdate(float) {
    WindowLayer::okAction();
}

void ChooseChapterWindowLayer::unlockChapterAction(Node* item) {
    chapter_ = item->getTag();
    // chapter_ is set by now, so a callback that asks getChapter gets the chapter just pressed.
    // The click is reported with or without a callback.
    if (unlockChapterSelector_) unlockChapterSelector_(chapter_);
    StatisticsManager::locationClick(chapter_);
}
