#pragma once

#include <box2d/b2_collision.h>

#include <string>
#include <vector>

#include "core/Geometry.h"
#include "core/Ref.h"

class Body;
class Joint;
class SpriteBatchNodeEXT;
class b2Body;
class b2World;

namespace engine {
class Renderer;
}

enum class eLevelObjectType { Beam = 1, Decor = 2, Interactive = 3, Static = 4, Joint = 5 };

/// One body or joint of a level that is being edited. It must go before its world. Once it is removed, it does nothing
/// and reads as zero.
class LevelObject : public engine::Ref {
public:
    LevelObject(Body* body, eLevelObjectType type, bool flipped);
    explicit LevelObject(Joint* joint);
    ~LevelObject() override;

    /// Null when there is no such object.
    static LevelObject* createBodyObjectWithParameters(const std::string& name, b2World* world,
                                                       SpriteBatchNodeEXT* batch, eLevelObjectType type, bool flipped);
    /// Null unless both objects are bodies.
    static LevelObject* createJointObjectsWithParameters(const std::string& name, b2World* world,
                                                         SpriteBatchNodeEXT* batch, const LevelObject* objectA,
                                                         const LevelObject* objectB, b2Vec2 position);
    /// Null for a body that no editor object wraps.
    static LevelObject* of(b2Body* body);

    eLevelObjectType getLevelObjectType() const { return type_; }
    bool getSelected() const { return selected_; }
    bool getFlipped() const { return flipped_; }
    bool isInRotationMode() const { return rotationMode_; }
    /// A joint also goes when one of its bodies is removed or flipped.
    bool isRemoved() const;

    /// Only a selected body can be moved by the physics.
    void select();
    void unselect();
    void setPhysicsEnabled(bool enabled);
    void enableRotationMode(bool enabled) { rotationMode_ = enabled; }

    void setPhysicPosition(b2Vec2 position);
    /// Clockwise.
    void setAngle(float degrees);
    void setID(unsigned id);
    void setCollisionFlag(bool collides);
    /// Beams and joints have no mirror image.
    void makeFlip();
    void remove();

    b2Vec2 getPhysicPosition() const;
    /// In the points of the world layer.
    engine::Vec2 getPosition() const;
    float getAngle() const;
    const std::string& getName() const;
    unsigned getID() const;
    unsigned getID_objectA() const;
    unsigned getID_objectB() const;
    bool getCollisionFlag() const { return collides_; }
    b2AABB boundingBox() const;
    bool containsB2Vec2(b2Vec2 point) const;
    std::vector<LevelObject*> getJoints() const;

    void update(float dt);
    /// Highlights the object while it is selected.
    void draw(engine::Renderer& renderer, const engine::Affine& layerToWorld) const;

private:
    /// Null for a joint and for a removed body.
    b2Body* physics() const;
    bool isLiveJoint() const;

    engine::Retained<Body> body_;
    engine::Retained<Joint> joint_;
    eLevelObjectType type_;
    bool selected_ = false;
    bool rotationMode_ = false;
    bool flipped_ = false;
    bool collides_ = true;
};
