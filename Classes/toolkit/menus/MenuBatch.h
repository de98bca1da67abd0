#pragma once

#include "scene/Layer.h"
#include "toolkit/menus/MenuBatchItem.h"

/// A menu whose items' pictures, all from one sheet, are drawn with one call. It follows one finger, and can hand it
/// over when it is dragged off an item.
class MenuBatch : public engine::Layer {
public:
    MenuBatch();

    std::vector<MenuBatchItem*> getItemsArray() const { return getChildrenOfType<MenuBatchItem>(); }
    /// Null when no item has that tag.
    MenuBatchItem* getItemByTag(int tag) const { return getChildByTag<MenuBatchItem>(tag); }
    void removeAllItems();
    bool isTrackingTouch() const { return tracking_; }

    /// The last item stays pressed, and is activated, wherever the finger goes.
    void setSwitcher(bool on) { switcher_ = on; }
    void setSwallowTouchOnDisabled(bool on) { swallowsTouchOnDisabled_ = on; }
    void setSendActivateOnDragOutGesture(bool on) { activatesOnDragOut_ = on; }

    using Layer::addChild;
    void addChild(engine::Node* child, int z, int tag) override;
    void removeChild(engine::Node* child, bool cleanup = true) override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    bool isTracked(const engine::Touch& touch) const { return tracking_ && touch.id == trackedId_; }
    bool containsTouch(const engine::Touch& touch) const;
    MenuBatchItem* spriteItemForTouch(const engine::Touch& touch, bool enabled = true) const;
    void select(MenuBatchItem* item);
    void dragOut(const engine::Touch& touch);

    engine::Node* batch_;  // a child
    engine::Retained<MenuBatchItem> selectedItem_;
    int trackedId_ = 0;
    bool tracking_ = false;
    bool switcher_ = false;
    bool swallowsTouchOnDisabled_ = false;
    bool activatesOnDragOut_ = false;
};

using MenuBatchLoader = engine::LayerLoader<MenuBatch>;
