#pragma once

#include "layout/NodeLoader.h"
#include "ui/MenuItem.h"

namespace engine {
class Label;
class Sprite;
class Skeleton;
class SpriteFrame;
}  // namespace engine

enum class eBuildingState { None = 0, ForSale = 1, Building = 2, Completed = 3 };

enum class ePlayerResourcesTypes { Coin = 1, Energy = 2, Experience = 3, None = 4 };

/// A plot of the map: for sale, under construction with a countdown, or built and yielding a resource. It shows nothing
/// until it has a building and a state.
class BuildingItem : public engine::MenuItem {
public:
    BuildingItem();

    /// Only the frame's size is used.
    void applySaleSpriteFrame(const engine::SpriteFrame* frame);
    /// The first name holds.
    void initWithBuildingName(std::string_view name);
    void setResourceType(ePlayerResourcesTypes type) { resourceType_ = type; }
    /// The colon blinks from call to call.
    void setTimerValue(unsigned seconds);
    void setBuildingState(eBuildingState state, bool animated, float delay);
    /// Null for no state.
    engine::Skeleton* getNodeOfState(eBuildingState state) const;

private:
    void initTimer();
    engine::Skeleton* createBuildingSkeleton(bool play) const;
    engine::Skeleton* createSaleSkeleton(bool play) const;
    engine::Skeleton* createSkeleton(std::string_view name, bool play) const;
    float skeletonScale() const;
    engine::Vec2 groundPoint() const { return getContentSize().at(0.5f, 0); }

    void updateImagesVisibility();
    void enterState(float delay);
    void animateChangeFrom(eBuildingState old, float delay);
    void raiseDust(float delay);
    void startCompletedAnimation();
    void stopCompletedAnimation();
    void createResourceNode();
    /// Null for no resource.
    engine::Sprite* getCurrentResourceSprite() const;
    void startProgressAnimation();
    void stopProgressAnimation();

    std::string buildingSkeletonName_;
    engine::Retained<engine::Skeleton> buildingSkeleton_;
    engine::Retained<engine::Skeleton> saleSkeleton_;
    engine::Retained<Node> timerBack_;
    engine::Retained<engine::Label> timerLabel_;
    engine::Retained<Node> resourceNode_;
    eBuildingState state_ = eBuildingState::None;
    ePlayerResourcesTypes resourceType_ = ePlayerResourcesTypes::None;
    bool colonShown_ = false;
};

class BuildingItemLoader : public engine::LayerLoader<BuildingItem> {
public:
    bool setProperty(engine::Node& node, const engine::LayoutProperty& property) const override;
};
