#pragma once

/// Full-screen ads between levels: never in the player's first run, and at most one in two minutes.
class PromotionServicesBridge {
public:
    enum class ePromotionKey { BetweenLevels = 1 };

    static void initService();
    static void postShowingContent(ePromotionKey key = ePromotionKey::BetweenLevels);

    // This platform has no banner.
    static void showBanner() {}
    static void hideBanner() {}
};
