#pragma once

#include <array>

#include "metagame/menu/PagedWindow.h"
#include "shell/GameTypes.h"

class ChooseTutorialWindowDelegate {
public:
    virtual void showTutorialAwardWindow(bool awardGiven) = 0;

protected:
    ~ChooseTutorialWindowDelegate() = default;
};

/// The award and the eleven tutorial levels, two to a page. It grants the award once the levels are won.
class ChooseTutorialWindowLayer : public PagedWindow {
public:
    ChooseTutorialWindowLayer();
    static ChooseTutorialWindowLayer* createFromCCB();

    void setDelegate(ChooseTutorialWindowDelegate* delegate) { delegate_ = delegate; }

    void onEnterTransitionDidFinish() override;

private:
    void fillWithLocalizedString() override { setTitle("CHOOSE_TUTORIAL_WINDOW_TITLE"); }
    engine::Node* pageContentNode(int page, engine::Size size) override;

    engine::Node* tutorialItemNode(int slot, engine::Size size);
    MenuBatchItem* createMenuItem(eTutorialsKeys key, engine::Size size);
    void updatePagesContent();
    void analyzePageChangingNeccessity();
    void analyzeForTutorialAwardGiving();
    void slotAction(engine::Node* item);

    ChooseTutorialWindowDelegate* delegate_ = nullptr;  // an ancestor
    std::array<engine::Retained<engine::Node>, 12> completedMarks_;
};
