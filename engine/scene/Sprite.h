#pragma once

#include "render/SpriteFrame.h"
#include "render/Vertex.h"
#include "scene/Node.h"

namespace engine {

/// A picture, anchored at its centre and as large as its frame.
class Sprite : public Node {
public:
    /// Without a frame it is empty and draws nothing.
    explicit Sprite(SpriteFrame* frame = nullptr);
    /// A missing frame is logged and gives an empty sprite.
    explicit Sprite(std::string_view frameName);

    SpriteFrame* getFrame() const { return frame_; }
    void setFrame(SpriteFrame* frame);
    Texture* getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }
    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }
    /// Inside a batch node, the batch's blend holds instead.
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }

protected:
    void draw(Renderer& renderer, const Affine& nodeToWorld) override;

private:
    Retained<SpriteFrame> frame_;
    BlendFunc blend_;
    bool opaque_ = false;
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
