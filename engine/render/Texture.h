#pragma once

#include <string>
#include <vector>

#include "core/Geometry.h"
#include "core/Ref.h"
#include "render/Image.h"

namespace engine {

/// A premultiplied picture on the GPU, uploaded when first drawn. It comes back by itself after the GL context was
/// lost.
class Texture : public Ref {
public:
    /// Given the `file` that it came from, the image is dropped once uploaded and read again when needed.
    explicit Texture(Image image, std::string file = {});
    ~Texture() override;

    /// In pixels, which are also points.
    Size getSize() const { return size_; }
    /// On by default.
    void setAntiAliased(bool on);
    /// Whether a rectangle hides all that is behind it, and is large enough for that to be worth knowing.
    bool isLargeAndOpaque(const Rect& rect) const;

    /// Replaces a part of a texture that has no file.
    void paste(const Image& patch, int x, int y);
    /// Copies the bound framebuffer, which draws into this texture, so that it outlasts the context.
    void keepDrawnPixels();
    /// Binds the up-to-date texture and answers its GL name.
    unsigned bind();

private:
    struct OpaqueRun {
        int y, begin, end;
    };

    void findOpaqueRuns();
    bool isUploaded() const;
    void upload();

    Size size_;
    Image image_;
    std::string file_;
    std::vector<OpaqueRun> opaqueRuns_;
    int staleTop_ = 0;  // the rows that were pasted into since the last upload
    int staleBottom_ = 0;
    unsigned name_ = 0;
    unsigned contextNumber_ = 0;
    bool antiAliased_ = true;
    bool filterStale_ = true;
};

}  // namespace engine
