#include "metagame/menu/QuitWindowLayer.h"

#include "shell/services/PromotionServicesBridge.h"
#include "skeleton/Skeleton.h"

QuitWindowLayer* QuitWindowLayer::createFromCCB() {
    return readWindow<QuitWindowLayer>("QuitWindowLayer", "window_quit.ccbi");
}

bool QuitWindowLayer::onAssignLayoutMember(const engine::LayoutMember& member) {
    return member.bindOptional("yesButtonTitle", yesLabel_) || member.bindOptional("noButtonTitle", noLabel_) ||
           WindowLayer::onAssignLayoutMember(member);
}

void QuitWindowLayer::initSpineAnimation() {
    if (engine::Skeleton* hero = initSpineAnimationWithName("main_menu_hero", "idle_1")) hero->setFlipX(true);
}

void QuitWindowLayer::fillWithLocalizedString() {
    WindowLayer::fillWithLocalizedString();
    setTitle("QUIT_WINDOW_TITLE");
    setLocalizedText(textBoxLabel_, "QUIT_WINDOW_TEXT");
    setLocalizedText(yesLabel_, "QUIT_WINDOW_YES_BUTTON_TITLE");
    setLocalizedText(noLabel_, "QUIT_WINDOW_NO_BUTTON_TITLE");
}

void QuitWindowLayer::closeWindow() {
    PromotionServicesBridge::showBanner();
    WindowLayer::closeWindow();
}

QuitGameWindowLayer* QuitGameWindowLayer::createFromCCB() {
    return readWindow<QuitGameWindowLayer>("QuitGameWindowLayer", "window_quit_game.ccbi");
}

void QuitGameWindowLayer::fillWithLocalizedString() {
    QuitWindowLayer::fillWithLocalizedString();
    setLocalizedText(textBoxLabel_, "QUIT_GAME_WINDOW_TEXT");
}
