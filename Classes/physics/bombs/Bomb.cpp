/*
 * Places a bomb on a beam or at a free point, keeps its sprites there and sizes its ring to the
 * wave radius. Bomb and beam point at each other, so each change of place starts with leaveBeam(),
 * which undoes both links. Every placement ends in moveTo(), which updates the world position, the
 * node and the sprites together. The sprites may be null, as they are after removeSprite(), so
 * they are tested before use.
 */
#include "physics/bombs/Bomb.h"

#include <cmath>

#include "actions/Actions.h"
#include "physics/bodies/Beam.h"
#include "render/FrameCache.h"
#include "shell/PlatformParams.h"
#include "shell/SoundManager.h"
#include "toolkit/render/SpriteBatchNodeEXT.h"

using namespace engine::actions;

namespace {

constexpr int kGlowZ = -1;
constexpr int kImageZ = 2;
constexpr float kPlacedScale = 0.7f;
constexpr float kGlowScale = 1.2f;
constexpr float kGrabMargin = 1.2f;
constexpr std::uint8_t kFaint = 125;
constexpr float kRingFadeSeconds = 2;
constexpr float kPulseSeconds = 0.5f;

}  // namespace

Bomb::Bomb(SpriteBatchNodeEXT* batch, eBombTypes type, bool upgraded)
    : parameters_(getBombParametersOfBombType(type)), batch_(batch) {
    ring_ = addSprite("bomb_action_ring.png", kImageZ);
    image_ = addSprite(parameters_.imageName, kImageZ);
    if (ring_) ring_->setOpacity(kFaint);
    applyWaveRadiusToActionSprite();
    if (upgraded) makeUpgraded();
}

Bomb::~Bomb() {
    remove();
}

Bomb* Bomb::bombWithParams(SpriteBatchNodeEXT* batch, eBombTypes type, bool upgraded, b2Vec2 worldPoint) {
    auto* bomb = engine::make<Bomb>(batch, type, upgraded);
    bomb->unBindBombWithNewPosition(worldPoint);
    return bomb;
}

Bomb* Bomb::bombAttachedToBeamWithParams(Beam* beam, SpriteBatchNodeEXT* batch, eBombTypes type, bool upgraded,
                                         b2Vec2 relativePoint) {
    auto* bomb = engine::make<Bomb>(batch, type, upgraded);
    bomb->attachToBeamWithRelPosition(beam, relativePoint);
    return bomb;
}

SpriteEXT* Bomb::addSprite(const char* frameName, int z) {
    SpriteEXT* sprite = SpriteEXT::createWithSpriteFrame(engine::frameCache::get(frameName), 1, false);
    // The glow can be added after the bomb was placed, so a new sprite takes the present position
    // instead of waiting for the next move.
    if (sprite) sprite->setPosition(getPosition());
    batch_->addChild(sprite, z);
    return sprite;
}

void Bomb::makeUpgraded() {
    // A second pass would multiply the factor in again. Once, a Default bomb goes from impulse 4
    // to 14 and from radius 0.5 to 1.75; only this bomb's copy of the parameters changes, not the
    // table.
    if (std::exchange(upgraded_, true)) return;
    parameters_.maxImpulse *= parameters_.upgradeFactor;
    parameters_.waveRadius *= parameters_.upgradeFactor;
    applyWaveRadiusToActionSprite();
    // Showing and then hiding puts the ring at full opacity and starts its slow fade, so the new
    // reach is seen for a moment.
    showActionZone();
    hideActionZone();

    glow_ = addSprite("bomb_upgrade_glow.png", kGlowZ);
    if (!glow_) return;
    const float scale = kGlowScale * PlatformParams::PHYSIC_SKINS_Scale();
    glow_->setScale(scale);
    glow_->setColor(parameters_.glow);
    glow_->runAction(repeatForever(sequence({scaleTo(kPulseSeconds, scale / 2), scaleTo(kPulseSeconds, scale)})));
}

void Bomb::applyWaveRadiusToActionSprite() {
    if (ring_)
        ring_->setScale(2 * parameters_.waveRadius * PlatformParams::PTM_Ratio_Current() /
                        ring_->getContentSize().width);
}

void Bomb::showActionZone() {
    if (!ring_) return;
    // A fade still running would go on dimming the ring after it is shown.
    ring_->stopAllActions();
    ring_->setVisible(true);
    ring_->setOpacity(255);
}

void Bomb::hideActionZone() {
    if (ring_) ring_->runAction(fadeTo(kRingFadeSeconds, 0));
}

void Bomb::hideBombActionZoneAnimationDidEnd() {
    if (ring_) ring_->setVisible(false);
}

void Bomb::makeActive() {
    if (!image_) return;
    image_->setScale(PlatformParams::PHYSIC_SKINS_Scale() * kPlacedScale);
    image_->setOpacity(255);
}

void Bomb::makeNotActive() {
    if (!image_) return;
    image_->setScale(PlatformParams::PHYSIC_SKINS_Scale());
    image_->setOpacity(kFaint);
    image_->setRotation(0);
}

void Bomb::playExplosionSoundEffect() const {
    SoundManager::sharedManger()->playBombExplosionSound(getBombType());
}

void Bomb::playPacedBombSoundEffect() const {
    SoundManager::sharedManger()->playbombPlacedSound();
}

void Bomb::attachToBeamWithRelPosition(Beam* beam, b2Vec2 relativePoint) {
    // Leaving comes first even when the beam is the same one, because it clears the link that the
    // next lines set again. The beam must have a body, since the position is computed from it at
    // the end.
    leaveBeam();
    beam_ = beam;
    beam->setPlacedBomb(this);
    relativePoint_ = relativePoint;
    makeActive();
    updateBombPositionToBeamPlacement();
}

void Bomb::unBindBombWithNewPosition(b2Vec2 worldPoint) {
    leaveBeam();
    makeNotActive();
    moveTo(worldPoint, 0);
}

// The old beam must not keep a bomb that has moved on or gone.
void Bomb::leaveBeam() {
    // The beam may carry another bomb by now, and that link must stay.
    if (beam_ && beam_->getPlacedBomb() == this) beam_->setPlacedBomb(nullptr);
    beam_ = nullptr;
}

void Bomb::update() {
    // A sleeping beam has not moved, so the bomb is still in place. The body is checked because a
    // beam can lose it while the bomb holds on.
    if (beam_ && beam_->getBody() && beam_->getBody()->IsAwake()) updateBombPositionToBeamPlacement();
}

void Bomb::updateBombPositionToBeamPlacement() {
    moveTo(beam_->getBody()->GetWorldPoint(relativePoint_), beam_->getDegressAngle() + 90);
}

void Bomb::moveTo(b2Vec2 worldPoint, float degrees) {
    // This has to be worked out before the old position is overwritten. The comparison is exact,
    // so even a tiny shift counts as a move.
    moved_ = worldPoint != worldPosition_;
    worldPosition_ = worldPoint;
    setPosition(PlatformParams::convertToScreen(worldPoint));
    setRotation(degrees);
    for (SpriteEXT* sprite : {ring_.get(), image_.get(), glow_.get()})
        if (sprite) sprite->setPosition(getPosition());
    if (image_) image_->setRotation(degrees);
}

b2Vec2 Bomb::getDirection() const {
    const float angle = engine::toRadians(getRotation());
    // The negated sine treats the rotation as clockwise. A bomb turned by 90 degrees gives (0,
    // -1), a vertical cut.
    return {std::cos(angle), -std::sin(angle)};
}

engine::Rect Bomb::boundingBox() const {
    const engine::Size size = image_ ? image_->getContentSize() * kGrabMargin : engine::Size{};
    return {getPosition() - size.center(), size};
}

void Bomb::removeSprite() {
    for (auto* sprite : {&ring_, &image_, &glow_}) {
        if (*sprite) (*sprite)->removeFromParent();
        *sprite = nullptr;
    }
}

// It can run more than once, as the destructor calls it again: empty sprites are skipped and a
// missing beam is ignored.
void Bomb::remove() {
    removeSprite();
    leaveBeam();
}
