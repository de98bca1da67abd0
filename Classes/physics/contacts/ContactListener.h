#pragma once

#include <box2d/b2_math.h>
#include <box2d/b2_world_callbacks.h>

struct ContactResult;

class ContactListenerProtocol {
public:
    /// Called inside the physics step, where no body may be changed.
    virtual void addContactResult(const ContactResult& result) = 0;

protected:
    ~ContactListenerProtocol() = default;
};

/// Turns each new contact into an impact for the objects that it may damage; a thin object feels more of it.
class ContactListener : public b2ContactListener {
public:
    explicit ContactListener(ContactListenerProtocol* delegate) : delegate_(delegate) {}

    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

private:
    /// How thick the body is from a world point along a unit direction.
    static float computeDestroyPenetrationForBody(const b2Body& body, b2Vec2 point, b2Vec2 direction);

    ContactListenerProtocol* delegate_;
};
