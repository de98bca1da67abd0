/*
 * Keeps one ads plugin and one callback for the videos it shows. Until startVungle has loaded the
 * plugin, adIsAvailable answers false and playAd does nothing.
 */
#include "shell/services/VungleWrapper.h"

#include "metagame/progress/GameProgress.h"
#include "platform/Plugin.h"
#include "shell/BuildSettings.h"

namespace {

constexpr int kViewDismissed = 2;

struct VungleAdsListener final : engine::AdsListener {
    void onAdsResult(int code, const std::string&) override {
        // Other result codes are ignored. An empty delegate is skipped, since calling one would
        // throw.
        if (code == kViewDismissed && delegate) delegate(true);
    }

    std::function<void(bool)> delegate;
};

// Lives as long as the program because the plugin is given its address; a delegate can therefore
// be set before startVungle.
VungleAdsListener listener;
engine::AdsPlugin* videos = nullptr;

}  // namespace

void VungleWrapper::startVungle() {
    videos = engine::loadPlugin<engine::AdsPlugin>("AdsVungle");
    if (!videos) return;
    videos->configure({{"APP_ID", settings::kVideoAdsId}});
    videos->setDebugMode(false);
    videos->setListener(&listener);
}

void VungleWrapper::setDelegate(std::function<void(bool watched)> delegate) {
    listener.delegate = std::move(delegate);
}

bool VungleWrapper::adIsAvailable() {
    return videos && videos->callBool("adIsAvailable");
}

void VungleWrapper::playAd() {
    if (!videos) return;
    // Read at each play, so a changed sound setting applies from the next video.
    videos->callBool("setSoundEnabled", GameProgress::sharedProgress()->getPlayerParameters()->getSoundEnabled());
    videos->showAd(engine::AdsPlugin::Type::FullScreen, 0, 0);
}
