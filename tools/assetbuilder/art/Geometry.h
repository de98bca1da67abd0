#pragma once

namespace assets {

struct Point {
    double x = 0;
    double y = 0;
};

/// In SVG units, from the top left.
struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    Point centre() const { return {x + width / 2, y + height / 2}; }
    Box grown(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
};

/// In pixels, from the top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

}  // namespace assets
