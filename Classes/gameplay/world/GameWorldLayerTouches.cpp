// How a finger places, moves and takes back bombs.

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "core/NotificationCenter.h"
#include "gameplay/world/GameWorldLayer.h"
#include "physics/bodies/Beam.h"
#include "physics/bombs/Bomb.h"
#include "physics/bombs/BombPlaceing.h"
#include "physics/bombs/Lens.h"
#include "physics/objects/ScriptBodyAnimated.h"
#include "shell/Notifications.h"
#include "shell/PlatformParams.h"

using engine::Vec2;

namespace {

// Used for both waits, the one for the lens and the one for taking over the finger.
constexpr float kHoldSeconds = 0.4f;
constexpr float kFingerPoints = 50;
// A finger that moves further than this no longer counts as tapping a placed bomb.
constexpr float kTapSlackPoints = 3;
constexpr std::string_view kLensWait = "lens";
constexpr std::string_view kTakeWait = "take";

// The larger of the two axis distances, not the straight line: from (0, 0) to (3, 4) it gives 4.
float travel(Vec2 from, Vec2 to) {
    return std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
}

// A square of 50 points around the finger, 25 to each side, in physics units.
b2AABB getTouchBoundingBoxForTouchPhysicPosition(b2Vec2 position) {
    const b2Vec2 reach = kFingerPoints / 2 / PlatformParams::PTM_Ratio_Current() * b2Vec2(1, 1);
    return {position - reach, position + reach};
}

/// To less than a pixel, so that one spot gives one fall whatever the screen and the zoom.
b2Vec2 snapped(b2Vec2 point) {
    // A power of two, so the steps are exact in floating point. For example 1.005 * 128 = 128.64
    // rounds to 129, which gives 1.0078125.
    constexpr float kStepsPerUnit = 128;
    return 1 / kStepsPerUnit * b2Vec2(std::round(point.x * kStepsPerUnit), std::round(point.y * kStepsPerUnit));
}

// Accepts null, which the search returns when no beam is under the finger.
bool takesBombs(const Beam* beam) {
    return beam && beam->getMaterialType() != eMaterialTypes::Metal && !beam->getIsBurning() && !beam->getIsErosion();
}

}  // namespace

// A finger on a placed bomb is owned at once. Elsewhere it must rest for kHoldSeconds before the
// layer owns it, and until then the touch is answered with false.
bool GameWorldLayer::touchBegan(Vec2 point, int id) {
    if (!acceptsTouch(id)) return false;
    finger_.id = id;
    finger_.start = point;
    startWaitingForLens();

    if (Bomb* bomb = operateTouchByPlacedBombs(point)) {
        currentBomb_ = bomb;
        bomb->showActionZone();
        finger_.owned = true;
        finger_.restsOnPlacedBomb = findBeamUnderTouchLocation(point).beam != nullptr;
        return true;
    }
    if (finger_.owned) return operateTouchByBeams(point);

    startWaitingForKeepOnControl();
    return false;
}

bool GameWorldLayer::touchMoved(Vec2 point, int id) {
    if (!finger_.id || !acceptsTouch(id)) return false;
    // Half a physics unit in screen points, so the threshold follows the current ratio: at 32
    // points per unit it is 16.
    const bool moved = travel(finger_.start, point) > PlatformParams::PTM_Ratio_Current() / 2;
    if (currentBomb_ && !finger_.lensShown) {
        finger_.lensShown = moved;
        if (!moved && !finger_.waitsForLens) startWaitingForLens();
    }
    if (travel(finger_.start, point) > kTapSlackPoints) finger_.restsOnPlacedBomb = false;

    if (!finger_.owned) {
        // Moving away before the hold is over cancels it, so this finger will neither take control
        // nor place a bomb when it lifts.
        if (moved) stopWaitingForKeepOnControl();
        return false;
    }
    const bool carries = operateTouchByBeams(point);
    if (finger_.lensShown && currentBomb_ && lensDelegate_) lensDelegate_->showLensOfGameWorldLocation(point);
    return carries || currentBomb_;
}

bool GameWorldLayer::touchEnded(Vec2 point, int id) {
    if (finger_.id != id) return false;
    // A finger that lifts during a pause does nothing, but it is still gone.
    if (acceptsTouch(id)) {
        // A tap on a placed bomb leaves that bomb alone and tries the point again. As currentBomb_
        // is already null, the beam of the tapped bomb counts as occupied, so a new bomb can only
        // go to another beam at that place.
        if (finger_.restsOnPlacedBomb && currentBomb_) {
            std::exchange(currentBomb_, nullptr)->hideActionZone();
            operateTouchByBeams(point);
        } else if (finger_.waitsToBeTaken) {
            operateTouchByBeams(point);
        }
    }
    stopWaitingForLens();
    stopWaitingForKeepOnControl();
    finger_ = {};
    // Settles whatever the finger was holding: a bomb on a beam stays, a free one returns to the
    // stock.
    return resetCurrentlyOperatedBombIfNeeded();
}

void GameWorldLayer::startWaitingForKeepOnControl() {
    finger_.waitsToBeTaken = true;
    scheduleOnce(
        kTakeWait, [this] { keepTouchesOnItsControll(); }, kHoldSeconds);
}

// The finger has rested long enough and now belongs to the layer. A bomb goes on the beam under it
// or, if there is none and the stock allows it, hangs free at the finger until it is dragged to a
// beam.
void GameWorldLayer::keepTouchesOnItsControll() {
    if (!finger_.waitsToBeTaken) return;
    stopWaitingForKeepOnControl();
    finger_.owned = true;
    engine::log("GameWorldLayer. Kept ont its touch control");

    operateTouchByBeams(finger_.start);
    if (!currentBomb_ && rules_->getBombsCountOfType(currentBombType_) > 0) {
        bombIsAdded(Bomb::bombWithParams(bombsBatch_, currentBombType_, areBombsUpgraded(),
                                         PlatformParams::convertToBox2D(finger_.start)));
        currentBomb_->showActionZone();
    }
    // The wait for the lens has the same length and may have run out while the finger was not yet
    // owned, so the question is put again at once.
    finger_.waitsForLens = true;
    analyzeForLensShowing();
}

void GameWorldLayer::stopWaitingForKeepOnControl() {
    finger_.waitsToBeTaken = false;
    unschedule(kTakeWait);
}

void GameWorldLayer::startWaitingForLens() {
    finger_.waitsForLens = true;
    scheduleOnce(
        kLensWait, [this] { analyzeForLensShowing(); }, kHoldSeconds);
}

void GameWorldLayer::stopWaitingForLens() {
    finger_.waitsForLens = false;
    unschedule(kLensWait);
}

// Does nothing until there is both an owned finger and a bomb; waitsForLens then stays set, so a
// later call can still succeed.
void GameWorldLayer::analyzeForLensShowing() {
    if (!finger_.waitsForLens || !currentBomb_ || !finger_.owned) return;
    finger_.waitsForLens = false;
    finger_.lensShown = true;
    if (lensDelegate_) lensDelegate_->showLensOfGameWorldLocation(currentBomb_->getPosition());
}

// Bombs may overlap, so the one whose position is closest to the finger wins; on a tie it is the
// earlier in the list. Squared distances are enough for comparing.
Bomb* GameWorldLayer::operateTouchByPlacedBombs(Vec2 point) const {
    const auto distanceTo = [point](const Bomb* bomb) { return (bomb->getPosition() - point).lengthSquared(); };
    Bomb* nearest = nullptr;
    for (Bomb* bomb : bombs_)
        if (bomb->boundingBox().contains(point) && (!nearest || distanceTo(bomb) < distanceTo(nearest))) nearest = bomb;
    return nearest;
}

// Picks the closest beam in the finger's square that is free or holds the current bomb. Material
// and fire are not checked here, so a metal beam in front hides a wooden one behind it; takesBombs
// rejects it afterwards.
GameWorldLayer::BeamSpot GameWorldLayer::findBeamUnderTouchLocation(Vec2 point) const {
    const b2Vec2 position = PlatformParams::convertToBox2D(point);
    BeamSpot best;
    float bestDistance = b2_maxFloat;
    for (Beam* beam :
         BombPlaceing::findBeamsInWorldBoundingBox(*world_, getTouchBoundingBoxForTouchPhysicPosition(position))) {
        const auto place = beam->containsB2Vec2(position);
        if (!place || (beam->getPlacedBomb() && beam->getPlacedBomb() != currentBomb_) ||
            place->distance > bestDistance)
            continue;
        // Of beams that cross under the finger, the one in front.
        if (bestDistance == 0 && beam->getOrderIndex() <= best.beam->getOrderIndex()) continue;
        best = {beam, snapped(place->point)};
        bestDistance = place->distance;
    }
    return best;
}

/// Places or moves a bomb; true when the finger carries one that is on no beam.
bool GameWorldLayer::operateTouchByBeams(Vec2 point) {
    const auto [beam, spot] = findBeamUnderTouchLocation(point);
    if (!takesBombs(beam)) {
        // Away from suitable beams the carried bomb is detached and follows the finger; it is lost
        // to the beam for good only if the finger lifts there.
        if (currentBomb_) currentBomb_->unBindBombWithNewPosition(PlatformParams::convertToBox2D(point));
        return currentBomb_ != nullptr;
    }

    // A beam found here carries no bomb but the current one, which moves to the spot.
    if (currentBomb_) {
        currentBomb_->attachToBeamWithRelPosition(beam, spot);
        bombIsMoving(currentBomb_);
    } else if (rules_->getBombsCountOfType(currentBombType_) > 0) {
        bombIsAdded(Bomb::bombAttachedToBeamWithParams(beam, bombsBatch_, currentBombType_, areBombsUpgraded(), spot));
    } else if (currentBombType_ != eBombTypes::None) {
        engine::postNotification(notifications::kChooseAnyAvailableBombType);
    }
    if (currentBomb_) currentBomb_->showActionZone();
    return false;
}

// Callers check the stock first, because one bomb is taken from it here. bombIsRemoved gives it
// back, while a bomb that explodes leaves the list without a refund.
void GameWorldLayer::bombIsAdded(Bomb* bomb) {
    bombs_.emplace_back(bomb);
    currentBomb_ = bomb;
    rules_->decrementBombsCountOfType(bomb->getBombType());
    analyseForHumanAfraidOfBomb(*bomb);
}

void GameWorldLayer::bombIsMoving(Bomb* bomb) {
    currentBomb_ = bomb;
    analyseForHumanAfraidOfBomb(*bomb);
}

// Call it after the bomb has left bombs_, or the test for an empty list would miss the removal of
// the last one.
void GameWorldLayer::bombIsRemoved(Bomb* bomb) {
    rules_->incrementBombsCountOfType(bomb->getBombType());
    if (bombs_.empty()) rules_->allPlacedBombWereRemoved();
    analyseForHumanAfraidOfBomb(*bomb);
}

void GameWorldLayer::analyseForHumanAfraidOfBomb(const Bomb& bomb) {
    for (Body* body : otherBodies_)
        if (auto* person = dynamic_cast<ScriptBodyAnimated*>(body)) person->analyzeHumanAfraidAboutNearBomb(bomb);
}

// Lets go of the current bomb and says whether there was one. The local handle keeps the bomb
// usable after it is erased from the list, since bombIsRemoved still reads its type.
bool GameWorldLayer::resetCurrentlyOperatedBombIfNeeded() {
    const engine::Retained<Bomb> bomb = std::exchange(currentBomb_, nullptr);
    if (!bomb) return false;
    if (bomb->getBeam()) {
        bomb->playPacedBombSoundEffect();
        bomb->hideActionZone();
        return true;
    }
    bomb->remove();
    std::erase_if(bombs_, [&](const Bomb* placed) { return placed == bomb; });
    bombIsRemoved(bomb);
    return true;
}
