#pragma once

#include <vector>

#include "shell/GameTypes.h"

/// A bundle of bonuses that is offered, for real money, after a lost level.
struct sPromotionLot {
    std::vector<eBonusTypes> bonuses;
    /// Of each.
    int count;
    iap::eProductTypes product;
    const char* picture;
    const char* textKey;

    /// One at random; every tenth call of a run gives the discount.
    static const sPromotionLot& drawAfterLoss();

    bool isDiscount() const { return product == iap::eProductTypes::DiscountTntPack; }
    /// Gives the player the bonuses, saves, and reports the sale.
    void grant() const;
};
