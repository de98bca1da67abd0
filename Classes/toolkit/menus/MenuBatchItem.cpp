/*
 * Gives a button separate pictures for its normal, selected and disabled states, which hang in the
 * menu's batch and not under the button. Since they are not its children, changes of position,
 * anchor, scale and opacity are passed on to them by hand. Which picture shows, and in what tint,
 * is worked out anew in updateImagesVisibility after each change of state. The list of batched
 * sprites and the three state members hold the same sprites, so both must change together.
 */
#include "toolkit/menus/MenuBatchItem.h"

#include "render/FrameCache.h"
#include "shell/SoundManager.h"
#include "toolkit/Widgets.h"

using engine::Sprite;

namespace {

constexpr engine::Color3 kDisabledColor{150, 150, 150};

}  // namespace

MenuBatchItem::MenuBatchItem(std::string_view normalFrameName) {
    setNormalSpriteFrame(normalFrameName);
}

// Swaps the picture of one state. The sprite must not be null; it takes over the item's present
// anchor, position and scale, so it appears where the item already stands.
void MenuBatchItem::assignSpriteToMemberSprite(Sprite* sprite, engine::Retained<Sprite>& member) {
    if (member) member->removeFromParent();
    // Has to run while the member still names the old sprite; after the assignment below, the old
    // one would stay in the list.
    std::erase_if(batchedSprites_, [&](const Sprite* batched) { return batched == member; });
    member = sprite;
    batchedSprites_.emplace_back(sprite);
    sprite->setAnchorPoint(getAnchorPoint());
    sprite->setPosition(getPosition());
    sprite->setScale(getScaleX(), getScaleY());
}

void MenuBatchItem::setNormalSprite(Sprite* sprite) {
    assignSpriteToMemberSprite(sprite, normal_);
    // The normal picture alone sets the item's size, and with it the area that answers a touch.
    setContentSize(sprite->getContentSize());
    // The constructor comes through here, before any subclass part exists. The full name picks
    // this class's version at every call, so an override is not run from this setter.
    MenuBatchItem::updateImagesVisibility();
}

void MenuBatchItem::setSelectedSprite(Sprite* sprite) {
    assignSpriteToMemberSprite(sprite, selected_);
    updateImagesVisibility();
}

void MenuBatchItem::setDisabledSprite(Sprite* sprite) {
    assignSpriteToMemberSprite(sprite, disabled_);
    updateImagesVisibility();
}

void MenuBatchItem::setNormalSpriteFrame(std::string_view frameName) {
    setNormalSprite(engine::make<Sprite>(frameName));
}

void MenuBatchItem::setSelectedSpriteFrame(std::string_view frameName) {
    setSelectedSprite(engine::make<Sprite>(frameName));
}

void MenuBatchItem::setDisabledSpriteFrame(std::string_view frameName) {
    setDisabledSprite(engine::make<Sprite>(frameName));
}

void MenuBatchItem::setNotSelectedStateColor(engine::Color3 color) {
    restingColor_ = color;
    updateImagesVisibility();
}

// One place decides the look, so a release never shows a disabled button as enabled, and a shown item shows only one
// of its pictures.
void MenuBatchItem::updateImagesVisibility() {
    // State, visibility and other pictures may be set before there is a normal picture to fall
    // back on.
    if (!normal_) return;
    const bool resting = isEnabled() && !isSelected();
    // Disabled goes before pressed. An enabled, pressed item without a selected picture has no
    // special one, so the normal picture shows, tinted with kDimmedColor; a disabled item with its
    // own picture shows that and hides the normal one.
    Sprite* special = isEnabled() ? selected_ : disabled_;
    const Sprite* shown = resting || !special ? normal_.get() : special;
    // The item's own visibility is included because hiding the item does not reach sprites under
    // another parent.
    for (Sprite* sprite : batchedSprites_) sprite->setVisible(isVisible() && sprite == shown);

    const engine::Color3 tint = isEnabled() ? kDimmedColor : kDisabledColor;
    normal_->setColor(resting ? restingColor_ : tint);
}

// Hands over the pictures that exist at this moment, when the menu adds the item. A picture set
// later is not put into the batch, hence the rule to set them first.
void MenuBatchItem::addItemSpritesToBatchNode(Node& batch) {
    for (Sprite* sprite : batchedSprites_) batch.addChild(sprite, 1);
}

// The sprites stay in the list, which keeps them alive and lets the item be added to a menu again.
void MenuBatchItem::removeItsBatchedSprites() {
    for (Sprite* sprite : batchedSprites_) sprite->removeFromParent();
}

void MenuBatchItem::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuBatchItem::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuBatchItem::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuBatchItem::activate() {
    // The action may remove the item from its menu; the reference that MenuBatch holds during the
    // call keeps it alive for the sound.
    MenuItem::activate();
    playActionSound();
}

void MenuBatchItem::activateDragOut(const engine::Touch& touch) {
    if (isEnabled() && dragOutDelegate_) dragOutDelegate_->dragOutAction(touch, this);
    playActionSound();
}

void MenuBatchItem::playActionSound() const {
    if (actionSound_)
        actionSound_();
    else
        SoundManager::sharedManger()->playButtonClickSound();
}

void MenuBatchItem::setPosition(engine::Vec2 position) {
    MenuItem::setPosition(position);
    // Item and batch are children of the same menu, so the item's coordinates are passed on
    // unchanged.
    for (Sprite* sprite : batchedSprites_) sprite->setPosition(position);
}

void MenuBatchItem::setAnchorPoint(engine::Vec2 anchor) {
    MenuItem::setAnchorPoint(anchor);
    for (Sprite* sprite : batchedSprites_) sprite->setAnchorPoint(anchor);
}

void MenuBatchItem::setScale(float x, float y) {
    MenuItem::setScale(x, y);
    for (Sprite* sprite : batchedSprites_) sprite->setScale(x, y);
}

void MenuBatchItem::setOpacity(std::uint8_t opacity) {
    MenuItem::setOpacity(opacity);
    for (Sprite* sprite : batchedSprites_) sprite->setOpacity(opacity);
}

void MenuBatchItem::setVisible(bool visible) {
    MenuItem::setVisible(visible);
    // Not a plain loop over the sprites as in the other setters: that would show the pictures of
    // all states at once.
    updateImagesVisibility();
}

void MenuBatchItem::stopAllActions() {
    MenuItem::stopAllActions();
    // Actions run on the pictures themselves would otherwise go on after the item's own have
    // stopped.
    for (Sprite* sprite : batchedSprites_) sprite->stopAllActions();
}

bool MenuBatchItemLoader::setProperty(engine::Node& node, const engine::LayoutProperty& property) const {
    auto& item = static_cast<MenuBatchItem&>(node);
    void (MenuBatchItem::*setter)(std::string_view) = nullptr;
    if (property.name == "normalSpriteFrame")
        setter = &MenuBatchItem::setNormalSpriteFrame;
    else if (property.name == "selectedSpriteFrame")
        setter = &MenuBatchItem::setSelectedSpriteFrame;
    else if (property.name == "disabledSpriteFrame")
        setter = &MenuBatchItem::setDisabledSpriteFrame;
    else
        return NodeLoader::setProperty(node, property);
    // A state keeps its tint rather than take a picture with no frame.
    if (engine::frameCache::get(property.value)) (item.*setter)(property.value);
    // A known name counts as handled even when its frame is missing, so it does not go on to the
    // base loader.
    return true;
}
