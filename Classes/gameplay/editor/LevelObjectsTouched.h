#pragma once

#include <box2d/b2_world.h>

#include <vector>

class LevelObject;

/// Finds the editor objects in a box of the world.
class LevelObjectsTouched : private b2QueryCallback {
public:
    static LevelObjectsTouched* sharedInstance();

    /// Each once, however many fixtures it has.
    std::vector<LevelObject*> findObjectsInWorldBoundingBox(const b2World* world, const b2AABB& box);

private:
    bool ReportFixture(b2Fixture* fixture) override;

    std::vector<LevelObject*> found_;
};
