#pragma once

#include <box2d/b2_math.h>
#include <box2d/b2_world_callbacks.h>

#include <vector>

class Beam;
class ScriptBody;

/// A beam, with the point in its own coordinates at which a ray met it, or else a script object.
struct SliceWaveDestroyObject {
    static SliceWaveDestroyObject createWithBeam(Beam* beam, b2Vec2 localPoint, b2Vec2 normal) {
        return {.beam = beam, .point = localPoint, .normal = normal};
    }

    Beam* beam = nullptr;
    ScriptBody* scriptBody = nullptr;
    b2Vec2 point{0, 0};
    /// Of the surface that the ray met, in the world.
    b2Vec2 normal{0, 0};
};

/// Collects what lies on a bomb's line of cut; nothing may be broken while Box2D is still looking.
class SliceWaveRayCast : public b2RayCastCallback {
public:
    explicit SliceWaveRayCast(bool stopsOnMetal) : stopsOnMetal_(stopsOnMetal) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override;
    const std::vector<SliceWaveDestroyObject>& getDestroyArray() const { return hits_; }

private:
    std::vector<SliceWaveDestroyObject> hits_;
    bool stopsOnMetal_;
};
