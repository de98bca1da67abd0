#include "ui/GlyphAtlas.h"

#include <algorithm>

#include "render/Quads.h"

namespace engine {
namespace {

constexpr int kPageSide = 1024;
/// Clear pixels round each glyph: the inner ring is drawn with it, to soften its edge when it is scaled.
constexpr int kMargin = 2;

}  // namespace

GlyphAtlas& GlyphAtlas::instance() {
    static auto* atlas = new GlyphAtlas;
    return *atlas;
}

Glyph GlyphAtlas::add(const Image& picture, Vec2 offset) {
    const int width = picture.width + 2 * kMargin;
    const int height = picture.height + 2 * kMargin;
    if (picture.pixels.empty() || std::max(width, height) > kPageSide) return {};

    if (x_ + width > kPageSide) startRow();
    if (pages_.empty() || y_ + height > kPageSide) {
        pages_.emplace_back(make<Texture>(Image(kPageSide, kPageSide)));
        x_ = y_ = rowHeight_ = 0;
    }
    pages_.back()->paste(picture, x_ + kMargin, y_ + kMargin);
    const Glyph glyph{pages_.back(), pixelRect(x_ + 1, y_ + 1, width - 2, height - 2), offset - Vec2{1, 1}};
    x_ += width;
    rowHeight_ = std::max(rowHeight_, height);
    return glyph;
}

void GlyphAtlas::startRow() {
    x_ = 0;
    y_ += std::exchange(rowHeight_, 0);
}

}  // namespace engine
