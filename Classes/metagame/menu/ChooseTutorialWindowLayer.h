#pragma once

#include <vector>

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

    /// The award's slot, or a lesson; none where the order has ended.
    static eTutorialsKeys getLeftTutorialForPageNumber(int page);
    static eTutorialsKeys getRightTutorialForPageNumber(int page);
    /// Another key has the award's.
    static const char* tutorialTitleKey(eTutorialsKeys key);
    static const char* tutorialIconName(eTutorialsKeys key);
    /// Every lesson but the powerful bomb's has been won.
    static bool isAllTutorialsCompleted();

    engine::Node* tutorialItemNode(eTutorialsKeys key, engine::Size size);
    MenuBatchItem* createMenuItem(eTutorialsKeys key, engine::Size size);
    void updatePagesContent();
    void analyzePageChangingNeccessity();
    void analyzeForTutorialAwardGiving();
    void slotAction(engine::Node* item);
    void startTutorialWithSelectedKey();

    ChooseTutorialWindowDelegate* delegate_ = nullptr;  // an ancestor
    eTutorialsKeys selectedKey_ = eTutorialsKeys::None;
    // Two to a page, left first.
    std::vector<engine::Retained<engine::Node>> completedMarks_;
};
