/*
 * Asks the ad plug-in for a full-screen ad unless it is too early, keeping the time of the last
 * one in the player's progress.
 */
#include "shell/services/PromotionServicesBridge.h"

#include "core/Log.h"
#include "metagame/progress/GameProgress.h"
#include "platform/Plugin.h"
#include "shell/BuildSettings.h"
#include "shell/services/SystemWrapper.h"

namespace {

constexpr double kSecondsBetweenAds = 120;

// May be null, so callers test it before use.
engine::AdsPlugin* ads() {
    return engine::loadPlugin<engine::AdsPlugin>("AdsMopub");
}

}  // namespace

void PromotionServicesBridge::initService() {
    if (ads()) ads()->configure({{"APP_ID", settings::kAdsId}});
}

void PromotionServicesBridge::postShowingContent(ePromotionKey key) {
    GameProgress* progress = GameProgress::sharedProgress();
    if (progress->getIsFirstLaunch()) return engine::log("[PromotionServicesBridge] - do not show ad for first launch");

    const double now = SystemWrapper::absoluteTime();
    // With the last ad at 1000, a call at 1119 returns here and one at 1120 goes on.
    if (now - progress->getLastAdTime() < kSecondsBetweenAds) return;
    if (ads()) ads()->showAd(engine::AdsPlugin::Type::FullScreen, toInt(key), 0);
    progress->setLastAdTime(now);
}
