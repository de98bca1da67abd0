#pragma once

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>

#include <string>

#include "core/Geometry.h"
#include "physics/bodies/Materials.h"

/// The physics half of a game object: one Box2D body of one material. It must be removed before its world goes.
class PhysicBody {
public:
    /// Game objects collide with each other and with the ground; what is on its way out, only with the ground.
    static constexpr uint16 kSolidCategory = 2;
    static constexpr uint16 kGhostCategory = 4;

    explicit PhysicBody(b2World* world) : world_(world) {}
    PhysicBody(const PhysicBody&) = delete;
    PhysicBody& operator=(const PhysicBody&) = delete;

    /// Null once it is removed; everything below that reads the body needs one.
    b2Body* getBody() const { return body_; }
    /// Bodies are made inactive.
    void setActiveBody(bool active);
    void setIsCollidedWithBodies(bool collides);

    eMaterialTypes getMaterialType() const { return material_; }
    const sMaterialParameters& getMaterialParameters() const { return materialParametersOf(material_); }

    b2Vec2 getB2Vec2Position() const { return body_->GetPosition(); }
    engine::Vec2 getScreenPosition() const;
    float getRadiansAngle() const { return body_->GetAngle(); }
    /// Clockwise, as sprites turn.
    float getDegressAngle() const { return -engine::toDegrees(getRadiansAngle()); }
    void setB2Vec2Position(b2Vec2 position) { body_->SetTransform(position, getRadiansAngle()); }
    void setDegreesAngle(float degrees) { body_->SetTransform(getB2Vec2Position(), -engine::toRadians(degrees)); }
    /// Keeps the angle.
    void setScreenPosition(engine::Vec2 screenPoint);

    float getBodyArea() const;
    b2AABB getBoundingBox() const;
    bool containtsB2Vec2(b2Vec2 worldPoint) const;
    /// Slows the body down to these speeds, where it is faster.
    void limitSpeeds(float linear, float angular);

protected:
    ~PhysicBody() { removeBody(); }

    void setMaterialType(eMaterialTypes material) { material_ = material; }
    /// Only the first fixture takes the new material.
    void changeBodyMaterialTo(eMaterialTypes material);

    /// With the fixtures of the object's shape. Logs and answers false when there is no such shape.
    bool createBodyWithParameters(const std::string& name, b2BodyType type, bool flipX);
    /// With one fixture.
    void createBodyWithShape(const b2Shape& shape);
    void removeBody();

    /// Counts the time spent at no more than this squared speed, and answers whether the body has now come to rest.
    bool comesToRest(float dt, float squaredSpeed);
    /// Lets the body sink through everything onto the ground.
    void dropThroughBodies();

private:
    void createEmptyBody(b2BodyType type);
    b2Filter collisionFilter() const;

    b2World* world_;
    b2Body* body_ = nullptr;
    eMaterialTypes material_ = eMaterialTypes::Unknown;
    float slowTime_ = 0;
    bool collidesWithBodies_ = true;
};
