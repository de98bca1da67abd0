#pragma once

#include "toolkit/windows/WindowLayer.h"
#include "ui/MenuItem.h"
#include "ui/ScrollView.h"

class MenuBatch;

/// A window whose pages are turned with two arrows, above a row of dots.
class PagedWindow : public WindowLayer, private engine::ScrollViewDelegate {
protected:
    explicit PagedWindow(int pageCount) : pageCount_(pageCount) {}

    void onNodeLoaded() override;
    void closeWindow() override;
    /// A node of the page's size with the page's contents.
    virtual engine::Node* pageContentNode(int page, engine::Size size) = 0;
    static MenuBatch* addMenuOver(engine::Node* node);

    int getCurrentPage() const { return currentPage_; }
    /// While a page turns or a load is about to begin, presses are ignored.
    bool isBusy() const { return scrolling_ || loading_; }
    void selectPage(int page, bool animated);
    /// Builds the current page again, for what has changed under it.
    void updatePageState();
    /// Shows the loading view, and does the slow work once a frame with it has been drawn.
    void afterLoadingViewIsSeen(std::function<void()> work);

private:
    bool onAssignLayoutMember(const engine::LayoutMember& member) override;
    engine::Selector onResolveLayoutMenuSelector(std::string_view name) override;
    void stoppedAnimatedScroll() override { scrolling_ = false; }

    float pageWidth() const;
    void initPages();
    void addPage(int page);
    void initPageControl();
    void pageLeft();
    void pageRigh();
    void updatePagesNavigationButtons();
    void updatePageControl();

    engine::Retained<engine::ScrollView> scrollView_;
    engine::Retained<engine::MenuItem> pageLeft_;
    engine::Retained<engine::MenuItem> pageRight_;
    engine::Retained<engine::Node> pageControlNode_;
    int pageCount_;
    int currentPage_ = 0;
    bool scrolling_ = false;
    bool loading_ = false;
};
