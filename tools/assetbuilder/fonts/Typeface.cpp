/*
 * Reads glyph outlines with FreeType and returns them as SVG paths with their measurements. The
 * constructor opens the face and works out one factor from font units to the wanted size; glyph
 * loads outlines unscaled and applies that factor to path, box and advance alike. Loading
 * overwrites the face's single glyph slot, so results are copied out before the next call, and one
 * Typeface should not be used from two threads at once.
 */
#include "assetbuilder/fonts/Typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include <iomanip>
#include <sstream>

#include "assetbuilder/core/Text.h"

namespace assets {

namespace {

struct PathWriter {
    double scale;
    std::string data;

    static int add(void* self, const char* command, std::initializer_list<const FT_Vector*> points) {
        auto& [scale, data] = *static_cast<PathWriter*>(self);
        data += command;
        for (const FT_Vector* point : points) {
            // Fonts have y up and SVG has it down: at scale 0.02, the point 500 700 becomes 10
            // -14.
            data += formatNumber(point->x * scale) + ' ' + formatNumber(-point->y * scale) + ' ';
        }
        // Any other value would make FreeType stop in the middle of the outline.
        return 0;
    }
};

// The path has no closing command, and a glyph without contours yields an empty one, by which
// makeLetter knows a blank.
std::string pathOf(FT_Outline& outline, double scale) {
    using Vector = const FT_Vector*;
    const FT_Outline_Funcs steps = {
        [](Vector to, void* self) { return PathWriter::add(self, "M", {to}); },
        [](Vector to, void* self) { return PathWriter::add(self, "L", {to}); },
        [](Vector control, Vector to, void* self) {
            return PathWriter::add(self, "Q", {control, to});
        },
        [](Vector first, Vector second, Vector to, void* self) {
            return PathWriter::add(self, "C", {first, second, to});
        },
        0,
        0,
    };
    PathWriter writer{scale, ""};
    FT_Outline_Decompose(&outline, &steps, &writer);
    return writer.data;
}

}  // namespace

Typeface::Typeface(const Path& file, double size) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) throw std::runtime_error("FreeType does not start");
    // Owned at once, so that a failure to open the face still releases the library. face_ is
    // declared later and so goes first, as FreeType needs.
    library_.reset(library, FT_Done_FreeType);
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face)) throw SourceError(file, "is not a font");
    face_.reset(face, FT_Done_Face);
    // A size of 40 on a face of 2000 units gives 0.02.
    scale_ = size / face->units_per_EM;
}

Typeface::Glyph Typeface::glyph(char32_t character) const {
    const FT_UInt index = FT_Get_Char_Index(face_.get(), character);
    if (index == 0 || FT_Load_Glyph(face_.get(), index, FT_LOAD_NO_SCALE)) {
        std::ostringstream reason;
        reason << "the font has no U+" << std::hex << std::uppercase << std::setw(4) << std::setfill('0')
               << unsigned(character) << ", which this file or a text asks for";
        throw std::runtime_error(reason.str());
    }
    const FT_Glyph_Metrics& metrics = face_->glyph->metrics;
    // The vertical bearing runs from the baseline up to the top, so negated it is the top edge
    // with y down.
    return {pathOf(face_->glyph->outline, scale_),
            {metrics.horiBearingX * scale_, -metrics.horiBearingY * scale_, metrics.width * scale_,
             metrics.height * scale_},
            metrics.horiAdvance * scale_};
}

}  // namespace assets
