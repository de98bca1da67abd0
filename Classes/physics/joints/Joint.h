#pragma once

#include "physics/bodies/GraphicBody.h"
#include "physics/joints/PhysicJoint.h"

/// A hinge or a weld between two bodies, shown as a pin. Its name says which, and whether the pin can be seen.
class Joint : public PhysicJoint, public GraphicBody, public engine::Ref {
public:
    Joint(b2World* world, SpriteBatchNodeEXT* batch) : PhysicJoint(world), GraphicBody(batch) {}

    /// Null between a body and itself, and for a name that has no pin.
    static Joint* createWithParameters(const std::string& name, b2Vec2 anchor, b2Body* bodyA, b2Body* bodyB,
                                       b2World* world, SpriteBatchNodeEXT* batch);
    static Joint* of(b2Joint* joint) {
        return static_cast<Joint*>(reinterpret_cast<PhysicJoint*>(joint->GetUserData().pointer));
    }

    void update(float dt);
    void remove();
    /// Draws the pin above everything in its batch.
    void bringJointToFront();
    bool getIsDestroyed() const { return destroyed_; }
    engine::Vec2 getScreenPosition() const;
    /// For an editor: whether the point lies on the pin.
    bool containtsB2Vec2(b2Vec2 worldPoint) const;

private:
    void placePin();

    bool destroyed_ = false;
};
