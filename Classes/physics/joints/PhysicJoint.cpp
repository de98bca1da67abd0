/*
 * Makes and destroys the one Box2D joint that a PhysicJoint stands for. The world owns that joint
 * and joint_ only points to it, so removeJoint, which the destructor calls too, must run while the
 * world still exists. Hinges and welds are both made through createJoint, and the hinge-only calls
 * do nothing for a weld or after removal.
 */
#include "physics/joints/PhysicJoint.h"

#include <box2d/b2_body.h>
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_weld_joint.h>
#include <box2d/b2_world.h>

#include "core/Geometry.h"

namespace {

constexpr float kHingeFriction = 30;

/// `SetMaxMotorTorque` wakes both bodies. The friction changes a little at every step, so they would never sleep.
struct QuietHinge : b2RevoluteJoint {
    static void setMaxMotorTorque(b2RevoluteJoint& hinge, float torque) {
        hinge.*& QuietHinge::m_maxMotorTorque = torque;
    }
};

}  // namespace

void PhysicJoint::createJoint(b2JointDef& definition) {
    // Joint::of casts this value back to PhysicJoint* before going on to Joint, so exactly that
    // pointer type must be stored.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    joint_ = world_->CreateJoint(&definition);
}

void PhysicJoint::createRevoluteJointWithParams(b2Vec2 anchor, b2Body* bodyA, b2Body* bodyB,
                                                std::optional<float> limit) {
    b2RevoluteJointDef definition;
    definition.Initialize(bodyA, bodyB, anchor);
    // The motor speed stays 0, so the motor only brakes the hinge, with at most the torque given
    // here.
    definition.enableMotor = true;
    definition.maxMotorTorque = 1;
    if (limit) {
        const float angle = bodyB->GetAngle() - bodyA->GetAngle();
        // Initialize stored the present angle as the reference; zero makes the limits count B's
        // angle minus A's. With A at 10 degrees, B at 40 and a limit of 15, the range is 15 to 45.
        definition.referenceAngle = 0;
        definition.enableLimit = true;
        definition.lowerAngle = angle - engine::toRadians(*limit);
        definition.upperAngle = angle + engine::toRadians(*limit);
    }
    createJoint(definition);
}

void PhysicJoint::createWeldJointWithParams(b2Vec2 anchor, b2Body* bodyA, b2Body* bodyB) {
    b2WeldJointDef definition;
    definition.Initialize(bodyA, bodyB, anchor);
    createJoint(definition);
}

void PhysicJoint::updatePhysicJoint(float dt) {
    if (!isHinge()) return;
    QuietHinge::setMaxMotorTorque(*static_cast<b2RevoluteJoint*>(joint_),
                                  kHingeFriction * joint_->GetReactionForce(dt).Length());
}

void PhysicJoint::makeFrozen() {
    if (!isHinge()) return;
    auto* hinge = static_cast<b2RevoluteJoint*>(joint_);
    hinge->SetLimits(hinge->GetJointAngle(), hinge->GetJointAngle());
    hinge->EnableLimit(true);
}

void PhysicJoint::removeJoint() {
    if (joint_) world_->DestroyJoint(joint_);
    joint_ = nullptr;
}
