#pragma once

#include <box2d/b2_joint.h>

#include <optional>

class b2World;

/// The physics half of a joint. It must be removed before either of its bodies.
class PhysicJoint {
public:
    explicit PhysicJoint(b2World* world) : world_(world) {}
    PhysicJoint(const PhysicJoint&) = delete;
    PhysicJoint& operator=(const PhysicJoint&) = delete;

    /// Null once it is removed; everything below that reads the joint needs one.
    b2Joint* getJoint() const { return joint_; }
    bool isHinge() const { return joint_ && joint_->GetType() == e_revoluteJoint; }
    b2Body* getBodyA() const { return joint_->GetBodyA(); }
    b2Body* getBodyB() const { return joint_->GetBodyB(); }
    b2Vec2 getB2Vec2Position() const { return joint_->GetAnchorA(); }

    /// Locks a hinge where it stands.
    void makeFrozen();

protected:
    ~PhysicJoint() { removeJoint(); }

    /// The limit is degrees either way from how the bodies stand now.
    void createRevoluteJointWithParams(b2Vec2 anchor, b2Body* bodyA, b2Body* bodyB, std::optional<float> limit);
    void createWeldJointWithParams(b2Vec2 anchor, b2Body* bodyA, b2Body* bodyB);
    /// Gives a hinge a friction that grows with its load.
    void updatePhysicJoint(float dt);
    void removeJoint();

private:
    void createJoint(b2JointDef& definition);

    b2World* world_;
    b2Joint* joint_ = nullptr;
};
