#pragma once

#include "layout/LayoutOwner.h"
#include "scene/ColorLayer.h"
#include "toolkit/Widgets.h"
#include "toolkit/menus/MenuBatch.h"

/// The game's one message box. It lies on the running scene above everything and takes every touch.
class AlertWindowLayer : public engine::Layer, public engine::LayoutOwner {
public:
    /// Replaces the alert that is shown. `onOk` also runs for the back key. Null when it can't be shown.
    static AlertWindowLayer* showAlert(std::string_view text, bool showOk, std::function<void()> onOk = {});
    static void showProductPurchasedAlert(std::string_view productName, std::function<void()> onOk);
    static AlertWindowLayer* showingAlert();

    std::string getAlertText() const { return alertTextLabel_ ? alertTextLabel_->getString() : std::string(); }
    void setAlertText(std::string_view text) {
        if (alertTextLabel_) alertTextLabel_->setString(text);
    }
    /// Runs on OK and on the back key, before the alert goes.
    void setOkCallback(std::function<void()> onOk) { onOk_ = std::move(onOk); }
    void showLoading(bool on);

    bool onTouchBegan(const engine::Touch&) override { return true; }
    bool keyBackClicked() override;

private:
    bool onAssignLayoutMember(const engine::LayoutMember& member) override;
    engine::Selector onResolveLayoutMenuSelector(std::string_view name) override;
    void onNodeLoaded() override;
    void okAction();

    // A layout may lack any of these, or give one of the wrong kind; the alert then does without it.
    engine::Retained<engine::TtfLabel> alertTextLabel_;
    engine::Retained<engine::BitmapLabel> okTitle_;
    engine::Retained<engine::ColorLayer> shadowedLayer_;
    engine::Retained<engine::Node> okButtonNode_;
    engine::Retained<MenuBatch> menu_;
    engine::Retained<engine::Sprite> loadingSprite_;
    std::function<void()> onOk_;
};
