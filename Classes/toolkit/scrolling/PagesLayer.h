#pragma once

#include <algorithm>
#include <optional>

#include "scene/Layer.h"

/// Screen-sized pages side by side, which a swipe turns. They are numbered from 0.
class PagesLayer : public engine::Layer {
public:
    using Pages = std::vector<engine::Retained<Node>>;

    /// Neighbours overlap by `widthOffset`.
    PagesLayer(Pages pages, float widthOffset);
    static PagesLayer* nodeWithPages(Pages pages, float widthOffset);

    int getCurrentPageNumber() const { return currentPage_; }
    int getPrevPageNumber() const { return previousPage_; }
    /// How far a drag across the whole screen pulls the first or the last page; by default all the way.
    void setMarginOffset(float offset) { marginOffset_ = offset; }

    /// Lays the pages out for the layer's width.
    void updatePages();
    /// At once. Like `moveToPage`, it ignores a page that isn't there.
    void selectPage(int number);
    void moveToPage(int number);
    engine::Vec2 positionForPageWithNumber(int number) const;
    int pageNumberFromPosition(engine::Vec2 position) const;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    struct Swipe {
        float startX;
        bool sliding = false;
    };

    bool turnTo(int number);
    float pageWidth() const { return getContentSize().width - pagesWidthOffset_; }
    int lastPage() const { return std::max(static_cast<int>(pages_.size()) - 1, 0); }

    Pages pages_;
    float pagesWidthOffset_;
    float marginOffset_;
    int currentPage_ = 0;
    int previousPage_ = 0;
    std::optional<Swipe> swipe_;
};
