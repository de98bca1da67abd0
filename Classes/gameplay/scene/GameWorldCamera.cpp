// What moves the view by itself: the opening camera run, shakes, and the placing lens.

#include "actions/Actions.h"
#include "gameplay/scene/EarthQuake.h"
#include "gameplay/scene/GameWorld.h"
#include "gameplay/world/GameWorldLayer.h"
#include "shell/PlatformParams.h"
#include "toolkit/scrolling/ZoomScrollLayer.h"

using namespace engine::actions;
using engine::Vec2;

namespace {

constexpr std::string_view kIntro = "intro";
constexpr float kForemanSeconds = 2;
constexpr float kSweepSeconds = 1.5f;
constexpr float kReturnSeconds = 0.8f;

constexpr std::string_view kShake = "shake";
// How far the view shakes, in world units.
constexpr float kBlastShake = 0.25f;
constexpr float kSuperBombShake = 0.5f;

constexpr int kLensZ = 31;
constexpr float kLensZoom = 1.4f;
/// World units, before the zoom.
constexpr float kLensField = 2;

}  // namespace

void GameWorld::startGameLevelAnimations() {
    introRunning_ = true;
    view_->scrollToRightCorner(0);
    const auto comeBack = [this] {
        view_->scrollToCenter(kReturnSeconds);
        scheduleOnce(
            kIntro, [this] { finishStartingGameLevelAnimations(); }, kReturnSeconds);
    };
    const auto sweep = [this, comeBack] {
        view_->scrollToLeftCorner(kSweepSeconds);
        scheduleOnce(kIntro, comeBack, kSweepSeconds);
    };
    scheduleOnce(kIntro, sweep, kForemanSeconds);
}

void GameWorld::finishStartingGameLevelAnimations() {
    unschedule(kIntro);
    introRunning_ = false;
    view_->stopAnimations();
}

void GameWorld::startEarthQuake() {
    shakeView(kBlastShake);
}

void GameWorld::superBombEarthQueake() {
    shakeView(kSuperBombShake);
}

void GameWorld::shakeView(float worldUnits) {
    quake_ = EarthQuake(worldUnits * PlatformParams::PTM_Ratio_Current());
    schedule(kShake, [this](float dt) { earthQuakeUpdate(dt); });
}

void GameWorld::earthQuakeUpdate(float dt) {
    const std::optional<float> offset = quake_.computeEarthQuakeValue(dt);
    view_->setPosition({0, offset.value_or(0)});
    if (!offset) unschedule(kShake);
}

void GameWorld::earthQuakeBonusScrollEffect(const engine::Dictionary& step) {
    view_->stopAllActions();
    view_->runAction(moveTo(step["delay"].asFloat(), {0, step["offset"].asPoint().x}));
}

void GameWorld::showLensOfGameWorldLocation(Vec2 worldLayerPoint) {
    showLensOfPoint(world_->convertToWorldSpace(worldLayerPoint));
}

void GameWorld::showLensOfPoint(Vec2 point) {
    if (!lens_) {
        if (!Lens::canTechnicallyCreateLens()) return;
        // The same in every level, however far that is zoomed out.
        static const int side = static_cast<int>(kLensField * kLensZoom * PlatformParams::PTM_Ratio_Current());
        lens_ = addAt(this, engine::make<Lens>(side, side),
                      getContentSize().at(1, 1) - Vec2{static_cast<float>(side), 0}, {0, 1}, kLensZ);
    }
    const float scale = kLensZoom / view_->getContentScale();
    lens_->setLensScale(scale);
    lens_->setOrigin(point - lens_->getContentSize().center() / scale);
    lens_->capture(*view_);
    keepLensClearOf(point);

    // At the screen's edge the view slides along, so that a bomb can be carried anywhere.
    if (const Vec2 offset = lens_->getOffsetForRightShow(); offset != Vec2{})
        view_->scrollWithDeltaOffsetPoint(offset, offset.x > 10 && offset.y > 10 ? 0.1f : 0.2f);
}

// The finger is at `point` itself: converted once more through the view, it would dodge a place the finger isn't.
void GameWorld::keepLensClearOf(Vec2 point) {
    const engine::Size lens = lens_->getContentSize();
    const engine::Size screen = getContentSize();
    const bool right = lens_->getRightCornerFlag();
    const engine::Rect zone{{right ? screen.width - 1.5f * lens.width : 0, screen.height - 1.5f * lens.height}, lens};
    if (!zone.contains(point)) return;

    lens_->setRightCornerFlag(!right);
    if (lensMoving_) lens_->stopAllActions();
    lensMoving_ = true;
    lens_->runAction(sequence({jumpTo(0.3f, {right ? 0 : screen.width - lens.width, screen.height}, lens.width / 2, 1),
                               call([this] { lensCornerDidChanged(); })}));
}

void GameWorld::lensCornerDidChanged() {
    lensMoving_ = false;
}

void GameWorld::hideLens() {
    removeChild(std::exchange(lens_, nullptr));
    lensMoving_ = false;  // its jump went with it
}
