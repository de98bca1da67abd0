/*
 * Draws one level of the map as closed, locked or opened, with a number or an unlock text and up
 * to three stars. The constructor makes a sprite for each state and hides the stars;
 * applyContractItemState then swaps the sprites, refreshes the label and can animate the change.
 * applyStarsCount works independently of the state, but the stars are children of the opened
 * sprite and show only with it.
 */
#include "metagame/map/ContractItem.h"

#include "actions/Actions.h"
#include "shell/LocalizedString.h"
#include "shell/SoundManager.h"
#include "toolkit/Widgets.h"
#include "toolkit/animations/NodeAnimations.h"

using engine::make;
using engine::Sprite;

namespace {

constexpr float kPopSeconds = 0.3f;

struct StarPlace {
    float x, y, rotation;
};
constexpr std::array<StarPlace, 3> kStarPlaces{{{0.161f, 0.75f, -40}, {0.5f, 0.86f, 0}, {0.831f, 0.757f, 40}}};

}  // namespace

ContractItem::ContractItem() : numberLabel_(addAt(this, makeCaption("0"), {}, {0.5f, 0}, 20)) {
    assignSpriteToMemberSprite(make<Sprite>("map_contract_not_available.png"), closedSprite_);
    assignSpriteToMemberSprite(make<Sprite>("map_contract_available.png"), openedSprite_);
    assignSpriteToMemberSprite(make<Sprite>("map_contract_locked.png"), lockedSprite_);
    // The label is placed by this size and scaled by the opened sprite, so both come before
    // updateLabel.
    setContentSize(closedSprite_->getContentSize());

    for (std::size_t i = 0; i < stars_.size(); ++i) {
        const StarPlace& place = kStarPlaces[i];
        stars_[i] =
            addSprite(openedSprite_, "map_contract_star.png", openedSprite_->getContentSize().at(place.x, place.y));
        stars_[i]->setRotation(place.rotation);
        stars_[i]->setVisible(false);
    }
    updateLabel();
    ContractItem::updateImagesVisibility();
}

void ContractItem::setTag(int tag) {
    // The tag is also the number on the label; updateLabel reads it back when the state changes.
    MenuBatchItem::setTag(tag);
    setNumber(numberLabel_, tag);
}

void ContractItem::updateLabel() {
    const bool locked = state_ == eContractItemState::Locked;
    setText(numberLabel_, locked ? LocalizedString("MAP_LEVEL_UNLOCK_TEXT") : std::to_string(getTag()));
    // For a sprite 100 high the number is 35 high and the unlock text 26.25.
    scaleToHeight(numberLabel_, 0.35f * openedSprite_->getContentSize().height * (locked ? 0.75f : 1));
    numberLabel_->setPosition(getContentSize().at(0.5f, locked ? 0.4f : 0.2f));
    numberLabel_->setColor(state_ == eContractItemState::Closed ? kDimmedColor : engine::Color3{});
}

void ContractItem::applyContractItemState(eContractItemState state, bool animated, float delay) {
    // None can't be set, and a repeated state starts no second animation or sound.
    if (state == eContractItemState::None || state == state_) return;
    Sprite* old = getStateSpriteForState(std::exchange(state_, state));
    setEnabled(state != eContractItemState::Closed);
    updateLabel();
    updateImagesVisibility();
    if (!animated) return;

    if (old) {
        // updateImagesVisibility has just hidden it, and it has to be seen shrinking.
        old->setVisible(true);
        NodeAnimations::runMapItemScaleOutAnimation(old, getScale(), delay);
    }
    // With a delay of 1 the old sprite goes at 1 and the new one comes at 1.3.
    NodeAnimations::runMapItemScaleInAnimation(getStateSpriteForState(state), getScale(),
                                               old ? delay + kPopSeconds : delay);
    SoundManager::sharedManger()->playContratChangedStatusSound();
}

void ContractItem::applyStarsCount(int stars, bool animated, float delay) {
    // Without animation the count is exact, and surplus stars are hidden. With it stars are only
    // added: going from one to three with a delay of 1, the second comes at 1 and the third at
    // 1.3.
    for (int i = 0; i < std::ssize(stars_); ++i) {
        if (!animated) {
            stars_[i]->setVisible(i < stars);
        } else if (i < stars && !stars_[i]->isVisible()) {
            NodeAnimations::runScaleInAnimation(stars_[i], delay);
            delay += kPopSeconds;
        }
    }
}

Sprite* ContractItem::getStateSpriteForState(eContractItemState state) const {
    switch (state) {
        case eContractItemState::Closed: return closedSprite_;
        case eContractItemState::Locked: return lockedSprite_;
        case eContractItemState::Opened: return openedSprite_;
        case eContractItemState::None: break;
    }
    return nullptr;
}

void ContractItem::updateImagesVisibility() {
    Sprite* shown = getStateSpriteForState(state_);
    for (Sprite* sprite : {closedSprite_.get(), openedSprite_.get(), lockedSprite_.get()})
        if (sprite) sprite->setVisible(sprite == shown);
    if (shown) shown->setScale(getScale());
}

void ContractItem::runActiveContractAnimation(Node* node, float delay) const {
    namespace act = engine::actions;
    constexpr float kStep = 0.25f;
    const float scale = getScale();
    // Squeezes the height alone to nine tenths and back in half a second, while the wobble takes a
    // full second.
    engine::Action* pulse = act::repeatForever(
        act::sequence({act::scaleTo(kStep, scale, 0.9f * scale), act::scaleTo(kStep, scale, scale)}));
    engine::Action* wobble = act::repeatForever(
        act::sequence({act::skewTo(kStep, -3), act::skewTo(kStep, 0), act::skewTo(kStep, 3), act::skewTo(kStep, 0)}));
    // Both are created now but run only after the delay, so the call holds them until then.
    node->runAction(act::sequence({act::delay(delay), act::call([node, pulse = engine::Retained<engine::Action>(pulse),
                                                                 wobble = engine::Retained<engine::Action>(wobble)] {
                                       node->runAction(pulse);
                                       node->runAction(wobble);
                                   })}));
}
