#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "assetbuilder/art/Geometry.h"
#include "assetbuilder/core/Files.h"

namespace assets {

/// Premultiplied ARGB pixels that cairo can draw on; transparent at first.
class Image {
public:
    Image(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    cairo_t* canvas() const { return canvas_.get(); }
    std::uint32_t pixel(int x, int y) const { return pixels_[y * width_ + x]; }

    /// Copies `source` to (x, y) and repeats its edge pixels `border` times all round.
    void paste(const Image& source, int x, int y, int border);

    /// The smallest rectangle round all that is not transparent.
    PixelRect inkBounds() const;

    void savePng(const Path& file) const;
    /// Lossless without a quality.
    void saveWebp(const Path& file, std::optional<double> quality) const;

private:
    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> canvas_;
};

}  // namespace assets
