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

    const auto inContent = [this](const Node* item, Vec2 point) {
        return getContentNode()->convertToNodeSpace(item->getParent()->convertToWorldSpace(point));
    };
    const auto corner = [&](bool left) {
        const Vec2 offset = (button->getContentSize() * button->getScale()).at(left ? -0.15f : 0.15f, -0.3f);
        return inContent(button, button->getPosition() + offset);
    };
    // The road winds, so the badge goes to the side away from the button that is played next, inside the page.
    const Node* next = page_->getContractItemWithNumber(level + 1);
    if (!next) next = page_->getContractItemWithNumber(level - 1);
    const engine::Size badge = avatar_->getContentSize();
    const auto room = [&](bool left) {
        const Vec2 start = corner(left);
        const float end = start.x + (left ? -badge.width : badge.width);
        if (end < 0 || end > getContentNode()->getContentSize().width) return -1.0f;
        const Vec2 middle = start + Vec2{(end - start.x) / 2, badge.height / 2};
        return next ? (inContent(next, next->getPosition()) - middle).length() : 0;
    };
    const bool flipped = room(true) > room(false);
    const Vec2 target = corner(flipped);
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
