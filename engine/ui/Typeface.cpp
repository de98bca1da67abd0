/*
 * Loads a font file and opens its sizes on demand, keeping each for reuse.
 */
#include "ui/Typeface.h"

#include "platform/FileCache.h"

namespace engine {

std::optional<Typeface> Typeface::read(std::string_view file) {
    auto bytes = files::read(file);
    if (!bytes) return std::nullopt;

    constexpr float kTrialSize = 16;
    Typeface typeface;
    // On the heap, so that the bytes the fonts point into stay put when the Typeface is moved.
    typeface.bytes_ = std::make_unique<const std::string>(std::move(*bytes));
    if (!typeface.atSize(kTrialSize)) return rejectFile(file, "not a TrueType font");
    return typeface;
}

Font* Typeface::atSize(float size) {
    auto& font = fonts_[TrueTypeFont::toQuarters(size)];
    // A failed open leaves a null entry, so the next call tries again.
    if (!font) font = TrueTypeFont::open(*bytes_, size);
    return font.get();
}

}  // namespace engine
