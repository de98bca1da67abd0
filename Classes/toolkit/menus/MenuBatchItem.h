#pragma once

#include "input/Touch.h"
#include "layout/NodeLoader.h"
#include "scene/Sprite.h"
#include "ui/MenuItem.h"

class MenuBatchItem;

/// Carries on with a touch that was dragged off a button.
class DragOutDelegate {
public:
    virtual void dragOutAction(const engine::Touch& touch, MenuBatchItem* sender) = 0;

protected:
    ~DragOutDelegate() = default;
};

/// A button whose pictures are drawn by its menu's batch and follow it there. A state without a picture of its own
/// tints the normal one.
class MenuBatchItem : public engine::MenuItem {
public:
    MenuBatchItem() = default;
    explicit MenuBatchItem(std::string_view normalFrameName);

    // Before the item is added to its menu.
    void setNormalSprite(engine::Sprite* sprite);
    void setSelectedSprite(engine::Sprite* sprite);
    void setDisabledSprite(engine::Sprite* sprite);
    // A new sprite of the sheet's frame.
    void setNormalSpriteFrame(std::string_view frameName);
    void setSelectedSpriteFrame(std::string_view frameName);
    void setDisabledSpriteFrame(std::string_view frameName);
    engine::Sprite* getNormalSprite() const { return normal_; }
    engine::Sprite* getSelectedSprite() const { return selected_; }
    void setNotSelectedStateColor(engine::Color3 color);
    /// In place of the usual click.
    void setActionSound(std::function<void()> play) { actionSound_ = std::move(play); }

    DragOutDelegate* getDragOutDelegate() const { return dragOutDelegate_; }
    void setDragOutDelegate(DragOutDelegate* delegate) { dragOutDelegate_ = delegate; }
    void activateDragOut(const engine::Touch& touch);

    void addItemSpritesToBatchNode(engine::Node& batch);
    void removeItsBatchedSprites();

    void selected() override;
    void unselected() override;
    void activate() override;
    void setEnabled(bool enabled) override;

    using MenuItem::setScale;
    void setPosition(engine::Vec2 position) override;
    void setAnchorPoint(engine::Vec2 anchor) override;
    void setScale(float x, float y) override;
    void setOpacity(std::uint8_t opacity) override;
    void setVisible(bool visible) override;
    void stopAllActions() override;

protected:
    void assignSpriteToMemberSprite(engine::Sprite* sprite, engine::Retained<engine::Sprite>& member);
    virtual void updateImagesVisibility();

private:
    void playActionSound() const;

    std::vector<engine::Retained<engine::Sprite>> batchedSprites_;
    engine::Retained<engine::Sprite> normal_;
    engine::Retained<engine::Sprite> selected_;
    engine::Retained<engine::Sprite> disabled_;
    engine::Color3 restingColor_;
    std::function<void()> actionSound_;
    DragOutDelegate* dragOutDelegate_ = nullptr;
};

/// Knows "normalSpriteFrame", "selectedSpriteFrame" and "disabledSpriteFrame".
class MenuBatchItemLoader : public engine::LayerLoader<MenuBatchItem> {
public:
    bool setProperty(engine::Node& node, const engine::LayoutProperty& property) const override;
};
