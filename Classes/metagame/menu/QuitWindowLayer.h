#pragma once

#include "toolkit/windows/WindowLayer.h"

/// Asks whether the player really wants to leave a level.
class QuitWindowLayer : public WindowLayer {
public:
    static QuitWindowLayer* createFromCCB();

    void closeWindow() override;

protected:
    void fillWithLocalizedString() override;

private:
    bool onAssignLayoutMember(const engine::LayoutMember& member) override;
    void initSpineAnimation() override;

    engine::Retained<engine::BitmapLabel> yesLabel_;
    engine::Retained<engine::BitmapLabel> noLabel_;
};

/// The same question about the game.
class QuitGameWindowLayer : public QuitWindowLayer {
public:
    static QuitGameWindowLayer* createFromCCB();

private:
    void fillWithLocalizedString() override;
};
