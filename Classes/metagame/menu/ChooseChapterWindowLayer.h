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
    engine::Node* pageContentNode(int page, engine::Size size) override {
        return pageContentNode(kChaptersPerPage * page, kChaptersPerPage * page + 1, size);
    }
    engine::Node* pageContentNode(int leftChapter, int rightChapter, engine::Size size);
    static int pageNumberOfChapter(int chapter) { return chapter / kChaptersPerPage; }

    MenuBatchItem* createMenuItemForChapterNubmer(int chapter, float height);
    void chapterAction(engine::Node* item);
    /// The change of chapter itself, once the loading view is on the screen.
    void okActionDelayedForOneUpdate(float dt);
    void unlockChapterAction(engine::Node* item);

    static constexpr int kChaptersPerPage = 2;

    std::function<void(int chapter)> unlockChapterSelector_;
    int chapter_ = 0;
    bool loaded_ = false;
};
