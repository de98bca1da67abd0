#pragma once

#include <array>

#include "toolkit/menus/MenuBatchItem.h"
#include "ui/BitmapLabel.h"

enum class eContractItemState { None, Closed, Locked, Opened };

/// A level's button on the map. Its tag is the level's number.
class ContractItem : public MenuBatchItem {
public:
    ContractItem();

    eContractItemState getContractItemState() const { return state_; }
    void applyContractItemState(eContractItemState state, bool animated, float delay);
    /// When animated, only the stars that are new pop in, and none goes away.
    void applyStarsCount(int stars, bool animated, float delay);
    engine::Sprite* getFirstStarSprite() const { return stars_[0]; }
    engine::Sprite* getSecondStarSprite() const { return stars_[1]; }
    engine::Sprite* getThirdStarSprite() const { return stars_[2]; }

    void setTag(int tag) override;
    /// Bobs and wobbles the node without end, after the delay.
    void runActiveContractAnimation(engine::Node* node, float delay) const;

private:
    void updateImagesVisibility() override;
    void updateLabel();
    engine::Sprite* getStateSpriteForState(eContractItemState state) const;

    eContractItemState state_ = eContractItemState::None;
    engine::Retained<engine::Sprite> openedSprite_;
    engine::Retained<engine::Sprite> closedSprite_;
    engine::Retained<engine::Sprite> lockedSprite_;
    std::array<engine::Sprite*, 3> stars_{};  // children of the opened picture
    engine::BitmapLabel* numberLabel_;        // a child
};

using ContractItemLoader = engine::LayerLoader<ContractItem>;
