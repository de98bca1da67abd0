/*
 * Wraps a physics body or a joint so that an editor can select, move, flip and remove either
 * through one type. Each object enters itself in a shared map on construction and leaves it on
 * destruction, which lets a Box2D body or a joint be led back to its wrapper. An object holds
 * either body_ or joint_, and keeps it after removal; physics() and isLiveJoint() tell whether the
 * Box2D part still exists, and most methods ask them first. Bodies rest as static ones and become
 * dynamic while selected.
 */
#include "gameplay/editor/LevelObject.h"

#include <map>

#include "physics/bodies/Body.h"
#include "physics/joints/Joint.h"
#include "shell/PlatformParams.h"

namespace {

constexpr engine::Color3 kStaticStoneColor{223, 102, 196};

/// Box2D's user data leads to the `Body` or `Joint`, and this from there to its editor object.
std::map<const engine::Ref*, LevelObject*>& wrappers() {
    // Allocated once and never freed, so that an object destroyed during program exit can still
    // erase its entry.
    static auto* const all = new std::map<const engine::Ref*, LevelObject*>;
    return *all;
}

LevelObject* wrapperOf(const engine::Ref* wrapped) {
    const auto found = wrappers().find(wrapped);
    return found == wrappers().end() ? nullptr : found->second;
}

}  // namespace

LevelObject::LevelObject(Body* body, eLevelObjectType type, bool flipped)
    : body_(body), type_(type), flipped_(flipped) {
    // One wrapper per body: a second would take over the entry, and the death of either would then
    // erase it.
    wrappers()[body] = this;
}

LevelObject::LevelObject(Joint* joint) : joint_(joint), type_(eLevelObjectType::Joint) {
    wrappers()[joint] = this;
}

LevelObject::~LevelObject() {
    // One of the two pointers is null, and since the factories never wrap null, erasing it finds
    // nothing.
    wrappers().erase(body_.get());
    wrappers().erase(joint_.get());
}

LevelObject* LevelObject::createBodyObjectWithParameters(const std::string& name, b2World* world,
                                                         SpriteBatchNodeEXT* batch, eLevelObjectType type,
                                                         bool flipped) {
    const bool isStatic = type == eLevelObjectType::Static;
    Body* body = Body::createWithParameters(name, isStatic ? b2_staticBody : b2_dynamicBody, world, batch,
                                            type == eLevelObjectType::Beam, flipped);
    if (!body) return nullptr;
    body->setActiveBody(true);
    if (isStatic && name.starts_with("stone")) body->getSprite()->setColor(kStaticStoneColor);

    auto* object = engine::make<LevelObject>(body, type, flipped);
    // Whatever type the body was created with, it starts out held still, as a static body with
    // fixed rotation.
    object->unselect();
    return object;
}

LevelObject* LevelObject::createJointObjectsWithParameters(const std::string& name, b2World* world,
                                                           SpriteBatchNodeEXT* batch, const LevelObject* objectA,
                                                           const LevelObject* objectB, b2Vec2 position) {
    // Objects that are joints, or whose body was removed, have no physics body to attach to.
    if (!objectA || !objectB || !objectA->physics() || !objectB->physics()) return nullptr;
    Joint* joint = Joint::createWithParameters(name, position, objectA->physics(), objectB->physics(), world, batch);
    return joint ? engine::make<LevelObject>(joint) : nullptr;
}

LevelObject* LevelObject::of(b2Body* body) {
    return wrapperOf(Body::of(body));
}

b2Body* LevelObject::physics() const {
    return body_ ? body_->getBody() : nullptr;
}

bool LevelObject::isLiveJoint() const {
    return joint_ && joint_->getJoint();
}

bool LevelObject::isRemoved() const {
    return !physics() && !isLiveJoint();
}

void LevelObject::select() {
    selected_ = true;
    rotationMode_ = false;
    if (!physics()) return;
    // Only a body that hangs on a joint may turn when selected; a free one keeps the fixed
    // rotation that unselect() gave it, and so its angle while it is dragged.
    if (physics()->GetJointList()) physics()->SetFixedRotation(false);
    physics()->SetType(b2_dynamicBody);
}

void LevelObject::unselect() {
    selected_ = false;
    rotationMode_ = false;
    if (!physics()) return;
    physics()->SetFixedRotation(true);
    physics()->SetType(b2_staticBody);
}

void LevelObject::setPhysicsEnabled(bool enabled) {
    // Static objects are never released to the physics, so enabling it for them holds them still,
    // just as disabling does.
    if (!enabled || type_ == eLevelObjectType::Static) return unselect();
    select();
    // Unlike a plain selection, this lets bodies without joints turn as well.
    if (physics()) physics()->SetFixedRotation(false);
}

void LevelObject::setPhysicPosition(b2Vec2 position) {
    if (!physics()) return;
    body_->setB2Vec2Position(position);
    body_->synchronize();
}

void LevelObject::setAngle(float degrees) {
    if (!physics()) return;
    body_->setDegreesAngle(degrees);
    // Fixed again, since a selected body may have been free to turn and would drift from the angle
    // just given.
    physics()->SetFixedRotation(true);
    body_->synchronize();
}

void LevelObject::setID(unsigned id) {
    if (body_) body_->setObjectID(id);
}

void LevelObject::setCollisionFlag(bool collides) {
    if (!physics()) return;
    // Remembered here because a flip replaces the fixtures, and makeFlip() has to give the new
    // ones the same setting. A body made a sensor would otherwise lose that when mirrored.
    collides_ = collides;
    for (b2Fixture* fixture = physics()->GetFixtureList(); fixture; fixture = fixture->GetNext())
        fixture->SetSensor(!collides);
}

void LevelObject::makeFlip() {
    if (!physics() || type_ == eLevelObjectType::Beam) return;
    flipped_ = !flipped_;
    body_->makeFlip(flipped_);
    setCollisionFlag(collides_);  // the fixtures are new
}

void LevelObject::remove() {
    // With no joint there is always a body, so the other branch needs no check; update(), draw()
    // and getName() rely on the same rule.
    if (joint_)
        joint_->remove();
    else
        body_->removeBodyAndSprite();
}

b2Vec2 LevelObject::getPhysicPosition() const {
    if (isLiveJoint()) return joint_->getB2Vec2Position();
    return physics() ? body_->getB2Vec2Position() : b2Vec2{0, 0};
}

engine::Vec2 LevelObject::getPosition() const {
    return PlatformParams::convertToScreen(getPhysicPosition());
}

float LevelObject::getAngle() const {
    return physics() ? body_->getDegressAngle() : 0;
}

const std::string& LevelObject::getName() const {
    return joint_ ? joint_->getSpriteFrameName() : body_->getSpriteFrameName();
}

unsigned LevelObject::getID() const {
    return body_ ? body_->getObjectID() : 0;
}

unsigned LevelObject::getID_objectA() const {
    // The bodies are reached through the Box2D joint, which is gone once the joint has been
    // removed; 0 then stands for no object.
    return isLiveJoint() ? Body::of(joint_->getBodyA())->getObjectID() : 0;
}

unsigned LevelObject::getID_objectB() const {
    return isLiveJoint() ? Body::of(joint_->getBodyB())->getObjectID() : 0;
}

b2AABB LevelObject::boundingBox() const {
    return body_ ? body_->getBoundingBox() : b2AABB{{0, 0}, {0, 0}};
}

bool LevelObject::containsB2Vec2(b2Vec2 point) const {
    return joint_ ? joint_->containtsB2Vec2(point) : body_->containtsB2Vec2(point);
}

std::vector<LevelObject*> LevelObject::getJoints() const {
    std::vector<LevelObject*> objects;
    if (!body_) return objects;
    for (const Joint* joint : body_->getJointsArray())
        if (LevelObject* object = wrapperOf(joint)) objects.push_back(object);
    return objects;
}

void LevelObject::update(float dt) {
    if (joint_)
        joint_->update(dt);
    else
        body_->update(dt);
}

void LevelObject::draw(engine::Renderer& renderer, const engine::Affine& layerToWorld) const {
    if (!selected_) return;
    if (joint_)
        joint_->drawOutline(renderer, layerToWorld, false);
    else
        body_->drawHighlighted(renderer, layerToWorld, rotationMode_);
}
