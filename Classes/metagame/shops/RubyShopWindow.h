#pragma once

#include <optional>

#include "metagame/shops/StoreWindow.h"

struct RubyPack {
    int rubies;
    iap::eProductTypes product;
};

inline constexpr RubyPack kRubyPacks[] = {{800, iap::eProductTypes::SmallRubyPack},
                                          {2500, iap::eProductTypes::LargeRubyPack}};

/// A shop with offers for rubies. When rubies are short it buys a pack of them first, and then completes the sale by
/// itself.
class RubyShopWindow : public StoreWindow {
public:
    /// Completes the sale that waits for rubies, if one does.
    void okAction() override;
    void updateWindow() override { setNumber(titleValueLabel_, player()->getDiamonds()); }

protected:
    engine::Selector onResolveLayoutControlSelector(std::string_view name) override;
    /// The number is the tag of the offer's button.
    virtual void buyLotNumbered(int offer) = 0;

    /// Takes the price and answers true; or asks the store for enough rubies and remembers the offer.
    bool payRubies(int offer, int price);
    /// Adds the pack's rubies and saves; false for another product.
    bool creditRubyPack(iap::eProductTypes product);
    void forgetOffer() { waitingOffer_.reset(); }

private:
    std::optional<int> waitingOffer_;
};
