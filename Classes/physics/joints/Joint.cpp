/*
 * Builds a hinge or weld between two bodies from its name, and keeps its sprite on the joint. The
 * name is first brought up to date, then decides the kind of joint, the hinge limit and the
 * visibility. After that, update moves the pin with its bodies until remove takes joint and sprite
 * away.
 */
#include "physics/joints/Joint.h"

#include <box2d/b2_body.h>

#include "core/Text.h"
#include "shell/PlatformParams.h"

using engine::contains;

namespace {

constexpr std::pair<std::string_view, const char*> kRenamedJoints[] = {
    {"joint_revolute_pin-invisible", "joint_revolute_360-invis"},
    {"joint_revolute_pin", "joint_revolute_360-vis"},
    {"joint_revolute_pin0deg-invisible", "joint_revolute_00-invis"},
    {"joint_revolute_pin0deg", "joint_revolute_00-vis"},
    {"joint_revolute_pin20deg-invisible", "joint_revolute_20-invis"},
    {"joint_revolute_pin20deg", "joint_revolute_20-vis"},
    {"joint_weld_welding", "joint_weld_welding-vis"},
};

std::string jointNamingMigrationSupport(const std::string& name) {
    for (const auto& [old, current] : kRenamedJoints)
        if (name == old) return current;
    return name;
}

// In degrees, read from the current names: joint_revolute_pin20deg becomes joint_revolute_20-vis
// and so gives 20. Before the renaming, the old name would give nothing.
std::optional<float> hingeLimitOf(std::string_view name) {
    if (contains(name, "_00")) return 0;
    if (contains(name, "_20")) return 20;
    return std::nullopt;
}

}  // namespace

Joint* Joint::createWithParameters(const std::string& givenName, b2Vec2 anchor, b2Body* bodyA, b2Body* bodyB,
                                   b2World* world, SpriteBatchNodeEXT* batch) {
    const std::string name = jointNamingMigrationSupport(givenName);
    auto* joint = engine::make<Joint>(world, batch);
    // The bodies are compared first, so no sprite is made for a joint from a body to itself.
    if (bodyA == bodyB || !joint->createSpriteWithParameters(name, PlatformParams::PHYSIC_SKINS_Scale(), false, false))
        return nullptr;

    if (contains(name, "revolute"))
        joint->createRevoluteJointWithParams(anchor, bodyA, bodyB, hingeLimitOf(name));
    else if (contains(name, "weld"))
        joint->createWeldJointWithParams(anchor, bodyA, bodyB);
    joint->getSprite()->setVisible(!contains(name, "-invis"));
    // A name with neither word leaves no physics joint, so there is no anchor to place the pin at.
    if (joint->getJoint()) joint->placePin();
    return joint;
}

void Joint::update(float dt) {
    if (!getJoint() || !(getBodyA()->IsAwake() || getBodyB()->IsAwake())) return;
    updatePhysicJoint(dt);
    placePin();
}

void Joint::placePin() {
    // Box2D turns counter-clockwise in radians, the sprite clockwise in degrees, hence the minus.
    // The pin turns with body A.
    placeSprites(getScreenPosition(), -engine::toDegrees(getBodyA()->GetAngle()));
}

void Joint::remove() {
    destroyed_ = true;
    removeJoint();
    removeSprite();
}

void Joint::bringJointToFront() {
    bringSpritesToFront();
}

engine::Vec2 Joint::getScreenPosition() const {
    return PlatformParams::convertToScreen(getB2Vec2Position());
}

bool Joint::containtsB2Vec2(b2Vec2 worldPoint) const {
    if (!getSprite()) return false;
    const engine::Size size = getSprite()->getContentSize() * PlatformParams::PHYSIC_SKINS_Scale();
    // The rectangle is centred on the sprite and stays upright, whatever the pin's rotation.
    return engine::Rect{getSprite()->getPosition() - size.center(), size}.contains(
        PlatformParams::convertToScreen(worldPoint));
}
