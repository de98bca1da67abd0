/*
 * Shows one chapter's page and keeps its level buttons in step with the stored progress. The
 * factory reads the layout, which fits the picture to the screen, and then fills in the buttons
 * and figures. A button's tag links it to its level: a press hands the tag to the delegate as the
 * level to start, and an update looks up the stars by it.
 */
#include "metagame/map/MapContentLayer.h"

#include <cmath>

#include "metagame/map/ContractItem.h"
#include "metagame/map/MapActionsDelegate.h"
#include "metagame/progress/GameProgress.h"
#include "shell/PlatformParams.h"
#include "shell/ResourcesManager.h"
#include "toolkit/Widgets.h"
#include "toolkit/menus/SpineAnimatedButton.h"
#include "toolkit/windows/WindowLayer.h"

namespace {

constexpr float kOpeningDelay = 0.5f;
// Both delays count from the same updateProgress call, so the offer comes 0.9 seconds after the
// button's opening begins.
constexpr float kOfferDelay = 1.4f;

}  // namespace

MapContentLayer* MapContentLayer::createFromCCBWithChpaterNumber(int chapter) {
    auto* page = readLayoutOfClass<MapContentLayer>("MapContentLayer", mapContentCCBFileNameFromChapterNumber(chapter),
                                                    PlatformParams::sharedInstance()->getMapSize())
                     .root;
    if (!page) return nullptr;
    // Both calls below depend on the chapter number, which is still 0 while the layout is being
    // read, so they can't move into onNodeLoaded.
    page->chapter_ = chapter;
    page->loadProgress();
    page->initMapAnimations();
    return page;
}

// China and night are the fallbacks for any other location or daytime. The USA by day gives
// "usa_map_day.ccbi".
std::string MapContentLayer::mapContentCCBFileNameFromChapterNumber(int chapter) {
    const eLOCATION_TYPE location = GameProgress::getLocationTypeOfChapter(chapter);
    const std::string page = location == eLOCATION_TYPE::Usa            ? "usa_map"
                             : location == eLOCATION_TYPE::GreatBritain ? "great_britain_map"
                                                                        : "china_map";
    return page + (GameProgress::getDaytimeOfChapter(chapter) == eDayTime::Day ? "_day" : "_night") + ".ccbi";
}

// The picture and the button menu are used without a null check in the rest of the class; the two
// optional nodes may be absent from a layout.
bool MapContentLayer::onAssignLayoutMember(const engine::LayoutMember& member) {
    return member.bind("mapBack", back_) || member.bind("mapItemsBatchNode", menu_) ||
           member.bindOptional("keySprite", keySprite_) || member.bindOptional("mapAnimationsNode", animations_);
}

engine::Selector MapContentLayer::onResolveLayoutMenuSelector(std::string_view name) {
    if (name == "startContract") return selectorOf(this, &MapContentLayer::startContractAction);
    return {};
}

void MapContentLayer::adoptMapToCurrentResolution() {
    back_->setContentSize(getContentSize());
    float x = 0;
    for (const int tag : {0, 1}) {
        Node* half = back_->getChildByTag(tag);
        if (!half) continue;
        // Scaling comes first because the next half's place depends on the scaled width: a left
        // half 1000 wide at scale 0.5 puts the right one at x 499.
        scaleToHeight(half, getContentSize().height);
        half->setPosition({x, 0});
        // The halves overlap a little, so that no seam shows.
        x = std::floor(half->getContentSize().width * half->getScale() - 1);
    }
    for (MenuBatchItem* item : menu_->getItemsArray()) item->setScale(PlatformParams::PLATFORM_Scale());
}

void MapContentLayer::initMapAnimations() {
    // A layout without this node, or with it hidden, gets no figures, and their atlas path isn't
    // even looked up.
    if (!animations_ || !animations_->isVisible()) return;
    const std::string atlas =
        ResourcesManager::getMapAnimatedLocationSpecificAtlatPath(GameProgress::getLocationTypeOfChapter(chapter_));
    for (auto* figure : animations_->getChildrenOfType<SpineAnimatedButton>())
        figure->addSpineAnimationNamed(figure->getAnimationName(), atlas);
}

void MapContentLayer::setMapItemsDragOutDelegate(DragOutDelegate* delegate) {
    for (MenuBatchItem* item : menu_->getItemsArray()) item->setDragOutDelegate(delegate);
}

ContractItem* MapContentLayer::getContractItemWithNumber(int level) const {
    return menu_->getChildByTag<ContractItem>(level);
}

void MapContentLayer::setTouchEnabled(bool enabled) {
    Layer::setTouchEnabled(enabled);
    setChildLayersTouchEnabled(enabled);
}

void MapContentLayer::startContractAction(Node* sender) {
    if (delegate_) delegate_->startLevel(chapter_, sender->getTag());
}

void MapContentLayer::updateContract(ContractItem* item, bool animated, float delay) const {
    const int stars = GameProgress::sharedProgress()->getStarsCountOfLevel(chapter_, item->getTag());
    // The star count doubles as the lock: kClosed stands in for a number of stars and must not
    // reach applyStarsCount. A closed button changes at once, even if animation was asked for.
    if (stars == LevelProgress::kClosed) return item->applyContractItemState(eContractItemState::Closed, false, 0);
    item->applyContractItemState(eContractItemState::Opened, animated, delay);
    item->applyStarsCount(stars, animated, delay);
}

void MapContentLayer::loadProgress() {
    for (auto* item : menu_->getChildrenOfType<ContractItem>()) updateContract(item, false, 0);
}

void MapContentLayer::updateProgress() {
    const GameProgress* progress = GameProgress::sharedProgress();
    for (auto* item : menu_->getChildrenOfType<ContractItem>()) {
        // The level just played comes first, so if it is also the progress level, no offer
        // follows. The progress level is animated only while its button still shows as closed;
        // once that has opened, further updates neither replay the opening nor request the offer
        // again.
        if (item->getTag() == progress->currentPlayingLevelNumber) {
            updateContract(item, true, 0);
        } else if (item->getTag() == progress->getProgressLevelNumber() &&
                   item->getContractItemState() == eContractItemState::Closed) {
            updateContract(item, true, kOpeningDelay);
            if (delegate_) delegate_->startCurrentProgressContractAfterDelay(kOfferDelay);
        }
    }
}
