#include "metagame/menu/PagedWindow.h"

#include <utility>

#include "gameplay/GameDirector.h"
#include "scene/Director.h"
#include "toolkit/menus/MenuBatch.h"

using engine::make;

namespace {

constexpr int kInactiveDotTag = 100;

}  // namespace

bool PagedWindow::onAssignLayoutMember(const engine::LayoutMember& member) {
    return member.bind("scrollView", scrollView_) || member.bind("pageLeft", pageLeft_) ||
           member.bind("pageRight", pageRight_) || member.bind("pageControlNode", pageControlNode_) ||
           WindowLayer::onAssignLayoutMember(member);
}

engine::Selector PagedWindow::onResolveLayoutMenuSelector(std::string_view name) {
    if (name == "pageLeft") return selectorOf(this, &PagedWindow::pageLeft);
    if (name == "pageRight") return selectorOf(this, &PagedWindow::pageRigh);
    return WindowLayer::onResolveLayoutMenuSelector(name);
}

void PagedWindow::onNodeLoaded() {
    WindowLayer::onNodeLoaded();
    initPages();
    initPageControl();
    // The arrows are small for a finger.
    const engine::Size reach = pageLeft_->getContentSize() * 2;
    pageLeft_->setContentSize(reach);
    pageRight_->setContentSize(reach);
    selectPage(0, false);
}

float PagedWindow::pageWidth() const {
    return 1.5f * scrollView_->getContentSize().width;
}

void PagedWindow::initPages() {
    auto* container = make<Node>();
    container->setContentSize({static_cast<float>(pageCount_) * pageWidth(), scrollView_->getContentSize().height});
    scrollView_->setContainer(container);
    scrollView_->setDelegate(this);
    for (int page = 0; page < pageCount_; ++page) addPage(page);
}

void PagedWindow::addPage(int page) {
    addAt(scrollView_->getContainer(), pageContentNode(page, scrollView_->getContentSize()),
          {static_cast<float>(page) * pageWidth(), 0}, {0, 0})
        ->setTag(page);
}

void PagedWindow::updatePageState() {
    scrollView_->getContainer()->removeChildByTag(currentPage_);
    addPage(currentPage_);
}

MenuBatch* PagedWindow::addMenuOver(Node* node) {
    auto* menu = addAt(node, make<MenuBatch>(), {}, {0, 0});
    menu->setContentSize(node->getContentSize());
    return menu;
}

void PagedWindow::initPageControl() {
    const float height = pageControlNode_->getContentSize().height;
    pageControlNode_->setContentSize({2 * height * static_cast<float>(pageCount_), height});
    for (int page = 0; page < pageCount_; ++page) {
        for (const bool active : {true, false}) {
            Node* dot = addSprite(pageControlNode_, active ? "page_point_active.png" : "page_point_inactive.png",
                                  {2 * height * static_cast<float>(page), 0}, {0, 0});
            dot->setTag(active ? page : kInactiveDotTag + page);
            scaleToHeight(dot, height);
        }
    }
}

void PagedWindow::pageLeft() {
    if (currentPage_ > 0) selectPage(currentPage_ - 1, true);
}

void PagedWindow::pageRigh() {
    if (currentPage_ < pageCount_ - 1) selectPage(currentPage_ + 1, true);
}

void PagedWindow::selectPage(int page, bool animated) {
    currentPage_ = page;
    scrolling_ = animated;
    scrollView_->setContentOffset({-pageWidth() * static_cast<float>(page), 0}, animated ? 0.3f : 0);
    updatePagesNavigationButtons();
    updatePageControl();
}

void PagedWindow::updatePagesNavigationButtons() {
    pageLeft_->setVisible(currentPage_ > 0);
    pageRight_->setVisible(currentPage_ < pageCount_ - 1);
}

void PagedWindow::updatePageControl() {
    for (int dot = 0; dot < pageCount_; ++dot) {
        pageControlNode_->getChildByTag(dot)->setVisible(dot == currentPage_);
        pageControlNode_->getChildByTag(kInactiveDotTag + dot)->setVisible(dot != currentPage_);
    }
}

void PagedWindow::afterLoadingViewIsSeen(std::function<void()> work) {
    loading_ = true;
    GameDirector::sharedDirector()->showLoadingView();
    // A touch comes before its frame's step, so the step after that is the first to follow a drawing.
    scheduleOnce(
        "load",
        [this, work = std::move(work)] {
            loading_ = false;
            work();
        },
        2 * engine::kFrameSeconds);
}

void PagedWindow::closeWindow() {
    // Or the loading view would stay for good.
    if (!loading_) WindowLayer::closeWindow();
}
