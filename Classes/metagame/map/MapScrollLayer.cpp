#include "metagame/map/MapScrollLayer.h"

#include "actions/Actions.h"
#include "metagame/map/ContractItem.h"
#include "metagame/map/MapAvatarNode.h"
#include "metagame/map/MapContentLayer.h"
#include "metagame/progress/GameProgress.h"
#include "scene/Director.h"

using engine::Vec2;

MapScrollLayer::MapScrollLayer(MapContentLayer* page, MapActionsDelegate* delegate)
    : page_(page), avatar_(engine::make<MapAvatarNode>()) {
    auto* content = engine::make<Node>();
    // The halves of the backdrop overlap to hide their seam, so it ends just short of the page.
    content->setContentSize({page->getContentSize().width - 2, page->getContentSize().height});
    content->addChild(page);
    content->addChild(avatar_, 10);
    setAnchorPoint({0, 0});
    ignoreAnchorPointForPosition(false);
    setContentNode(content);
    ScrollLayer::setTouchEnabled(true);

    page->setPosition({0, 0});
    page->setMapItemsDragOutDelegate(this);
    page->setMapActionsDelegate(delegate);
    updateAvatar(false);
}

void MapScrollLayer::setTouchEnabled(bool enabled) {
    ScrollLayer::setTouchEnabled(enabled);
    page_->setTouchEnabled(enabled);
}

void MapScrollLayer::dragOutAction(const engine::Touch& touch, MenuBatchItem*) {
    onTouchesBegan({&touch, 1});
}

void MapScrollLayer::scrollWithDeltaOffsetPoint(Vec2 delta, float duration, eEASE_TYPES ease) {
    ScrollLayer::scrollWithDeltaOffsetPoint(delta, duration, ease);
    GameProgress::sharedProgress()->setLastMapOffset(getCurrentOffsetPoint());
}

void MapScrollLayer::updateProgress() {
    page_->updateProgress();
    updateAvatar(true);
    updateMapOffset();
}

void MapScrollLayer::updateAvatar(bool animated) {
    using namespace engine::actions;
    avatar_->stopAllActions();
    const int level = GameProgress::sharedProgress()->getProgressLevelNumber();
    const Node* button = page_->getContractItemWithNumber(level);
    avatar_->setVisible(button);
    if (!button) return;

    // The last button is too near the page's end for a badge on its right.
    const bool flipped = level == kLevelsPerChapter;
    const Vec2 beside =
        button->getPosition() + (button->getContentSize() * button->getScale()).at(flipped ? -0.15f : 0.15f, -0.3f);
    const Vec2 target = getContentNode()->convertToNodeSpace(button->getParent()->convertToWorldSpace(beside));
    if (animated)
        avatar_->runAction(ease(moveTo(1, target), engine::Ease::SineInOut));
    else
        avatar_->setPosition(target);
    avatar_->updateAvatar(flipped);
}

void MapScrollLayer::updateMapOffset() {
    const GameProgress* progress = GameProgress::sharedProgress();
    const int level = progress->getProgressLevelNumber();
    const int played = progress->currentPlayingLevelNumber;
    const Node* button = page_->getContractItemWithNumber(level);
    if (!button || (played != GameProgress::kNoLevel && level != played + 1)) return;

    const float pastMiddle = button->getParent()->convertToWorldSpace(button->getPosition()).x -
                             engine::Director::instance().getWinSize().width / 2;
    if (pastMiddle > 0) scrollWithDeltaOffsetPoint({-pastMiddle, 0}, 0.5f, eEASE_TYPES::In);
}
