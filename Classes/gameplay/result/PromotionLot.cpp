/*
 * Keeps the lots offered after a lost level, draws one of them and pays it out once bought. The
 * tables live as long as the program, so the window can hold the drawn lot by pointer until the
 * purchase comes through. Paying out credits the bonuses first, then saves, then reports the sale.
 */
#include "gameplay/result/PromotionLot.h"

#include "core/Random.h"
#include "metagame/progress/GameProgress.h"
#include "metagame/shops/BonusLots.h"
#include "shell/services/StatisticsManager.h"

namespace {

using enum eBonusTypes;
using Product = iap::eProductTypes;

constexpr int kLossesPerDiscount = 10;

// Stands above the lots because they copy it: objects in one file are initialised from top to
// bottom.
const std::vector kEveryBonus{BombUpgrade, Earthquake, Shield, SuperBomb};

const sPromotionLot promotionLots[] = {
    {{Shield, Earthquake},
     2,
     Product::BonusSalePack,
     "sale_earthquake+shield.png",
     "BONUSE_LOT_SHIELD_WITH_EARTHQUAKE"},
    {{Shield, SuperBomb}, 2, Product::BonusSalePack, "sale_superbomb+shield.png", "BONUSE_LOT_SHIELD_WITH_SUPERBOMB"},
    {{Shield, BombUpgrade},
     2,
     Product::BonusSalePack,
     "sale_upgradebomb+shield.png",
     "BONUSE_LOT_SHIELD_WITH_BOMBUPGRADE"},
    {{Earthquake, SuperBomb},
     2,
     Product::BonusSalePack,
     "sale_earthquake+superbomb.png",
     "BONUSE_LOT_EARTHQUAKE_WITH_SUPERBOMB"},
    {{Earthquake, BombUpgrade},
     2,
     Product::BonusSalePack,
     "sale_earthquake+upgradebomb.png",
     "BONUSE_LOT_EARTHQUAKE_WITH_BOMBUPRAGE"},
    {{SuperBomb, BombUpgrade},
     2,
     Product::BonusSalePack,
     "sale_superbomb+upgradebomb.png",
     "BONUSE_LOT_SUPERBOMB_WITH_BOMBUPGRADE"},
    {kEveryBonus, kTntPackageCount, Product::TntPackage, "TNT_Bomb_Package_small.png", "BONUSE_LOT_TNT_PACKAGE"},
    {kEveryBonus, kTntMiniPackageCount, Product::TntMiniPackage, "TNT_Bomb_Package_small.png",
     "BONUSE_LOT_TNT_MINI_PACKAGE"},
};

// Kept out of promotionLots so that the random draw can't hit it.
const sPromotionLot discountPromotionLot{kEveryBonus, kTntMiniPackageCount, Product::DiscountTntPack,
                                         "TNT_Bomb_Package_small.png", "BONUSE_LOT_TNT_MINI_PACKAGE_DISCOUNT"};

}  // namespace

const sPromotionLot& sPromotionLot::drawAfterLoss() {
    static int promotionLossCounter = 0;
    // Counts 1 to 9 and wraps to 0 on the tenth call, which gives the discount. Being static, it
    // carries on from level to level and starts anew with the program.
    promotionLossCounter = (promotionLossCounter + 1) % kLossesPerDiscount;
    return promotionLossCounter == 0 ? discountPromotionLot
                                     : promotionLots[engine::randomBelow(std::size(promotionLots))];
}

void sPromotionLot::grant() const {
    GameProgress* progress = GameProgress::sharedProgress();
    for (const eBonusTypes bonus : bonuses)
        progress->getPlayerParameters()->increaseBonusTypeCountForValue(bonus, count);
    progress->saveProgress();

    // The discount is tested first, or it would fall through to the last branch and be reported as
    // an ordinary TNT package.
    if (isDiscount())
        StatisticsManager::buyTNTPackWithDiscount();
    else if (product == Product::BonusSalePack)
        StatisticsManager::buyBonusesPack(bonuses, count);
    else
        StatisticsManager::buyTNTPackage(count, StatisticsManager::eBuyItemReason::LosePromotionLot);
}
