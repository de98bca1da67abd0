/*
 * Draws its items' pictures through one shared batch and follows a single finger across them. A
 * beginning touch selects an item and starts tracking, moves change the selection, and the end or
 * a cancel closes it; these later handlers ignore a touch that is not the tracked one. Pictures
 * enter the batch when their item is added and leave it when the item is removed, which is why
 * both operations are overridden.
 */
#include "toolkit/menus/MenuBatch.h"

#include "input/TouchDispatcher.h"
#include "scene/SpriteBatchNode.h"

namespace {

constexpr int kBatchZ = 1;
constexpr int kBatchTag = 10000;
constexpr int kFirstItemZ = 2;

}  // namespace

MenuBatch::MenuBatch() : batch_(engine::make<engine::SpriteBatchNode>()) {
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(engine::kMenuTouchPriority);
    setTouchEnabled(true);
    ignoreAnchorPointForPosition(false);
    setPosition(getContentSize().center());
    // Goes past the override below, which would raise the batch from 1 to 3 and so above an item
    // added at z 0, which lands at 2.
    Layer::addChild(batch_, kBatchZ, kBatchTag);
}

void MenuBatch::addChild(Node* child, int z, int tag) {
    if (auto* item = dynamic_cast<MenuBatchItem*>(child)) item->addItemSpritesToBatchNode(*batch_);
    Layer::addChild(child, z + kFirstItemZ, tag);
}

void MenuBatch::removeChild(Node* child, bool cleanup) {
    // Its pictures live in the batch, where they would go on being drawn and pressed.
    if (auto* item = dynamic_cast<MenuBatchItem*>(child)) item->removeItsBatchedSprites();
    // Tracking goes on with nothing selected, so the finger can still slide onto another item.
    if (child == selectedItem_) selectedItem_ = nullptr;
    Layer::removeChild(child, cleanup);
}

void MenuBatch::removeAllItems() {
    // The array is a separate list, so removing children does not disturb the loop.
    for (MenuBatchItem* item : getItemsArray()) removeChild(item);
}

// The point must lie inside the menu and every ancestor, all of them visible, so a menu reaching
// beyond its parent takes no touch out there.
bool MenuBatch::containsTouch(const engine::Touch& touch) const {
    for (const Node* node = this; node; node = node->getParent())
        if (!node->isVisible() || !node->containsWorldPoint(touch.location)) return false;
    return true;
}

MenuBatchItem* MenuBatch::spriteItemForTouch(const engine::Touch& touch, bool enabled) const {
    for (MenuBatchItem* item : getItemsArray())
        if (item->isVisible() && item->isEnabled() == enabled && item->containsWorldPoint(touch.location)) return item;
    return nullptr;
}

void MenuBatch::select(MenuBatchItem* item) {
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = item;
    if (item) item->selected();
}

bool MenuBatch::onTouchBegan(const engine::Touch& touch) {
    if (tracking_ || !containsTouch(touch)) return false;
    select(spriteItemForTouch(touch));
    tracking_ = selectedItem_ != nullptr;
    if (tracking_) trackedId_ = touch.id;
    // A touch on a disabled item may be claimed without being tracked: it is kept from others, and
    // the later handlers ignore it.
    return tracking_ || (swallowsTouchOnDisabled_ && spriteItemForTouch(touch, false));
}

void MenuBatch::onTouchMoved(const engine::Touch& touch) {
    if (!isTracked(touch)) return;
    MenuBatchItem* item = spriteItemForTouch(touch);
    if (item == selectedItem_) return;
    // The selection can't be null here: with no item under the finger, a null one would have
    // returned above.
    if (!item && selectedItem_->getDragOutDelegate()) return dragOut(touch);
    // A switcher keeps its last item while the finger is over none.
    if (item || !switcher_) select(item);
}

void MenuBatch::dragOut(const engine::Touch& touch) {
    // Held here because the cancel below clears selectedItem_.
    const engine::Retained<MenuBatchItem> item = selectedItem_;
    // Let go first: the delegate takes no touch that a menu still tracks.
    onTouchCancelled(touch);
    // Both locations are the same, so the delegate starts from a touch that has not moved yet.
    item->activateDragOut({touch.id, touch.location, touch.location});
    // This releases the claim, so the rest of the touch reaches whoever took it over.
    engine::TouchDispatcher::instance().touchesEnded({&touch, 1});
    if (activatesOnDragOut_) item->activate();
}

void MenuBatch::onTouchEnded(const engine::Touch& touch) {
    if (!isTracked(touch)) return;
    // Tracking ends before the item is activated, so its action finds the menu free for a new
    // touch.
    tracking_ = false;
    const engine::Retained<MenuBatchItem> item = selectedItem_;
    if (!switcher_) select(nullptr);
    // A window may have opened over the button while the finger rested on it.
    if (item && item->isVisibleInTree()) item->activate();
}

void MenuBatch::onTouchCancelled(const engine::Touch& touch) {
    if (!isTracked(touch)) return;
    tracking_ = false;
    select(nullptr);
}
