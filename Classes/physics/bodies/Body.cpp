/*
 * Ties a Box2D body to its sprites: builds both from one level name, copies the body's place and
 * angle to the picture as it moves, and takes both down together. The material is settled first,
 * since the body's density and friction come from it; then the sprites are made, then the body.
 * Work on joints starts from a copy of the body's joint list, so it needs the body to exist still.
 * The destroyed_ flag marks an object that was taken down, which updates and reordering then skip.
 */
#include "physics/bodies/Body.h"

#include <algorithm>
#include <cmath>

#include "physics/bodies/ObjectName.h"
#include "physics/joints/Joint.h"
#include "render/Renderer.h"
#include "shell/PlatformParams.h"
#include "shell/SoundManager.h"

namespace {

// Compared with each component, not with the length: a velocity of (80, 80) is about 113 long but
// makes no bullet.
constexpr float kBulletSpeed = 100;

eMaterialTypes materialTypeFromObjectName(std::string_view name) {
    const std::string_view word = firstWord(name);
    if (word == "wood") return eMaterialTypes::Wood;
    if (word == "stone" || word == "static") return eMaterialTypes::Stone;
    if (word == "glass") return eMaterialTypes::Glass;
    return word == "metal" ? eMaterialTypes::Metal : eMaterialTypes::Unknown;
}

}  // namespace

Body::~Body() {
    // The joints must go here, while the body still exists: the base destructors that run next
    // remove the sprites and then the body.
    removeAssignedJoints();
}

Body* Body::createWithParameters(const std::string& name, b2BodyType type, b2World* world, SpriteBatchNodeEXT* batch,
                                 bool withBorder, bool flipX) {
    auto* body = engine::make<Body>(world, batch);
    return body->initWithBodyParameters(name, type, withBorder, flipX) ? body : nullptr;
}

bool Body::initWithBodyParameters(const std::string& name, b2BodyType type, bool withBorder, bool flipX) {
    // A material that was set beforehand wins over the one in the name.
    if (getMaterialType() == eMaterialTypes::Unknown) setMaterialType(materialTypeFromObjectName(name));
    if (!createSpriteWithParameters(name, PlatformParams::PHYSIC_SKINS_Scale(), withBorder, flipX) ||
        !createBodyWithParameters(name, type, flipX)) {
        // The sprites may exist already when the body fails, so both halves are cleared.
        removeBodyAndSprite();
        return false;
    }
    synchronize();
    return true;
}

void Body::update(float) {
    b2Body* body = getBody();
    // A sleeping body doesn't move, so its picture is still right. Code that moves one by hand has
    // to call synchronize() itself.
    if (destroyed_ || !body || !body->IsAwake()) return;
    synchronize();
    // Signed on purpose: levels are tuned with only what flies right or up counting as a bullet.
    body->SetBullet(body->GetLinearVelocity().x >= kBulletSpeed || body->GetLinearVelocity().y >= kBulletSpeed);
}

void Body::synchronize() {
    placeSprites(getScreenPosition(), getDegressAngle());
}

void Body::removeBodyAndSprite() {
    destroyed_ = true;
    removeSprite();
    // Before the body: Box2D destroys a body's joints along with it, and getJointsArray() finds
    // none once the body is null.
    removeAssignedJoints();
    removeBody();
}

std::vector<Joint*> Body::getJointsArray() const {
    std::vector<Joint*> joints;
    for (b2JointEdge* edge = getBody() ? getBody()->GetJointList() : nullptr; edge; edge = edge->next)
        joints.push_back(Joint::of(edge->joint));
    return joints;
}

void Body::removeAssignedJoints() {
    // Walks a copy, because destroying a joint unlinks its edge from the body's list.
    for (Joint* joint : getJointsArray()) joint->remove();
}

void Body::freezeAllAssignedJoints() {
    for (Joint* joint : getJointsArray())
        if (!joint->getIsDestroyed()) joint->makeFrozen();
}

void Body::bringJointsToFrontIfTheyAre() {
    for (Joint* joint : getJointsArray())
        if (!joint->getIsDestroyed()) joint->bringJointToFront();
}

void Body::reorderSpriteWithJointConnections(bool bringSelf) {
    std::vector<const Body*> visited;
    reorderAlongHinges(bringSelf, visited);
}

void Body::reorderAlongHinges(bool bringSelf, std::vector<const Body*>& visited) {
    // Hinges may form a ring, round which this would recurse for ever.
    if (destroyed_ || std::ranges::find(visited, this) != visited.end()) return;
    visited.push_back(this);
    if (bringSelf) bringSpritesToFront();

    // With this body at index 7, a first body at 3 is brought to the front, while one at 9 stays.
    // Either way its own hinges are followed, since bodies further along may still lie too low.
    for (const Joint* joint : getJointsArray()) {
        Body* above = of(joint->getBodyA());
        if (joint->isHinge() && above && above != this)
            above->reorderAlongHinges(above->getSprite() && above->getOrderIndex() < getOrderIndex(), visited);
    }
}

void Body::reportDestruction() const {
    // The position is read from the body, so this has to be called before removeBodyAndSprite().
    if (destroyListener_ && getBody()) destroyListener_->gameObjectIsDestroyed(score_, getScreenPosition());
}

void Body::playSoundWithType(ePhysicSoundTypes type) const {
    SoundManager* sounds = SoundManager::sharedManger();
    switch (getMaterialType()) {
        case eMaterialTypes::BeerBarrel: sounds->playBeerBarrelDestroySound(); break;
        case eMaterialTypes::BonusBox: sounds->playBonuseSound(); break;
        default: sounds->playBeamSound(getMaterialType(), type);
    }
}

void Body::makeFlip(bool flipX) {
    // Read now, because the rebuild destroys the old body and the new one starts at the origin,
    // unturned and inactive.
    const b2Vec2 position = getB2Vec2Position();
    const float angle = getRadiansAngle();
    const bool fixedRotation = getBody()->IsFixedRotation();

    removeAssignedJoints();
    if (!createBodyWithParameters(getSpriteFrameName(), getBody()->GetType(), flipX)) return;
    getBody()->SetTransform(position, angle);
    getBody()->SetFixedRotation(fixedRotation);
    setActiveBody(true);
    getSprite()->setFlipX(flipX);
    synchronize();
}

void Body::drawHighlighted(engine::Renderer& renderer, const engine::Affine& layerToWorld, bool selected) const {
    constexpr int kSegments = 20;
    constexpr float kRadius = 50;
    if (!getBody()) return;

    drawOutline(renderer, layerToWorld, getBody()->IsAwake());
    const auto onCircle = [center = getScreenPosition()](int step) {
        const float angle = 2 * engine::kPi * static_cast<float>(step) / kSegments;
        return center + engine::Vec2{std::cos(angle), std::sin(angle)} * kRadius;
    };
    // Twenty chords of 18 degrees each; the last ends at step 20, a full turn, which closes the
    // circle.
    for (int step = 0; selected && step < kSegments; ++step)
        renderer.strokeLine(onCircle(step), onCircle(step + 1), 3, {0, 255, 0}, layerToWorld);
}
