/*
 * Declares a store window bound to a single chapter, whose number selects both the picture and the
 * product.
 */
#pragma once

#include "metagame/shops/StoreWindow.h"

/// Sells one chapter to a player who has not the stars for it.
class UnlockLevelsWindowLayer : public StoreWindow {
public:
    static UnlockLevelsWindowLayer* createFromCCBWithChapterNumb(int chapter);
    void buyAction(engine::Node* sender);

private:
    bool onAssignLayoutMember(const engine::LayoutMember& member) override;
    engine::Selector onResolveLayoutControlSelector(std::string_view name) override;
    void initSpineAnimation() override { initSpineAnimationWithName("menu_woman", "idle"); }
    void fillWithLocalizedString() override;
    void initWithChapterNumber(int chapter);

    // None when the chapter is below 1 or not below kChapterCount, so the last number has no
    // product.
    iap::eProductTypes chapterProduct() const;
    void inAppProductsDownloaded() override { setText(priceLabel_, store()->getPriceOfProduct(chapterProduct())); }
    void productPurchased(iap::eProductTypes product) override;

    // Zero until initWithChapterNumber runs, and chapterProduct answers None for it.
    int chapter_ = 0;
    engine::Retained<engine::BitmapLabel> priceLabel_;
    engine::Retained<engine::Node> pictureNode_;
};
