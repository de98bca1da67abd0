#pragma once

#include "scene/RenderTexture.h"

class LensProtocol {
public:
    /// The point is in the world layer's space.
    virtual void showLensOfGameWorldLocation(engine::Vec2 point) = 0;
    virtual void hideLens() = 0;

protected:
    ~LensProtocol() = default;
};

/// An enlarged picture of the part of the screen that a finger hides.
class Lens : public engine::RenderTexture {
public:
    Lens(int width, int height);

    /// Some GPUs can't draw into a texture in mid-frame.
    static bool canTechnicallyCreateLens();

    void setLensScale(float scale) { lensScale_ = scale; }
    /// The lower left corner of what is captured; it is moved as far as it takes to stay on the screen.
    void setOrigin(engine::Vec2 requested);
    engine::Vec2 getOrigin() const { return origin_; }
    /// By how much the origin was moved.
    engine::Vec2 getOffsetForRightShow() const { return offset_; }
    bool getRightCornerFlag() const { return inRightCorner_; }
    void setRightCornerFlag(bool right) { inRightCorner_ = right; }

    /// `node`'s parent must lie on the screen as it is.
    void capture(engine::Node& node);

protected:
    void draw(engine::Renderer& renderer, const engine::Affine& nodeToWorld) override;

private:
    engine::Vec2 origin_;
    engine::Vec2 offset_;
    float lensScale_ = 1;
    bool inRightCorner_ = true;
};
