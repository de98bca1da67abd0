/*
 * Shows energy and diamonds from PlayerParameters and drives the energy recovery while the panel
 * is up. Loading the layout binds the members, fits them to the screen, measures the full energy
 * bar and then calls updateProgress, which later refreshes go through too. That either shows
 * unlimited energy or starts a countdown that reschedules itself until energy reaches its recovery
 * maximum. The add buttons go to the delegate's shops, while a press on either picture opens a
 * hint.
 */
#include "metagame/map/PlayerParametersLayer.h"

#include <algorithm>

#include "gameplay/interface/HintLayer.h"
#include "layout/LayoutReader.h"
#include "metagame/progress/GameProgress.h"
#include "shell/PlatformParams.h"
#include "shell/TimeComponents.h"
#include "toolkit/Widgets.h"
#include "toolkit/layout/MultiResolutionScaling.h"

namespace {

/// Shared by every panel, so that the colon's blink runs on from one map to the next.
bool timerSeparatorToggle = false;

// Scheduling and unscheduling must use the same name, or the countdown could not be stopped.
constexpr std::string_view kRecovery = "recovery";

PlayerParameters* player() {
    return GameProgress::sharedProgress()->getPlayerParameters();
}

}  // namespace

PlayerParametersLayer* PlayerParametersLayer::createFromCCB() {
    return engine::readLayout<PlayerParametersLayer>("hero_statuses.ccbi",
                                                     PlatformParams::CURRENT_INTERFACE_ACTIVE_SIZE())
        .root;
}

bool PlayerParametersLayer::onAssignLayoutMember(const engine::LayoutMember& member) {
    // The chain stops at the first bind that accepts the member, and a name that none accepts
    // gives false. A new layout member needs its own bind here.
    return member.bind("energyLabel", energyLabel_) || member.bind("diamondsLabel", diamondsLabel_) ||
           member.bind("energySprite", energySprite_) || member.bind("diamondsSprite", diamondsSprite_) ||
           member.bind("addDiamondsSprite", addDiamondsSprite_) || member.bind("addEnergySprite", addEnergySprite_) ||
           member.bind("energySliderSprite", energySliderSprite_) ||
           member.bind("energyBackSprite", energyBackSprite_) ||
           member.bind("energySpriteBackPlus", energySpriteBackPlus_) ||
           member.bind("diamondsBackSprite", diamondsBackSprite_) ||
           member.bind("diamondsSpriteBackPlus", diamondsSpriteBackPlus_) ||
           member.bind("timerValueLabel", timerValueLabel_) || member.bind("timerBackSprite", timerBackSprite_) ||
           member.bind("addDiamondsButton", addDiamondsButton_) || member.bind("addEnergyButton", addEnergyButton_) ||
           member.bind("energyNode", energyNode_);
}

engine::Selector PlayerParametersLayer::onResolveLayoutControlSelector(std::string_view name) {
    if (name == "addEnergy") return selectorOf(this, &PlayerParametersLayer::addEnergyAction);
    if (name == "addDiamonds") return selectorOf(this, &PlayerParametersLayer::addDiamondsAction);
    // An unknown name gets an empty selector.
    return {};
}

void PlayerParametersLayer::onNodeLoaded() {
    addEnergyButton_->setSelector(onResolveLayoutControlSelector("addEnergy"), "addEnergy");
    addDiamondsButton_->setSelector(onResolveLayoutControlSelector("addDiamonds"), "addDiamonds");
    setTouchEnabled(true);
    adjustToCurrentResolution();
    // Has to run before updateProgress, which shortens the bar to the current energy; measured
    // later, that shortened length would pass for the full one.
    fixSlidersMaxValues();
    updateProgress();
}

void PlayerParametersLayer::adjustToCurrentResolution() {
    // Each is the size that the layout's own scale divides or multiplies.
    const float height = getContentSize().height;
    // Scales the first node to the wanted height and copies its scale to the second, so that a
    // pair stays matched even if their own sizes differ.
    const auto fit = [](Node* first, Node* second, float wanted) {
        scaleToHeight(first, wanted);
        second->setScale(first->getScale());
    };
    // With a panel 500 high and a layout scale of 0.5, the wanted height is 0.04 * 500 / 0.5 = 40.
    fit(energyLabel_, diamondsLabel_, 0.04f * height / energyLabel_->getScale());
    // Here the layout scale multiplies instead: 0.5 on a panel 640 high asks for a height of 50.
    fit(diamondsSprite_, energySprite_, diamondsSprite_->getScale() * height * 100 / 640);
    fit(addDiamondsSprite_, addEnergySprite_, 0.02f * height / addDiamondsSprite_->getScale());

    if (const float scale = PlatformParams::PLATFORM_Scale(); scale < 1)
        for (engine::NineSliceSprite* back :
             {timerBackSprite_.get(), energyBackSprite_.get(), diamondsBackSprite_.get(), diamondsSpriteBackPlus_.get(),
              energySpriteBackPlus_.get()})
            applySmallScaleToScaled9Sprite(back, scale);
    timerValueLabel_->setFontSize(0.05f * height);
}

void PlayerParametersLayer::applySmallScaleToScaled9Sprite(engine::NineSliceSprite* sprite, float scale) {
    sprite->setScale(1);  // the scale becomes the given one, whatever the layout gave
    MultiResolutionScaling::applyScaleToScale9SpriteIfNeeded(sprite, scale);
}

void PlayerParametersLayer::fixSlidersMaxValues() {
    fullBarSize_ = energySliderSprite_->getContentSize();
}

void PlayerParametersLayer::setEnergy(int energy) {
    setNumber(energyLabel_, energy);
    // Energy can exceed what recovery fills, hence the cap: 3 of 5 fills 0.6 of the bar, 7 of 5
    // fills it exactly. The casts matter, as integer division would give 0 for anything short of
    // the maximum.
    const float filled =
        std::min(static_cast<float>(energy) / static_cast<float>(player()->getMaxAutoRecoverEnergyValue()), 1.0f);
    // Any narrower, and the bar's rounded ends would cross.
    const float narrowest = energySliderSprite_->getInsets().right;
    // At zero energy the bar still has the width of its right inset.
    setSizeWithPlatformCorners(energySliderSprite_,
                               {std::max(filled * fullBarSize_.width, narrowest), fullBarSize_.height});
}

void PlayerParametersLayer::setEnergyUnlimited() {
    setText(energyLabel_, "∞");
    setSizeWithPlatformCorners(energySliderSprite_, fullBarSize_);
    makeTimerVisible(false);
    addEnergySprite_->setVisible(false);
    addEnergyButton_->setEnabled(false);
}

void PlayerParametersLayer::makeTimerVisible(bool visible) {
    timerValueLabel_->setVisible(visible);
    timerBackSprite_->setVisible(visible);
}

void PlayerParametersLayer::updateProgress() {
    if (GameProgress::sharedProgress()->getUnlimitedEnergy()) {
        setEnergyUnlimited();
        // A tick left scheduled would write a number over the infinity sign and could bring the
        // timer back.
        unschedule(kRecovery);
    } else {
        // Runs before the energy is read below, so that the label includes what has just been
        // recovered.
        startEnergyRecoveringUpdateProcedureIfNeeded();
        setEnergy(player()->getEnergy());
    }
    setNumber(diamondsLabel_, player()->getDiamonds());
}

// One step of the countdown, called by updateProgress and then by its own timer. Each run lets the
// player's parameters recover energy, redraws the time and decides whether another run is needed.
void PlayerParametersLayer::startEnergyRecoveringUpdateProcedureIfNeeded() {
    unsigned secondsToNextUnit = 0;
    const bool recovered = player()->updateEnergyRecovering(&secondsToNextUnit);
    if (recovered) {
        setEnergy(player()->getEnergy());
        // There is no remaining time to show on this step, so dashes stand in until the next one.
        setText(timerValueLabel_, "--:--");
    } else {
        TimeComponents time;
        time.setTimeInSeconds(secondsToNextUnit);
        // Flips on each half-second step, so the colon goes through a full blink in one second.
        timerSeparatorToggle = !timerSeparatorToggle;
        setText(timerValueLabel_, time.toString(timerSeparatorToggle));
    }

    // Read after the recovery above, so the unit that reaches the maximum also hides the timer and
    // ends the schedule.
    const bool recovering = player()->getEnergy() < player()->getMaxAutoRecoverEnergyValue();
    makeTimerVisible(recovering);
    if (recovering)
        schedule(
            kRecovery, [this](float) { startEnergyRecoveringUpdateProcedureIfNeeded(); }, recovered ? 1 : 0.5f);
    else
        unschedule(kRecovery);
}

void PlayerParametersLayer::addEnergyAction() {
    // Without a delegate the button does nothing.
    if (delegate_) delegate_->showEnergyShopWindow();
}

void PlayerParametersLayer::addDiamondsAction() {
    if (delegate_) delegate_->showDiamondsShopWindow();
}

void PlayerParametersLayer::setTouchEnabled(bool enabled) {
    ClickableLayer::setTouchEnabled(enabled);
    for (Layer* button : {addEnergyButton_.get(), addDiamondsButton_.get()})
        if (button) button->setTouchEnabled(enabled);
}

engine::Node* PlayerParametersLayer::nodeForTouch(const engine::Touch& touch) {
    // Energy is tested first and wins if the pictures overlap; a touch outside both gives null.
    for (Node* picture : {energySprite_.get(), diamondsSprite_.get()})
        if (isTouchInsideNode(touch, picture)) return picture;
    return nullptr;
}

bool PlayerParametersLayer::isTouchInsideNode(const engine::Touch& touch, const Node* node) {
    return node->containsWorldPoint(touch.location);
}

void PlayerParametersLayer::activateNode(Node* node) {
    // The node comes from nodeForTouch, so whatever isn't the energy picture is the diamonds one.
    const bool energy = node == energySprite_;
    // The energy hint is held back while the energy part of the panel is hidden.
    if (energy && !energyNode_->isVisible()) return;
    HintLayer::showHint(energy ? eHints_types::Energy : eHints_types::Diamonds,
                        node->getParent()->convertToWorldSpace(node->getPosition()));
}
