#pragma once

#include "assetbuilder/art/Image.h"

namespace assets {

/// SVG markup that needs nothing outside itself.
struct Drawing {
    Path source;
    std::string markup;

    /// What lies in `box`, stretched to fill the image.
    Image render(const Box& box, int width, int height) const;

    /// The box round all that it paints, in whole units.
    Box inkBox() const;
};

}  // namespace assets
