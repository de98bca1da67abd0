/*
 * One static call runs a whole search on a temporary object, and private inheritance hides the
 * Box2D callback from callers.
 */
#pragma once

#include <box2d/b2_collision.h>
#include <box2d/b2_world_callbacks.h>

#include <vector>

class b2World;
class Beam;

/// Finds the beams near a finger.
class BombPlaceing : private b2QueryCallback {
public:
    static std::vector<Beam*> findBeamsInWorldBoundingBox(const b2World& world, const b2AABB& box);

private:
    bool ReportFixture(b2Fixture* fixture) override;

    std::vector<Beam*> beams_;
};
