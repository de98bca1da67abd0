#pragma once

#include <box2d/b2_math.h>

class CollisionsOperating;

/// One collision, as one of its two objects feels it.
struct ContactResult {
    CollisionsOperating* body = nullptr;
    /// In the body's own coordinates.
    b2Vec2 point{0, 0};
    float deltaImpulse = 0;
    /// The contact's normal in the world; the same for both objects.
    b2Vec2 destroyVelocityVec{0, 0};

    void copyDataFrom(const ContactResult& other) {
        body = other.body;
        point = other.point;
        deltaImpulse = other.deltaImpulse;
        destroyVelocityVec = other.destroyVelocityVec;
    }
};
