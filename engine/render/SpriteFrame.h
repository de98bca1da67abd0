#pragma once

#include "render/Texture.h"

namespace engine {

/// A rectangle of a texture, in pixels from its top left corner; never trimmed or rotated.
class SpriteFrame : public Ref {
public:
    SpriteFrame(Texture* texture, const Rect& rect) : texture_(texture), rect_(rect) {}

    Texture* getTexture() const { return texture_; }
    const Rect& getRect() const { return rect_; }
    Size getSize() const { return rect_.size; }

private:
    Retained<Texture> texture_;
    Rect rect_;
};

}  // namespace engine
