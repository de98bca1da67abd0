/*
 * Owns one Box2D body and keeps its fixtures in step with a material and a collision flag. Both
 * ways of building start from an empty, disabled body that replaces any earlier one, then add
 * fixtures with the current material and filter. The body takes part in the simulation only after
 * setActiveBody(true). Area is worked out from mass and density, so these two have to change
 * together.
 */
#include "physics/bodies/PhysicBody.h"

#include <box2d/b2_world.h>

#include <algorithm>

#include "core/Log.h"
#include "physics/bodies/ShapeCache.h"
#include "shell/PlatformParams.h"

namespace {

constexpr float kRestSeconds = 0.3f;

/// Beams of one size share a shape, whatever their material.
std::string shapeNameOf(const std::string& name) {
    // "wood_beam_1x4" and "glass_beam_1x4" both give "beam_1x4"; a name without "beam_" is used
    // whole.
    const std::size_t beam = name.find("beam_");
    return beam == std::string::npos ? name : name.substr(beam);
}

/// Box2D has no broad-phase box for the fixture of an inactive body.
b2AABB boxOf(const b2Fixture& fixture) {
    // Box2D enlarges its broad-phase boxes by a margin, so an active body's box can be somewhat
    // larger than the one computed below.
    if (fixture.GetBody()->IsEnabled()) return fixture.GetAABB(0);
    b2AABB box;
    fixture.GetShape()->ComputeAABB(&box, fixture.GetBody()->GetTransform(), 0);
    return box;
}

}  // namespace

void PhysicBody::createEmptyBody(b2BodyType type) {
    removeBody();
    b2BodyDef definition;
    definition.type = type;
    definition.enabled = false;
    // Stored as a PhysicBody pointer, and Body::of() has to cast back through that same type: with
    // several base classes, a derived pointer may have another address.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = world_->CreateBody(&definition);
}

bool PhysicBody::createBodyWithParameters(const std::string& name, b2BodyType type, bool flipX) {
    createEmptyBody(type);
    const sMaterialParameters& material = getMaterialParameters();
    ShapeCache::sharedShapeCache()->addFixturesToBody(body_, shapeNameOf(name), material.density, material.friction,
                                                      material.restitution, collisionFilter(), flipX);
    if (body_->GetFixtureList()) return true;
    engine::logError("There is no physics shape for %s", name.c_str());
    // A body without fixtures would break every later read of its area or box.
    removeBody();
    return false;
}

void PhysicBody::createBodyWithShape(const b2Shape& shape) {
    createEmptyBody(b2_dynamicBody);
    const sMaterialParameters& material = getMaterialParameters();
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = material.density;
    fixture.friction = material.friction;
    fixture.restitution = material.restitution;
    fixture.filter = collisionFilter();
    // Box2D clones the shape, so the caller's may be a temporary.
    body_->CreateFixture(&fixture);
}

void PhysicBody::removeBody() {
    // Box2D doesn't allow this while the world is stepping, so it can't be done from within a
    // contact callback.
    if (body_) world_->DestroyBody(body_);
    body_ = nullptr;
}

void PhysicBody::setActiveBody(bool active) {
    if (body_) body_->SetEnabled(active);
}

b2Filter PhysicBody::collisionFilter() const {
    b2Filter filter;
    // Box2D wants each side's mask to accept the other's category. A ghost (4) accepts a solid
    // (2), but the solid's mask of 2 rejects 4, so they pass through each other.
    filter.categoryBits = collidesWithBodies_ ? kSolidCategory : kGhostCategory;
    filter.maskBits = kSolidCategory;
    return filter;
}

void PhysicBody::setIsCollidedWithBodies(bool collides) {
    if (collides == collidesWithBodies_) return;
    // Set before the loop, since collisionFilter() reads it. Without a body the flag is just kept
    // for the next one.
    collidesWithBodies_ = collides;
    for (b2Fixture* fixture = body_ ? body_->GetFixtureList() : nullptr; fixture; fixture = fixture->GetNext())
        fixture->SetFilterData(collisionFilter());
}

void PhysicBody::changeBodyMaterialTo(eMaterialTypes material) {
    material_ = material;
    b2Fixture* fixture = body_->GetFixtureList();
    fixture->SetDensity(getMaterialParameters().density);
    fixture->SetFriction(getMaterialParameters().friction);
    fixture->SetRestitution(getMaterialParameters().restitution);
    // SetDensity() leaves the mass as it was. An area of 3 in wood weighs 19.2; as ice it must
    // become 12, or getBodyArea() would give 19.2 / 4 = 4.8.
    body_->ResetMassData();
}

engine::Vec2 PhysicBody::getScreenPosition() const {
    return PlatformParams::convertToScreen(getB2Vec2Position());
}

void PhysicBody::setScreenPosition(engine::Vec2 screenPoint) {
    setB2Vec2Position(PlatformParams::convertToBox2D(screenPoint));
}

float PhysicBody::getBodyArea() const {
    // The first fixture's density stands for all of them. A static body has no mass, so its area
    // reads as 0.
    return body_ ? body_->GetMass() / body_->GetFixtureList()->GetDensity() : 0;
}

b2AABB PhysicBody::getBoundingBox() const {
    if (!body_) return {{0, 0}, {0, 0}};
    const b2Fixture* fixture = body_->GetFixtureList();
    b2AABB box = boxOf(*fixture);
    while ((fixture = fixture->GetNext())) box.Combine(boxOf(*fixture));
    return box;
}

bool PhysicBody::containtsB2Vec2(b2Vec2 worldPoint) const {
    for (const b2Fixture* fixture = body_ ? body_->GetFixtureList() : nullptr; fixture; fixture = fixture->GetNext())
        if (fixture->TestPoint(worldPoint)) return true;
    return false;
}

void PhysicBody::limitSpeeds(float linear, float angular) {
    b2Vec2 velocity = body_->GetLinearVelocity();
    // Normalize() returns the old length and leaves a unit vector: (30, 40) under a limit of 25
    // has length 50, becomes (0.6, 0.8) and then (15, 20).
    if (velocity.Normalize() >= linear) body_->SetLinearVelocity(linear * velocity);
    body_->SetAngularVelocity(std::clamp(body_->GetAngularVelocity(), -angular, angular));
}

bool PhysicBody::comesToRest(float dt, float squaredSpeed) {
    if (body_->GetLinearVelocity().LengthSquared() > squaredSpeed) return false;
    // Tested before this tick is added: with a dt of 0.25, the third slow call is the first to
    // answer true. Slow ticks need not follow one another, as a fast one neither adds to the time
    // nor clears it.
    if (slowTime_ >= kRestSeconds) return true;
    slowTime_ += dt;
    return false;
}

void PhysicBody::dropThroughBodies() {
    setIsCollidedWithBodies(false);
    // A sleeping body isn't simulated and would hang where it is, even with nothing left to hold
    // it.
    body_->SetAwake(true);
}
