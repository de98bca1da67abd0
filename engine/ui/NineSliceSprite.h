#pragma once

#include "render/SpriteFrame.h"
#include "scene/Node.h"

namespace engine {

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

/// A picture that fills its content size by stretching its middle and keeping its corners. Anchored at its centre.
class NineSliceSprite : public Node {
public:
    /// The insets start as thirds of the frame.
    explicit NineSliceSprite(SpriteFrame* frame = nullptr);
    explicit NineSliceSprite(std::string_view frameName);

    /// A frame of another size resets the insets. A sprite that has no size yet takes the frame's.
    void setFrame(SpriteFrame* frame);
    /// The size of the frame.
    Size getOriginalSize() const;
    const Insets& getInsets() const { return insets_; }
    void setInsets(const Insets& insets) { insets_ = insets; }

protected:
    void draw(Renderer& renderer, const Affine& nodeToWorld) override;

private:
    Retained<SpriteFrame> frame_;
    Insets insets_;
};

}  // namespace engine
