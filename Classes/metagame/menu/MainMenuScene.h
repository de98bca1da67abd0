#pragma once

#include <array>

#include "metagame/menu/ChooseTutorialWindowLayer.h"
#include "scene/Scene.h"
#include "shell/services/SocialServices.h"
#include "toolkit/windows/WindowsManagerLayer.h"

/// The title screen.
class MainMenuScene : public WindowsManagerLayer,
                      public engine::LayoutOwner,
                      private FacebookWrapperDelegate,
                      private ChooseTutorialWindowDelegate {
public:
    MainMenuScene();

    // Null when the layout can't be read.
    /// With the opening animation and the music.
    static engine::Scene* startScene();
    static engine::Scene* defaultScene();

    void setTouchEnabled(bool enabled) override;
    bool keyBackClicked() override;
    void onEnterTransitionDidFinish() override;

    // Neither is called: the start scene logs in itself, and the purchase manager announces a finished restore.
    void loginToGameCenter(float dt);
    /// Once a run at most, whatever the purchase manager has already shown.
    void showRestoredInAppIfNeeded();

private:
    static engine::Scene* sceneRunning(std::string_view timeline);

    bool onAssignLayoutMember(const engine::LayoutMember& member) override;
    engine::Selector onResolveLayoutMenuSelector(std::string_view name) override;
    void onNodeLoaded() override;
    void facebookDidLogin() override;
    void showTutorialAwardWindow(bool awardGiven) override;

    void initSpineAnimations();
    void initCatHead();
    void initSoundsButtons();
    void switchSound(bool on);
    void startGame();
    void showTutorials();
    void lotteryAction();
    void showCredits();
    void restoreInApp();
    void quitGame();
    void quitGameOKAction(WindowLayer* sender);
    void loadLeaderboards();
    void showFacebook();

    engine::Retained<engine::Sprite> backSprite_;
    engine::Retained<engine::Node> mainHeroPosNode_;
    std::array<engine::Retained<engine::Sprite>, 3> catHeads_;
    engine::Retained<engine::MenuItem> soundOffItem_;
    engine::Retained<engine::MenuItem> soundOnItem_;
    engine::Retained<engine::Sprite> facebookIconFrame_;
    engine::Retained<engine::Sprite> facebookIconSprite_;
    engine::Retained<engine::MenuItem> quitButton_;
    engine::Retained<engine::BitmapLabel> infoButtonTitle_;
    engine::Retained<engine::BitmapLabel> playButtonTitle_;
    engine::Retained<engine::BitmapLabel> lotteryButtonTitle_;
    engine::Retained<engine::MenuItem> googlePlayItem_;
    engine::Retained<engine::MenuItem> gameCenterItem_;
};

using MainMenuLoader = engine::LayerLoader<MainMenuScene>;
