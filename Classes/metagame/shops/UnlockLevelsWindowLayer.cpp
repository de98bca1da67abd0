/*
 * Shows a picture of one chapter and sells the store product that belongs to it. The chapter
 * number is set once at creation, and price, purchase and unlocking all derive from it. The unlock
 * happens only when the store reports that same product.
 */
#include "metagame/shops/UnlockLevelsWindowLayer.h"

#include "render/FrameCache.h"
#include "shell/ResourcesManager.h"
#include "shell/services/StatisticsManager.h"

UnlockLevelsWindowLayer* UnlockLevelsWindowLayer::createFromCCBWithChapterNumb(int chapter) {
    auto* window = readWindow<UnlockLevelsWindowLayer>("UnlockLevelsWindowLayer", "window_unlock_levels.ccbi");
    if (!window) return nullptr;
    // The chapter must be known before the store is heard, because its answer may come at once and
    // asks for the price of chapterProduct.
    window->initWithChapterNumber(chapter);
    window->listenToStore();
    return window;
}

bool UnlockLevelsWindowLayer::onAssignLayoutMember(const engine::LayoutMember& member) {
    return member.bind("priceLabel", priceLabel_) || member.bind("locSpriteNode", pictureNode_) ||
           StoreWindow::onAssignLayoutMember(member);
}

engine::Selector UnlockLevelsWindowLayer::onResolveLayoutControlSelector(std::string_view name) {
    return name == "buy" ? selectorOf(this, &UnlockLevelsWindowLayer::buyAction) : nullptr;
}

void UnlockLevelsWindowLayer::buyAction(Node*) {
    store()->buyProduct(chapterProduct());
}

void UnlockLevelsWindowLayer::fillWithLocalizedString() {
    setTitle("UNLOCK_LEVELS_WINDOW_TITLE");
    setLocalizedText(textBoxLabel_, "UNLOCK_LEVELS_TEXT");
    // A caption that stands until the store's price is written over it.
    setLocalizedText(priceLabel_, "IN_APP_BUY_TITLE");
}

void UnlockLevelsWindowLayer::initWithChapterNumber(int chapter) {
    chapter_ = chapter;
    // The sheet is loaded first, since the chapter's picture is looked up by frame name below.
    engine::frameCache::addSheet("choose_location.plist");
    const std::string picture = ResourcesManager::chapterSpriteNameOfLocation(
        GameProgress::getLocationTypeOfChapter(chapter), GameProgress::getDaytimeOfChapter(chapter));
    scaleToFit(addSprite(pictureNode_, picture, pictureNode_->getContentSize().center()),
               pictureNode_->getContentSize());
}

iap::eProductTypes UnlockLevelsWindowLayer::chapterProduct() const {
    if (chapter_ < 1 || chapter_ >= kChapterCount) return iap::eProductTypes::None;
    // Relies on the unlock products being consecutive in the enum: chapter 3 gives UnlockChapter1
    // + 2.
    return static_cast<iap::eProductTypes>(toInt(iap::eProductTypes::UnlockChapter1) + chapter_ - 1);
}

void UnlockLevelsWindowLayer::productPurchased(iap::eProductTypes product) {
    // Purchases of other products leave this window open and the chapter locked.
    if (product != chapterProduct()) return;
    progress()->setChapterNumberUnlocked(chapter_);
    progress()->saveProgress();
    StatisticsManager::locationBuy(chapter_);
    okAction();
}
