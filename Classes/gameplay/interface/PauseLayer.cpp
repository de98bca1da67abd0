#include "gameplay/interface/PauseLayer.h"

#include "metagame/menu/QuitWindowLayer.h"
#include "metagame/progress/GameProgress.h"
#include "scene/Director.h"
#include "shell/PlatformParams.h"
#include "shell/services/PromotionServicesBridge.h"

PauseLayer* PauseLayer::createFromCCB() {
    return engine::readLayout<PauseLayer>("game_pause.ccbi", engine::Director::instance().getWinSize()).root;
}

// The window can't be fitted or switched without any of these, so a node of another kind refuses the layout, and so
// the pause, instead of staying null.
bool PauseLayer::onAssignLayoutMember(const engine::LayoutMember& member) {
    return member.bind("buttonsMenu", buttonsMenu_) || member.bind("pauseLabel", pauseLabel_) ||
           member.bind("soundOnItem", soundOnItem_) || member.bind("soundOffItem", soundOffItem_);
}

engine::Selector PauseLayer::onResolveLayoutMenuSelector(std::string_view name) {
    if (name == "back") return selectorOf(this, &PauseLayer::back);
    if (name == "play") return selectorOf(this, &PauseLayer::resumeToGame);
    if (name == "soundOn") return selectorOf(this, &PauseLayer::soundOnAction);
    if (name == "soundOff") return selectorOf(this, &PauseLayer::soundOffAction);
    return {};
}

void PauseLayer::onNodeLoaded() {
    for (MenuBatchItem* item : buttonsMenu_->getItemsArray()) item->multiplyScale(PlatformParams::PLATFORM_Scale());
    pauseLabel_->multiplyScale(PlatformParams::PLATFORM_Scale());
    setLocalizedText(pauseLabel_, "PAUSE_LAYER_TITLE");
    showSoundItem(GameProgress::sharedProgress()->getPlayerParameters()->getSoundEnabled());
    setBackKeyEnabled(true);
}

void PauseLayer::setTouchEnabled(bool enabled) {
    setBackKeyEnabled(enabled);
    buttonsMenu_->setTouchEnabled(enabled);
    // A question over the pause hides its buttons, but on a large screen not its title, which would peek out behind it.
    pauseLabel_->setVisible(enabled);
}

bool PauseLayer::keyBackClicked() {
    back();
    return true;
}

void PauseLayer::onExit() {
    WindowsManagerLayer::onExit();
    PromotionServicesBridge::hideBanner();
}

void PauseLayer::resumeToGame() {
    delegate_->resumeToGameFromPause();
    removeFromParent();
}

void PauseLayer::back() {
    showWindow(QuitWindowLayer::createFromCCB(), true, [this](WindowLayer*) { backOkAction(); });
    PromotionServicesBridge::hideBanner();
}

void PauseLayer::backOkAction() {
    delegate_->backToMapFromPause();
}

void PauseLayer::soundOnAction() {
    GameProgress::sharedProgress()->applySoundEnabled(true);
    showSoundItem(true);
}

void PauseLayer::soundOffAction() {
    GameProgress::sharedProgress()->applySoundEnabled(false);
    showSoundItem(false);
}

void PauseLayer::showSoundItem(bool on) {
    soundOnItem_->setVisible(on);
    soundOffItem_->setVisible(!on);
}
