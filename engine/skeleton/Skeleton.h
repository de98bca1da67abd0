#pragma once

#include "scene/Node.h"

namespace engine {

/// A jointed figure that plays keyed animations, every frame while it is on stage.
/// It has no content size: its position is that of the skeleton's origin.
class Skeleton : public Node {
public:
    /// Null when either file is missing or malformed. Files are read once and shared.
    static Skeleton* create(std::string_view skeletonFile, std::string_view atlasFile);

    /// Replaces whatever plays or waits. An unknown name is logged and changes nothing.
    void setAnimation(std::string_view name, bool loop);
    /// Plays when the last one asked for has run its length; at once when nothing plays.
    void addAnimation(std::string_view name, bool loop);
    void clearAnimation();
    /// How long the change from one animation to another is blended; no time by default.
    void setMix(std::string_view from, std::string_view to, float seconds);

    /// Empty when none plays. One that does not loop stays current, in its last pose.
    std::string_view getAnimationName() const;
    /// Seconds since the current animation started, not wrapped by looping.
    float getAnimationTime() const;
    float getAnimationDuration() const;

    void setAttachment(std::string_view slot, std::string_view attachment);
    void setFlipX(bool flip);
    /// Advances the animation and poses the bones.
    void update(float dt);
    /// Round the attachments of the current pose, in the parent's space.
    Rect boundingBox() const override;
};

}  // namespace engine
