/*
 * Derives the game's sizes and scales from one screen size, and converts points between the screen
 * and the Box2D world. The shared profile is built once, and building it also sets the file search
 * paths, so it has to be asked for before files are looked up by short names. Most values stay
 * fixed afterwards; the current ratio and the game-world size may change with a level, and both
 * conversions read them afresh at each call.
 */
#include "shell/PlatformParams.h"

#include <algorithm>

#include "core/Log.h"
#include "platform/Files.h"
#include "platform/Host.h"
#include "scene/Director.h"

namespace {

constexpr float kTallestNormalScreen = 720;
constexpr float kLargestWindowFactor = 2;

}  // namespace

PlatformParams* PlatformParams::sharedInstance() {
    static PlatformParams instance = [] {
        const PlatformParams profile(engine::Director::instance().getWinSize());
        // Called on the local profile, since going through sharedInstance() here would enter the
        // static's initialization a second time.
        profile.initResourcesPathes(profile.getResourcesDirectory());
        return profile;
    }();
    return &instance;
}

// A 1280x720 screen still takes the normal art: ratio 72, platform scale 720 / 480 = 1.5, game
// world 2160x720. The initializers read art_ and ptmBase_, so those must stay declared before the
// fields that use them.
PlatformParams::PlatformParams(engine::Size screen)
    : screen_(screen),
      art_(screen.height <= kTallestNormalScreen ? &kNormalArt : &kLargeArt),
      language_(engine::host().language == "ru" ? "ru" : "en"),
      ptmBase_(screen.height / 10),
      ptmCurrent_(ptmBase_),
      platformScale_(screen.height / art_->baseHeight),
      gameWorldSize_{3 * screen.height, screen.height} {
    // The smaller factor makes the design area fit both ways: 1280x720 gives min(1.33, 1.125), so
    // the interface is 1080x720. Windows stop growing at factor 2, and the large art shrinks them
    // by a further 0.8.
    const float fit = std::min(screen.width / kDesignSize.width, screen.height / kDesignSize.height);
    interfaceSize_ = kDesignSize * fit;
    windowSize_ = kDesignSize * std::min(fit, kLargestWindowFactor) * art_->windowShrink;
}

void PlatformParams::setPTM_current(float ratio) {
    ptmCurrent_ = ratio;
}

// There is one slot, not a stack: a second push replaces the first, and a pop leaves the slot
// filled, so it can be repeated.
void PlatformParams::pushLevelDependetData() {
    saved_ = LevelDependentData{ptmCurrent_, gameWorldSize_};
}

void PlatformParams::popLevelDependentData() {
    // Nothing kept yet: a ratio of 0 would make every conversion divide by zero.
    if (!saved_) return;
    setPTM_current(saved_->ptmCurrent);
    setGameWorldSize(saved_->gameWorldSize);
}

void PlatformParams::initResourcesPathes(const std::string& directory) const {
    engine::files::setSearchPaths({directory, directory + "/menu", directory + "/fonts_bitmap/" + language_, "levels",
                                   "ccb_menu", "particles", "fonts_ttf", "universal"});
}

// With ratio 72 and a 2160x720 world the origin is at (1080, 72), so the point (1152, 144) becomes
// (1, 1).
b2Vec2 PlatformParams::convertToBox2D(engine::Vec2 point) {
    const PlatformParams& profile = *sharedInstance();
    const engine::Vec2 position = (point - profile.gameWorldSize_.at(0.5f, 0.1f)) * (1 / profile.ptmCurrent_);
    return {position.x, position.y};
}

// The exact reverse of convertToBox2D: it scales first and then shifts. The two must keep the same
// origin, or bodies and their pictures drift apart.
engine::Vec2 PlatformParams::convertToScreen(b2Vec2 position) {
    const PlatformParams& profile = *sharedInstance();
    return engine::Vec2{position.x, position.y} * profile.ptmCurrent_ + profile.gameWorldSize_.at(0.5f, 0.1f);
}

void PlatformParams::printDescription() const {
    using engine::log;
    log("%s", "");
    log("**************** PLATFORM PARAMTERS ---------------- ");
    log("Screen size              - Width:%.0f  Height:%.0f", screen_.width, screen_.height);
    log("Game world size          - Width:%.0f  Height:%.0f", gameWorldSize_.width, gameWorldSize_.height);
    log("PTM_RATIO base           - %f", ptmBase_);
    log("Physic skins scale       - %f", getPhysicSkinsScale());
    log("Beams boreders width     - %f", getBeamsBorderWidth());
    log("Platform scale           - %f", platformScale_);
    log("Particles scale          - %f", getParticlesScale() * getPTM_Scale());
    log("Images directory         - %s", art_->directory);
    log("Spine Skeleton Scale     - %f", art_->skeletonScale);
    log("Interface Active size    - Width:%.0f  Height:%.0f", interfaceSize_.width, interfaceSize_.height);
    log("Windows Active size      - Width:%.0f  Height:%.0f", windowSize_.width, windowSize_.height);
    log("Windows res scale        - To Base (960x640) :%f", art_->windowArtScale);
    log("Localization suffix      - %s", language_);
    log("---------------- END INIT ---------------------- ");
    log("%s", "");
}
