#pragma once

#include "metagame/menu/PagedWindow.h"

/// The six chapters, two to a page. A locked one shows the stars that it takes.
class ChooseChapterWindowLayer : public PagedWindow {
public:
    ChooseChapterWindowLayer();
    static ChooseChapterWindowLayer* createFromCCB();

    /// The one that was pressed last.
    int getChapter() const { return chapter_; }
    void setUnlockChapterSelector(std::function<void(int chapter)> selector) {
        unlockChapterSelector_ = std::move(selector);
    }

    void updateWindow() override;

private:
    void onNodeLoaded() override;
    void fillWithLocalizedString() override { setTitle("CHOOSE_CHAPTER_WINDOW_TITLE"); }
    void fillPage(int page, engine::Node* node) override;

    MenuBatchItem* createMenuItemForChapterNubmer(int chapter, float height);
    void chapterAction(engine::Node* item);
    void unlockChapterAction(engine::Node* item);

    std::function<void(int chapter)> unlockChapterSelector_;
    int chapter_ = 0;
    bool loaded_ = false;
};
