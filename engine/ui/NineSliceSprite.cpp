#include "ui/NineSliceSprite.h"

#include <algorithm>

#include "render/FrameCache.h"
#include "render/Quads.h"
#include "render/Renderer.h"

namespace engine {
namespace {

/// The four edges of the three slices along one axis.
using Cuts = std::array<float, 4>;

/// The two ends shrink together when they don't fit.
Cuts cut(float length, float first, float last) {
    const float fit = first + last > length ? length / (first + last) : 1;
    return {0, first * fit, length - last * fit, length};
}

/// Cuts `length` with ends as long as those of the picture.
Cuts stretch(const Cuts& picture, float length) {
    return cut(std::max(length, 0.0f), picture[1], picture[3] - picture[2]);
}

Rect cell(const Cuts& columns, const Cuts& rows, std::size_t column, std::size_t row) {
    return {{columns[column], rows[row]}, {columns[column + 1] - columns[column], rows[row + 1] - rows[row]}};
}

}  // namespace

NineSliceSprite::NineSliceSprite(SpriteFrame* frame) {
    setAnchorPoint(kCenterAnchor);
    setFrame(frame);
}

NineSliceSprite::NineSliceSprite(std::string_view frameName) : NineSliceSprite(frameCache::get(frameName)) {}

void NineSliceSprite::setFrame(SpriteFrame* frame) {
    const bool sameSize = frame && frame->getSize() == getOriginalSize();
    frame_ = frame;
    const Size third = getOriginalSize() / 3;
    if (!sameSize) insets_ = {third.width, third.height, third.width, third.height};
    if (getContentSize() == Size{}) setContentSize(getOriginalSize());
}

Size NineSliceSprite::getOriginalSize() const {
    return frame_ ? frame_->getSize() : Size{};
}

void NineSliceSprite::draw(Renderer& renderer, const Affine& nodeToWorld) {
    const Color4 tint = getDisplayedTint();
    if (!frame_ || !frame_->getTexture() || tint.a == 0) return;

    // Rows count from the top, as the texture's do.
    const Size size = getContentSize();
    const Cuts sourceColumns = cut(frame_->getSize().width, insets_.left, insets_.right);
    const Cuts sourceRows = cut(frame_->getSize().height, insets_.top, insets_.bottom);
    const Cuts columns = stretch(sourceColumns, size.width);
    const Cuts rows = stretch(sourceRows, size.height);

    std::array<Quad, 9> quads;
    for (std::size_t i = 0; i < quads.size(); ++i) {
        const std::size_t column = i % 3, row = i / 3;
        Rect source = cell(sourceColumns, sourceRows, column, row);
        source.origin += frame_->getRect().origin;
        quads[i] = makeQuad({}, source, frame_->getTexture()->getSize(), tint);
        // Neighbours take their corners from the same numbers, so that rounding leaves no seam between them.
        auto& [bottomLeft, bottomRight, topRight, topLeft] = quads[i];
        bottomLeft.x = topLeft.x = columns[column];
        bottomRight.x = topRight.x = columns[column + 1];
        topLeft.y = topRight.y = size.height - rows[row];
        bottomLeft.y = bottomRight.y = size.height - rows[row + 1];
    }
    renderer.drawQuads(quads, frame_->getTexture(), kBlendNormal, nodeToWorld);
}

}  // namespace engine
