#pragma once

#include "audio/Audio.h"
#include "metagame/shops/FortuneLots.h"
#include "metagame/shops/StoreWindow.h"
#include "ui/ControlButton.h"

/// The wheel of fortune. The prize is drawn first, and the wheel then slows down to stop on it.
class FortuneWheelWindowLayer : public StoreWindow {
public:
    ~FortuneWheelWindowLayer() override;

    static FortuneWheelWindowLayer* createFromCCB();

    /// Not while the wheel turns: the spin would be spent for nothing.
    void closeWindow() override;
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    bool onAssignLayoutMember(const engine::LayoutMember& member) override;
    engine::Selector onResolveLayoutControlSelector(std::string_view name) override;
    void onNodeLoaded() override;
    void fillWithLocalizedString() override;
    void updateState();
    /// The spin button's caption: buy spins, or spin.
    void setBuyButton(bool buy);

    void rotateAction();
    void rotateWheel();
    /// Turns the wheel on by a frame, slowing it down evenly.
    void rotateWheelUpdate(float dt);
    void setTurning(bool turning);
    void rotationStopped();
    void showGiftLot(eFortuneLots prize);

    void inAppProductsDownloaded() override;
    void productPurchased(iap::eProductTypes product) override;

    engine::Retained<engine::Sprite> wheel_;
    engine::Retained<engine::Sprite> arrow_;
    engine::Retained<engine::ControlButton> spinButton_;
    engine::Retained<engine::BitmapLabel> spinLabel_;
    engine::Retained<engine::Node> prizeNode_;
    engine::Retained<engine::Sprite> prizeGlow_;
    engine::Retained<engine::BitmapLabel> prizeName_;
    engine::audio::EffectId turningSound_ = engine::audio::kNoEffect;
    bool turning_ = false;
    eFortuneLots result_ = {};
    // Of the spin that turns now: seconds, degrees, degrees a second, degrees a second squared.
    float elapsed_ = 0;
    float angle_ = 0;
    float startSpeed_ = 0;
    float deceleration_ = 0;
};
