#include "ui/TrueTypeFont.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "render/Surface.h"
#include "ui/GlyphAtlas.h"

namespace engine {
namespace {

/// Outlines are rasterised this many times too wide, and then narrowed.
constexpr int kSubpixels = 4;
constexpr unsigned kPointsPerInch = 72;
constexpr float kMaxSize = 512;
/// In sizes: a damaged face can claim outlines of any size, which take minutes to fill.
constexpr int kLargestGlyph = 4;

int coverage(const SDL_Surface& surface, int x, int y) {
    if (x < 0 || x >= surface.w) return 0;
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const char*>(surface.pixels) + y * surface.pitch);
    return static_cast<int>(row[x] >> 24);
}

/// The pixels that have ink once the wide picture is moved right by `shift` subpixels and narrowed.
SDL_Rect inkBounds(const SDL_Surface& wide, int shift) {
    int left = INT_MAX, right = -1, top = INT_MAX, bottom = -1;
    for (int y = 0; y < wide.h; ++y) {
        for (int x = 0; x < wide.w; ++x) {
            if (coverage(wide, x, y) == 0) continue;
            left = std::min(left, (x + shift) / kSubpixels);
            right = std::max(right, (x + shift) / kSubpixels);
            top = std::min(top, y);
            bottom = y;
        }
    }
    return right < 0 ? SDL_Rect{} : SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}

Image narrowed(const SDL_Surface& wide, int shift, const SDL_Rect& bounds) {
    Image image(bounds.w, bounds.h);
    for (int y = 0; y < bounds.h; ++y) {
        for (int x = 0; x < bounds.w; ++x) {
            int sum = 0;
            for (int i = 0; i < kSubpixels; ++i)
                sum += coverage(wide, (bounds.x + x) * kSubpixels + i - shift, bounds.y + y);
            const auto alpha = static_cast<std::uint8_t>(sum / kSubpixels);
            image.row(y)[x] = {alpha, alpha, alpha, alpha};
        }
    }
    return image;
}

}  // namespace

int TrueTypeFont::toQuarters(float size) {
    return static_cast<int>(std::lround(std::fmin(std::fmax(size, 1.0f), kMaxSize) * kSubpixels));
}

std::unique_ptr<TrueTypeFont> TrueTypeFont::open(std::string_view bytes, float size) {
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
    // Only whole point sizes can be asked for: four times the size, at a quarter of the vertical resolution.
    const int quarters = toQuarters(size);
    TTF_Font* font = TTF_OpenFontDPIRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, quarters,
                                       kPointsPerInch, kPointsPerInch / kSubpixels);
    if (!font) return nullptr;
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    return std::make_unique<TrueTypeFont>(font, quarters);
}

float TrueTypeFont::getLineHeight() const {
    return static_cast<float>(std::max(TTF_FontHeight(font_.get()), TTF_FontLineSkip(font_.get())));
}

float TrueTypeFont::advance(char32_t character) {
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew) {
        int subpixels = 0;
        TTF_GlyphMetrics32(font_.get(), character, nullptr, nullptr, nullptr, nullptr, &subpixels);
        entry->second = static_cast<float>(subpixels) / kSubpixels;
    }
    return entry->second;
}

float TrueTypeFont::kerning(char32_t first, char32_t second) {
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font_.get(), first, second)) / kSubpixels;
}

const Glyph& TrueTypeFont::glyph(char32_t character, float fraction) {
    const int phase = static_cast<int>(fraction * kSubpixels);
    const auto [entry, isNew] = glyphs_.try_emplace({character, phase});
    if (isNew) entry->second = rasterise(character, phase);
    return entry->second;
}

Glyph TrueTypeFont::rasterise(char32_t character, int phase) {
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    const int tallest = kLargestGlyph * quarters_ / kSubpixels;  // in pixels, a quarter of the wide picture's
    if (TTF_GlyphMetrics32(font_.get(), character, &minX, &maxX, &minY, &maxY, nullptr) != 0 ||
        maxX - minX > tallest * kSubpixels || maxY - minY > tallest)
        return {};
    const Surface wide(TTF_RenderGlyph32_Blended(font_.get(), character, {255, 255, 255, 255}));
    if (!wide || wide->w > tallest * kSubpixels || wide->h > tallest) return {};

    // The surface starts at the pen and the top of the line, unless the glyph sticks out past them.
    int left = 0, top = 0;
    TTF_GlyphMetrics32(font_.get(), character, &left, nullptr, nullptr, &top, nullptr);
    const int pixelsAbove = std::max(top - TTF_FontAscent(font_.get()), 0);
    const int subpixelsBefore = std::max(-left, 0);
    const int pixelsBefore = (subpixelsBefore + kSubpixels - 1) / kSubpixels;
    const int shift = pixelsBefore * kSubpixels - subpixelsBefore + phase;

    const SDL_Rect ink = inkBounds(*wide, shift);
    const Vec2 offset{static_cast<float>(ink.x - pixelsBefore), static_cast<float>(ink.y - pixelsAbove)};
    return GlyphAtlas::instance().add(narrowed(*wide, shift, ink), offset);
}

}  // namespace engine
