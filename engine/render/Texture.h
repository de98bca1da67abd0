#pragma once

#include "core/Geometry.h"
#include "core/Ref.h"

namespace engine {

/// A premultiplied picture on the GPU. It comes back by itself after the GL context was lost.
class Texture : public Ref {
public:
    /// In pixels, which are also points.
    Size getSize() const { return size_; }
    /// On by default.
    void setAntiAliased(bool on);

private:
    Size size_;
};

}  // namespace engine
