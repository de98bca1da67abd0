/*
 * Renders SVG markup through librsvg and finds the area that it paints. Both jobs wrap the markup
 * in a new root whose view box selects the part wanted. The ink is found in two steps: librsvg's
 * geometry gives a rough box, then a small trial picture of a wider area shows which pixels are
 * really painted.
 */
#include "assetbuilder/art/Drawing.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

#include "assetbuilder/core/Text.h"

namespace assets {

namespace {

/// The longer side, in pixels, of the picture in which ink is looked for.
constexpr double kProbeSize = 512;

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Takes over the error, so the message is copied before the error is freed.
void throwIfSet(GError* error, const Path& source) {
    if (!error) return;
    const std::string reason = error->message;
    g_error_free(error);
    throw SourceError(source, reason);
}

Handle open(const Drawing& drawing, const Box& box) {
    std::string text = R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink")"
                       R"( preserveAspectRatio="none" viewBox=")";
    for (const double value : {box.x, box.y, box.width, box.height}) text += formatNumber(value) + ' ';
    // Turns the space after the last number into the closing quote, as in viewBox="0 0 1 1".
    text.back() = '"';
    text += '>' + drawing.markup + "</svg>";

    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
                  g_object_unref);
    throwIfSet(error, drawing.source);
    return handle;
}

/// Knows nothing of clips, masks and blurs, so it is only a guess at the ink.
Box outlineBox(const Drawing& drawing) {
    // The view box and the viewport are both 1 by 1, so the result is in SVG units.
    const RsvgRectangle viewport{0, 0, 1, 1};
    RsvgRectangle ink{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(open(drawing, {0, 0, 1, 1}).get(), nullptr, &viewport, &ink, nullptr, &error);
    throwIfSet(error, drawing.source);
    return {ink.x, ink.y, ink.width, ink.height};
}

Box roundedOut(const Box& box) {
    // The far edge is rounded, not the width: x 1.2 and width 2.5 end at 3.7, which gives 1 to 4.
    const double left = std::floor(box.x), top = std::floor(box.y);
    return {left, top, std::ceil(box.x + box.width) - left, std::ceil(box.y + box.height) - top};
}

}  // namespace

Image Drawing::render(const Box& box, int width, int height) const {
    Image image(width, height);
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    GError* error = nullptr;
    rsvg_handle_render_document(open(*this, box).get(), image.canvas(), &viewport, &error);
    throwIfSet(error, source);
    return image;
}

Box Drawing::inkBox() const {
    const Box guess = outlineBox(*this);
    // The margin leaves room for ink outside the outlines, such as a blur. A guess of 1000 by 400
    // grows by 254 on each side to 1508 by 908.
    const Box area = roundedOut(guess.grown(4 + std::max(guess.width, guess.height) / 4));
    // A whole number of units per pixel keeps the answer in whole units. For 1508 the step is 3,
    // so the box is exact to 3 units.
    const double step = std::ceil(std::max(area.width, area.height) / kProbeSize);
    // The extra column and row cover what the division cuts off: 503 columns of 3 units reach
    // 1509.
    const int columns = int(area.width / step) + 1, rows = int(area.height / step) + 1;
    const PixelRect ink = render({area.x, area.y, columns * step, rows * step}, columns, rows).inkBounds();
    return {area.x + ink.x * step, area.y + ink.y * step, ink.width * step, ink.height * step};
}

}  // namespace assets
