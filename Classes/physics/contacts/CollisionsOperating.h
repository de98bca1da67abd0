#pragma once

struct ContactResult;

/// An object that collisions can damage.
class CollisionsOperating {
public:
    /// Called outside the physics step. False leaves the result for a later tick.
    virtual bool operateCollision(const ContactResult& result) = 0;
    /// Whether a hit of this impulse is worth reporting at all.
    virtual bool isExceedesDestroyOrHitSoundImpulsesLimit(float impulse) const = 0;
    virtual bool isExceedesDestroyLimit(float impulse) const = 0;

    bool getAnalyzeCollisionForIt() const { return analyzeCollision_; }
    void setAnalyzeCollisionForIt(bool analyze) { analyzeCollision_ = analyze; }

protected:
    ~CollisionsOperating() = default;

private:
    bool analyzeCollision_ = true;
};
