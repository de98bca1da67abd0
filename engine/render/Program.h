#pragma once

#include "render/Vertex.h"

namespace engine {

/// The one shader program: a texture times the vertex colour. It ends with its GL context.
class Program {
public:
    /// Builds it in the current context and leaves it in use.
    void build();
    void setTransform(const Affine& toClipSpace) const;
    /// `first` is the address of an array of `Vertex`, or 0 for the start of the bound vertex buffer.
    static void setVertices(std::uintptr_t first);

private:
    int transformLocation_ = -1;
};

}  // namespace engine
