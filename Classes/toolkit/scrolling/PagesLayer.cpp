/*
 * Shows a page by moving the whole layer: page n lies n page widths to the right, so the layer
 * goes as far to the left. A touch opens swipe_, moves drag the layer once they pass a threshold,
 * and the end of the touch picks a page to glide to. Every turn passes through turnTo(), which
 * keeps the current and previous numbers.
 */
#include "toolkit/scrolling/PagesLayer.h"

#include <cmath>

#include "actions/Actions.h"

namespace {

constexpr float kMinTouchLengthToSlide = 10;
constexpr float kMinTouchLengthToChangePage = 60;
constexpr float kTurnSeconds = 0.3f;

}  // namespace

PagesLayer::PagesLayer(Pages pages, float widthOffset)
    : pages_(std::move(pages)), pagesWidthOffset_(widthOffset), marginOffset_(getContentSize().width) {
    setTouchMode(engine::TouchMode::OneByOne);
    Layer::setTouchEnabled(true);
}

PagesLayer* PagesLayer::nodeWithPages(Pages pages, float widthOffset) {
    auto* layer = engine::make<PagesLayer>(std::move(pages), widthOffset);
    layer->updatePages();
    return layer;
}

void PagesLayer::updatePages() {
    int number = 0;
    for (Node* page : pages_) {
        // In a layer 320 wide with an overlap of 20, the pages stand at 0, 300 and 600. A page
        // that has a parent is only moved, so this can run again.
        page->setPosition(-positionForPageWithNumber(number++));
        if (!page->getParent()) addChild(page);
    }
}

engine::Vec2 PagesLayer::positionForPageWithNumber(int number) const {
    return {-static_cast<float>(number) * pageWidth(), 0};
}

int PagesLayer::pageNumberFromPosition(engine::Vec2 position) const {
    if (pageWidth() <= 0) return 0;
    return std::clamp(static_cast<int>(std::lround(-position.x / pageWidth())), 0, lastPage());
}

bool PagesLayer::turnTo(int number) {
    if (number < 0 || number > lastPage()) return false;
    // Else a glide still under way would go on moving the layer away from the new page.
    stopAllActions();
    previousPage_ = std::exchange(currentPage_, number);
    return true;
}

void PagesLayer::selectPage(int number) {
    if (turnTo(number)) setPosition(positionForPageWithNumber(number));
}

void PagesLayer::moveToPage(int number) {
    if (turnTo(number)) runAction(engine::actions::moveTo(kTurnSeconds, positionForPageWithNumber(number)));
}

bool PagesLayer::onTouchBegan(const engine::Touch& touch) {
    // A second finger is refused, or it would replace startX in mid-swipe.
    if (swipe_) return false;
    swipe_ = Swipe{touch.location.x};
    return true;
}

void PagesLayer::onTouchMoved(const engine::Touch& touch) {
    if (!swipe_) return;
    const float drag = touch.location.x - swipe_->startX;
    if (!swipe_->sliding && std::abs(drag) < kMinTouchLengthToSlide) return;
    swipe_->sliding = true;
    stopAllActions();

    const float wanted = positionForPageWithNumber(currentPage_).x + drag;
    const float within = std::min(std::max(wanted, positionForPageWithNumber(lastPage()).x), 0.0f);
    // Past either end only a share of the pull counts: with a width of 320 and a margin of 80,
    // pulling page 0 right by 100 moves it 80 * 100 / 320 = 25.
    setPosition({within + marginOffset_ * (wanted - within) / getContentSize().width, 0});
}

void PagesLayer::onTouchEnded(const engine::Touch& touch) {
    if (!swipe_) return;
    const float drag = touch.location.x - swipe_->startX;
    swipe_.reset();
    if (std::abs(drag) < kMinTouchLengthToChangePage) return moveToPage(currentPage_);

    const int nearest = pageNumberFromPosition(getPosition());
    const int neighbour = std::clamp(currentPage_ + (drag < 0 ? 1 : -1), 0, lastPage());
    // With pages 320 wide, a drag of -100 from page 1 still rounds to page 1, so its neighbour 2
    // is taken.
    moveToPage(nearest == currentPage_ ? neighbour : nearest);
}

void PagesLayer::onTouchCancelled(const engine::Touch&) {
    swipe_.reset();
    selectPage(currentPage_);
}
