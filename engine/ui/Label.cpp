/*
 * Keeps a layout in step with the text, font, alignment and dimensions, and draws it glyph by
 * glyph. The setters store their value and call `arrange`, so `draw` only reads the result.
 */
#include "ui/Label.h"

#include <cmath>

#include "render/Quads.h"
#include "render/Renderer.h"
#include "render/Texture.h"
#include "ui/Font.h"

namespace engine {
namespace {

/// Unscaled text is sharp only when its pixels fall on the screen's.
Affine snappedToPixels(const Affine& transform) {
    constexpr float kTolerance = 1e-3f;
    const float distortion =
        std::abs(transform.a - 1) + std::abs(transform.b) + std::abs(transform.c) + std::abs(transform.d - 1);
    return distortion < kTolerance ? Affine{1, 0, 0, 1, std::round(transform.tx), std::round(transform.ty)} : transform;
}

}  // namespace

Label::Label(std::string_view text) : text_(text) {
    setAnchorPoint(kCenterAnchor);
}

void Label::setString(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    arrange();
}

void Label::setAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    arrange();
}

void Label::setDimensions(Size dimensions) {
    dimensions_ = dimensions;
    arrange();
}

void Label::setFont(Font* font) {
    font_ = font;
    arrange();
}

// Letters exist only when there is a font, which is why `draw` uses `font_` without a check.
void Label::arrange() {
    layout_ = font_ ? TextLayout::arrange(text_, *font_, dimensions_, alignment_) : TextLayout{};
    setContentSize(layout_.size);
}

void Label::draw(Renderer& renderer, const Affine& nodeToWorld) {
    const Color4 tint = getDisplayedTint();
    if (tint.a == 0) return;
    const Affine transform = snappedToPixels(nodeToWorld);
    for (const auto& [character, pen] : layout_.letters) {
        // The pen is split into a whole pixel and a fraction: 12.75 places the glyph from pixel 12
        // and asks for the picture made for 0.75.
        const float pixel = std::floor(pen.x);
        const Glyph& glyph = font_->glyph(character, pen.x - pixel);
        if (!glyph.texture) continue;
        const Size size = glyph.source.size;
        // The pen's y runs up and the glyph's offset down, so both offset and height are
        // subtracted: a pen at 40, an offset of 3 and a height of 10 put the bottom edge at 27.
        const Rect place{{pixel + glyph.offset.x, pen.y - glyph.offset.y - size.height}, size};
        const Quad quad = makeQuad(place, glyph.source, glyph.texture->getSize(), tint);
        renderer.drawQuads({&quad, 1}, glyph.texture, kBlendNormal, transform);
    }
}

}  // namespace engine
