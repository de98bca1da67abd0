#pragma once

#include <box2d/b2_joint.h>

#include <span>
#include <string>

class Joint;
class PolygonBody;
struct sBombParameters;
struct sPolygonBodyBrokeDef;

/// A joint of a broken beam, to be made again on the piece that holds its anchor.
struct sJointCreate {
    std::string name;
    /// The broken beam's own side is null.
    b2Body* bodyA = nullptr;
    b2Body* bodyB = nullptr;
    b2Vec2 anchor{0, 0};
    b2JointType type = e_revoluteJoint;
};

/// Puts the pieces of a broken beam into the world.
class FragmentCreatingProtocol {
public:
    /// With a `bomb`, the piece is pushed by it.
    virtual void createFragmentFromPolygonBodyDef(const PolygonBody* parent, const sPolygonBodyBrokeDef& def,
                                                  const sBombParameters* bomb,
                                                  std::span<const sJointCreate> joints) = 0;
    /// The joints of a beam that is about to go; they stay known, flagged as removed.
    virtual void removeAssignedJointsFromDestroingBody(std::span<Joint* const> joints) = 0;

protected:
    ~FragmentCreatingProtocol() = default;
};
