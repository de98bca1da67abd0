#pragma once

#include <vector>

#include "physics/bodies/GraphicBody.h"
#include "physics/bodies/PhysicBody.h"

class Joint;

/// Hears of the score that a destroyed object is worth.
class DestroyListener {
public:
    virtual void gameObjectIsDestroyed(int score, engine::Vec2 screenPosition) = 0;

protected:
    ~DestroyListener() = default;
};

/// An object of the physics world, with a picture that follows it.
class Body : public PhysicBody, public GraphicBody, public engine::Ref {
public:
    Body(b2World* world, SpriteBatchNodeEXT* batch) : PhysicBody(world), GraphicBody(batch) {}
    ~Body() override;

    /// Inactive; null, with a log line, when the object has no picture or no shape.
    static Body* createWithParameters(const std::string& name, b2BodyType type, b2World* world,
                                      SpriteBatchNodeEXT* batch, bool withBorder, bool flipX);
    /// Null for the ground.
    static Body* of(b2Body* body) {
        return static_cast<Body*>(reinterpret_cast<PhysicBody*>(body->GetUserData().pointer));
    }

    /// Every tick.
    virtual void update(float dt);
    /// Moves the picture to the body, also while that sleeps.
    virtual void synchronize();
    virtual void removeBodyAndSprite();

    unsigned getObjectID() const { return objectId_; }
    void setObjectID(unsigned id) { objectId_ = id; }
    bool getIsDestroyed() const { return destroyed_; }
    bool getIsBurning() const { return burning_; }
    void setDestroyListener(DestroyListener* listener) { destroyListener_ = listener; }
    void setScoresForDestroyingIt(int score) { score_ = score; }

    std::vector<Joint*> getJointsArray() const;
    /// Locks every hinge on it.
    void freezeAllAssignedJoints();
    /// Draws its pins above everything in their batch.
    void bringJointsToFrontIfTheyAre();
    /// Draws the first body of each hinge above its second, all along a chain.
    void reorderSpriteWithJointConnections(bool bringSelf);

    // For an editor.

    /// Builds the body and its picture again, mirrored or not. Its joints go.
    void makeFlip(bool flipX);
    void drawHighlighted(engine::Renderer& renderer, const engine::Affine& layerToWorld, bool selected) const;

protected:
    bool initWithBodyParameters(const std::string& name, b2BodyType type, bool withBorder, bool flipX);
    void removeAssignedJoints();
    void reportDestruction() const;
    void playSoundWithType(ePhysicSoundTypes type) const;

    bool destroyed_ = false;
    bool burning_ = false;

private:
    void reorderAlongHinges(bool bringSelf, std::vector<const Body*>& visited);

    DestroyListener* destroyListener_ = nullptr;
    unsigned objectId_ = 0;
    int score_ = 0;
};
