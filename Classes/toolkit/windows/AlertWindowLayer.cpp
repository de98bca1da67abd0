/*
 * Reads the message box from a layout, fills it and puts it on the running scene under a fixed
 * tag, by which it is later found or replaced. The layout reader binds the members and the
 * button's action by name, then onNodeLoaded() scales the box and sets up its input. The OK button
 * and the back key both end in okAction(), which runs the callback and removes the box.
 */
#include "toolkit/windows/AlertWindowLayer.h"

#include "core/Text.h"
#include "scene/Director.h"
#include "shell/LocalizedString.h"
#include "shell/PlatformParams.h"
#include "toolkit/animations/Spinner.h"
#include "toolkit/layout/MultiResolutionScaling.h"
#include "toolkit/windows/WindowLayer.h"

using engine::Director;

namespace {

constexpr int kAlertTag = 32625;
constexpr int kAlertZ = 1000;
constexpr int kAlertTouchPriority = -32767;

}  // namespace

AlertWindowLayer* AlertWindowLayer::showAlert(std::string_view text, bool showOk, std::function<void()> onOk) {
    engine::Scene* scene = Director::instance().getRunningScene();
    auto* alert = readLayoutOfClass<AlertWindowLayer>("AlertWindowLayer", "window_alert.ccbi",
                                                      PlatformParams::CURRENT_WINDOWS_ACTIVE_SIZE())
                      .root;
    // Checked before the old alert is removed, so a failure leaves that one on the screen.
    if (!scene || !alert) return nullptr;

    alert->setAlertText(text);
    // Hides the button only; the back key still confirms and closes the alert.
    if (alert->okButtonNode_) alert->okButtonNode_->setVisible(showOk);
    // The spinner starts switched off; a caller that wants it turns it on through the returned
    // alert.
    alert->showLoading(false);
    alert->setOkCallback(std::move(onOk));
    // Keeps the tag to one alert, so showingAlert() can't find an old one. The callback of the
    // replaced alert isn't run.
    scene->removeChildByTag(kAlertTag);
    scene->addChild(alert, kAlertZ, kAlertTag);
    return alert;
}

void AlertWindowLayer::showProductPurchasedAlert(std::string_view productName, std::function<void()> onOk) {
    // Filled in, not formatted: a stray "%" in a translation must not read past the arguments.
    showAlert(engine::substitute(LocalizedString("IN_APP_ACTION_PRODUCT_PURCHASED"), {productName}), true,
              std::move(onOk));
}

AlertWindowLayer* AlertWindowLayer::showingAlert() {
    const engine::Scene* scene = Director::instance().getRunningScene();
    return scene ? scene->getChildByTag<AlertWindowLayer>(kAlertTag) : nullptr;
}

bool AlertWindowLayer::onAssignLayoutMember(const engine::LayoutMember& member) {
    // The chain stops at the first member that accepts the name; false means that none did.
    return member.bindOptional("alertTextLabel", alertTextLabel_) || member.bindOptional("okTitle", okTitle_) ||
           member.bindOptional("shadowedLayer", shadowedLayer_) || member.bindOptional("okButtonNode", okButtonNode_) ||
           member.bindOptional("menu", menu_) || member.bindOptional("loadingSprite", loadingSprite_);
}

engine::Selector AlertWindowLayer::onResolveLayoutMenuSelector(std::string_view name) {
    return name == "okAction" ? selectorOf(this, &AlertWindowLayer::okAction) : nullptr;
}

void AlertWindowLayer::onNodeLoaded() {
    const engine::Size screen = Director::instance().getWinSize();
    ignoreAnchorPointForPosition(false);
    setPosition(screen.center());
    MultiResolutionScaling::applyWindowScale(this, getContentSize().width);
    // The shade covers the screen, whatever the size of the box.
    if (shadowedLayer_) shadowedLayer_->setContentSize(screen);
    setLocalizedText(okTitle_, "OK_BUTTON_TITLE");

    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(kAlertTouchPriority);
    // The alert accepts every touch it is offered, so its menu has to be asked first. It gets the
    // next lower number, -32768.
    if (menu_) menu_->setTouchPriority(kAlertTouchPriority - 1);
    setTouchEnabled(true);
    setBackKeyEnabled(true);
    logLayoutLoaded("AlertWindowLayer");
}

void AlertWindowLayer::showLoading(bool on) {
    if (loadingSprite_) setSpinning(loadingSprite_, on);
}

void AlertWindowLayer::okAction() {
    if (onOk_) onOk_();
    removeFromParent();
}

bool AlertWindowLayer::keyBackClicked() {
    okAction();
    // Tells the caller that the key has been dealt with.
    return true;
}
