/*
 * Builds the scrolling map, where page and badge share one content node so that a single offset
 * moves both. createWithPage wires them up; after a level, updateProgress refreshes the page, then
 * asks GameProgress for the level to play next and moves the badge and the view to its button.
 * Scrolls by a delta also store the resulting offset in GameProgress.
 */
#include "metagame/map/MapScrollLayer.h"

#include "actions/Actions.h"
#include "metagame/map/ContractItem.h"
#include "metagame/map/MapAvatarNode.h"
#include "metagame/map/MapContentLayer.h"
#include "metagame/progress/GameProgress.h"
#include "scene/Director.h"

using engine::Vec2;

namespace {

constexpr int kPageZ = 0;
constexpr int kAvatarZ = 10;

}  // namespace

MapScrollLayer::MapScrollLayer() {
    setAnchorPoint({0, 0});
    ignoreAnchorPointForPosition(false);
    setContentSize(engine::Director::instance().getWinSize());
}

MapScrollLayer* MapScrollLayer::createWithPage(MapContentLayer* page, MapActionsDelegate* delegate) {
    auto* layer = engine::make<MapScrollLayer>();
    // Must come before setMapPage, which passes delegate_ on to the page.
    layer->setMapActionsDelegate(delegate);
    auto* content = engine::make<Node>();
    // The halves of the backdrop overlap to hide their seam, so it ends just short of the page.
    content->setContentSize({page->getContentSize().width - 2, page->getContentSize().height});
    layer->setContentNode(content);
    layer->ScrollLayer::setTouchEnabled(true);
    layer->setMapPage(page);
    layer->avatar_ = engine::make<MapAvatarNode>();
    content->addChild(layer->avatar_, kAvatarZ);
    layer->updateAvatar(false);
    return layer;
}

void MapScrollLayer::setMapPage(MapContentLayer* page) {
    page_ = page;
    if (!page) return;
    // A page that already sits in the content node is only reordered, since a node can't be added
    // to a parent twice.
    if (page->getParent() == getContentNode())
        page->setZOrder(kPageZ);
    else
        getContentNode()->addChild(page, kPageZ);
    page->setPosition({0, 0});
    page->setMapItemsDragOutDelegate(this);
    page->setMapActionsDelegate(delegate_);
}

void MapScrollLayer::setTouchEnabled(bool enabled) {
    ScrollLayer::setTouchEnabled(enabled);
    if (page_) page_->setTouchEnabled(enabled);
}

void MapScrollLayer::dragOutAction(const engine::Touch& touch, MenuBatchItem*) {
    // The drag that a map item lets go of starts a scroll here, as if the finger had just landed
    // on the layer.
    onTouchesBegan({&touch, 1});
}

void MapScrollLayer::scrollWithDeltaOffsetPoint(Vec2 delta, float duration, eEASE_TYPES ease) {
    ScrollLayer::scrollWithDeltaOffsetPoint(delta, duration, ease);
    GameProgress::sharedProgress()->setLastMapOffset(getCurrentOffsetPoint());
}

void MapScrollLayer::updateProgress() {
    if (page_) page_->updateProgress();
    updateAvatar(true);
    updateMapOffset(true);
}

void MapScrollLayer::updateAvatar(bool animated) {
    // A move still running would carry the badge on to its former target.
    avatar_->stopAllActions();
    const int level = GameProgress::sharedProgress()->getProgressLevelNumber();
    if (level == GameProgress::kNoLevel || !page_) return avatar_->setVisible(false);
    const Node* button = page_->getContractItemWithNumber(level);
    if (!button) return;

    avatar_->setVisible(true);
    // The last level has no road on beyond it, so the badge turns back along the road.
    avatar_->setFlipped(level == kLevelsPerChapter);
    const float side = avatar_->getFlipped() ? -0.15f : 0.15f;
    // Offsets are fractions of the button's drawn size: 100 by 80 at scale 0.5 gives (7.5, -12),
    // or (-7.5, -12) when flipped.
    const Vec2 beside = button->getPosition() + (button->getContentSize() * button->getScale()).at(side, -0.3f);
    // The button's parent and the content node have different spaces, so the point goes through
    // world space.
    const Vec2 target = getContentNode()->convertToNodeSpace(button->getParent()->convertToWorldSpace(beside));
    if (avatar_->getPosition() != target) {
        if (animated)
            avatar_->runAction(engine::actions::ease(engine::actions::moveTo(1, target), engine::Ease::SineInOut));
        else
            avatar_->setPosition(target);
    }
    avatar_->updateAvatar();
}

void MapScrollLayer::updateMapOffset(bool afterLevel) {
    const GameProgress* progress = GameProgress::sharedProgress();
    const int level = progress->getProgressLevelNumber();
    const int played = progress->currentPlayingLevelNumber;
    if (level == GameProgress::kNoLevel || !page_) return;
    // Replaying an old level leaves the view alone: with level 5 next, having played 4 scrolls and
    // having played 2 does not.
    if (afterLevel && played != GameProgress::kNoLevel && level != played + 1) return;
    const Node* button = page_->getContractItemWithNumber(level);
    if (!button) return;

    const float pastMiddle = button->getParent()->convertToWorldSpace(button->getPosition()).x -
                             engine::Director::instance().getWinSize().width / 2;
    // A button at x 700 on a screen 960 wide is 220 past the middle, so the content moves by -220.
    // One left of the middle causes no scroll.
    if (pastMiddle > 0) scrollWithDeltaOffsetPoint({-pastMiddle, 0}, 0.5f, eEASE_TYPES::In);
}
