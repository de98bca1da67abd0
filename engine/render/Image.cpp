#include "render/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <string>

#include "platform/FileCache.h"
#include "platform/Files.h"
#include "render/ImageDecoding.h"
#include "render/Surface.h"

namespace engine {
namespace {

constexpr std::uint32_t kMaxSide = 8192;
constexpr std::size_t kHeaderBytes = 30;

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t number = 0;
    for (const unsigned char byte : bytes) number = number << 8 | byte;
    return number;
}

std::uint32_t littleEndian(std::string_view bytes) {
    return bigEndian(std::string(bytes.rbegin(), bytes.rend()));
}

/// What the header claims, so that an absurd size is refused before the decoder allocates for it.
std::optional<std::uint32_t> longestSide(std::string_view bytes) {
    if (bytes.size() < kHeaderBytes) return std::nullopt;
    if (bytes.starts_with("\x89PNG")) return std::max(bigEndian(bytes.substr(16, 4)), bigEndian(bytes.substr(20, 4)));

    const auto field = [&](std::size_t offset, std::size_t size) { return littleEndian(bytes.substr(offset, size)); };
    const std::string_view kind = bytes.substr(8, 8);
    if (kind == "WEBPVP8X") return std::max(field(24, 3), field(27, 3)) + 1;
    if (kind == "WEBPVP8L") return std::max(field(21, 4) & 0x3FFF, field(21, 4) >> 14 & 0x3FFF) + 1;
    if (kind == "WEBPVP8 ") return std::max(field(26, 2) & 0x3FFF, field(28, 2) & 0x3FFF);
    return std::nullopt;
}

Surface decodeToRgba(std::string_view bytes) {
    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
    return Surface(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

Image premultipliedImage(const SDL_Surface& surface) {
    Image image(surface.w, surface.h);
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = reinterpret_cast<const Color4*>(static_cast<const char*>(surface.pixels) + y * surface.pitch);
        std::transform(row, row + surface.w, image.row(y),
                       [](Color4 pixel) { return pixel.a == 255 ? pixel : premultiplied(pixel); });
    }
    return image;
}

}  // namespace

Image::Image(int width, int height, Color4 fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

std::optional<Image> Image::read(std::string_view file) {
    const auto bytes = files::read(file);
    return bytes ? decodeImage(*bytes, file) : std::nullopt;
}

std::optional<Image> decodeImage(std::string_view bytes, std::string_view file) {
    const auto side = longestSide(bytes);
    if (!side) return rejectFile(file, "not a PNG or WebP picture");
    if (*side > kMaxSide) return rejectFile(file, "the picture is too large");
    const Surface surface = decodeToRgba(bytes);
    if (!surface) return rejectFile(file, "the picture is damaged");
    return premultipliedImage(*surface);
}

}  // namespace engine
