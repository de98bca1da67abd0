#pragma once

#include <memory>

#include "assetbuilder/art/Geometry.h"
#include "assetbuilder/core/Files.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace assets {

/// The outlines of a TrueType font at one size.
class Typeface {
public:
    /// Measured from the pen on the baseline, with y down.
    struct Glyph {
        std::string path;  ///< SVG path data
        Box box;
        double advance = 0;
    };

    Typeface(const Path& file, double size);

    /// Throws when the font lacks the character.
    Glyph glyph(char32_t character) const;

private:
    std::shared_ptr<FT_LibraryRec_> library_;
    std::shared_ptr<FT_FaceRec_> face_;
    double scale_ = 1;
};

}  // namespace assets
