#pragma once

#include <vector>

#include "render/Texture.h"
#include "ui/Font.h"

namespace engine {

/// The pages that all rasterised glyphs share, so that labels of any size are drawn together. They fill row by row.
class GlyphAtlas {
public:
    static GlyphAtlas& instance();

    /// A blank for a picture that is empty or larger than a page.
    Glyph add(const Image& picture, Vec2 offset);

private:
    void startRow();

    std::vector<Retained<Texture>> pages_;
    int x_ = 0;
    int y_ = 0;
    int rowHeight_ = 0;
};

}  // namespace engine
