#pragma once

#include "layout/LayoutOwner.h"
#include "layout/NodeLoader.h"
#include "scene/Sprite.h"
#include "toolkit/menus/ClickableLayer.h"
#include "toolkit/menus/SpineAnimatedButton.h"
#include "ui/BitmapLabel.h"
#include "ui/NineSliceSprite.h"
#include "ui/TtfLabel.h"

class PlayerParametersLayerDelegate {
public:
    virtual void showEnergyShopWindow() = 0;
    virtual void showDiamondsShopWindow() = 0;

protected:
    ~PlayerParametersLayerDelegate() = default;
};

/// The map's panel of energy and diamonds. While energy is short, it runs the recovery and counts down to it.
class PlayerParametersLayer : public ClickableLayer, public engine::LayoutOwner {
public:
    /// Null when the layout can't be read.
    static PlayerParametersLayer* createFromCCB();

    void setDelegate(PlayerParametersLayerDelegate* delegate) { delegate_ = delegate; }
    void updateProgress();
    /// After a purchase.
    void updateProgressAnimated() { updateProgress(); }

    void setTouchEnabled(bool enabled) override;

private:
    bool onAssignLayoutMember(const engine::LayoutMember& member) override;
    engine::Selector onResolveLayoutControlSelector(std::string_view name) override;
    void onNodeLoaded() override;
    engine::Node* nodeForTouch(const engine::Touch& touch) override;
    /// Tested in the node's own space, so that a turned or scaled picture answers by what it shows.
    static bool isTouchInsideNode(const engine::Touch& touch, const engine::Node* node);
    void activateNode(engine::Node* node) override;

    void adjustToCurrentResolution();
    /// Keeps its size on screen while its corners are drawn smaller.
    static void applySmallScaleToScaled9Sprite(engine::NineSliceSprite* sprite, float scale);
    /// The full bar is as long as the layout draws it.
    void fixSlidersMaxValues();
    void setEnergy(int energy);
    void setEnergyUnlimited();
    void makeTimerVisible(bool visible);
    void startEnergyRecoveringUpdateProcedureIfNeeded();
    void addEnergyAction();
    void addDiamondsAction();

    PlayerParametersLayerDelegate* delegate_ = nullptr;  // the parent
    engine::Retained<engine::BitmapLabel> energyLabel_;
    engine::Retained<engine::BitmapLabel> diamondsLabel_;
    engine::Retained<engine::Sprite> energySprite_;
    engine::Retained<engine::Sprite> diamondsSprite_;
    engine::Retained<engine::Sprite> addDiamondsSprite_;
    engine::Retained<engine::Sprite> addEnergySprite_;
    engine::Retained<engine::NineSliceSprite> energySliderSprite_;
    engine::Retained<engine::NineSliceSprite> energyBackSprite_;
    engine::Retained<engine::NineSliceSprite> energySpriteBackPlus_;
    engine::Retained<engine::NineSliceSprite> diamondsBackSprite_;
    engine::Retained<engine::NineSliceSprite> diamondsSpriteBackPlus_;
    engine::Retained<engine::TtfLabel> timerValueLabel_;
    engine::Retained<engine::NineSliceSprite> timerBackSprite_;
    engine::Retained<SpineAnimatedButton> addDiamondsButton_;
    engine::Retained<SpineAnimatedButton> addEnergyButton_;
    engine::Retained<engine::Node> energyNode_;
    engine::Size fullBarSize_;
};

using PlayerParametersLayerLoader = engine::LayerLoader<PlayerParametersLayer>;
