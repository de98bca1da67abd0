/*
 * Turns PNG and WebP bytes into premultiplied images. The public readers fetch the bytes and pass
 * them to decode(), which checks the claimed size and the PNG's chunks before a decoder sees them,
 * then picks the decoder and premultiplies the result. Failures travel as a text in Decoded, so
 * that the quiet reader can drop it and decodeImage() can log it.
 */
#include "render/Image.h"

#include <SDL_image.h>
#include <webp/decode.h>

#include <algorithm>
#include <string>

#include "platform/FileCache.h"
#include "platform/Files.h"
#include "render/ImageDecoding.h"
#include "render/Surface.h"

namespace engine {
namespace {

// In pixels; a side of exactly this length is still accepted.
constexpr std::uint32_t kMaxSide = 8192;
// Covers the furthest header fields read below, which end at 27 + 3 and 28 + 2.
constexpr std::size_t kHeaderBytes = 30;

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t number = 0;
    // Read as unsigned, since a negative char would set all the higher bits. The bytes 0, 0, 1, 2
    // give 258.
    for (const unsigned char byte : bytes) number = number << 8 | byte;
    return number;
}

std::uint32_t littleEndian(std::string_view bytes) {
    return bigEndian(std::string(bytes.rbegin(), bytes.rend()));
}

bool isPng(std::string_view bytes) {
    return bytes.starts_with("\x89PNG");
}

/// Whether every chunk lies within the file, up to the last. The decoder would read on past the end of a cut-off
/// chunk, and a damaged length there can claim gigabytes.
bool chunksFit(std::string_view bytes) {
    constexpr std::size_t kSignature = 8, kFrame = 12;  // length, type and checksum
    // A chunk of 13 bytes at 8 leads to 8 + 12 + 13 = 33; an empty IEND there ends the walk in a
    // file of 45 bytes.
    for (std::size_t at = kSignature; at + kFrame <= bytes.size();) {
        const std::size_t length = bigEndian(bytes.substr(at, 4));
        // The loop's condition keeps this subtraction from going below zero, and adding the length
        // to the position instead could overflow where size_t has 32 bits.
        if (length > bytes.size() - at - kFrame) return false;
        if (bytes.substr(at + 4, 4) == "IEND") return true;
        at += kFrame + length;
    }
    // The bytes ran out before an IEND chunk.
    return false;
}

/// What the header claims, so that an absurd size is refused before the decoder allocates for it.
std::optional<std::uint32_t> longestSide(std::string_view bytes) {
    if (bytes.size() < kHeaderBytes) return std::nullopt;
    // The first chunk's data starts at 16 with the width and then the height, four bytes each.
    if (isPng(bytes)) return std::max(bigEndian(bytes.substr(16, 4)), bigEndian(bytes.substr(20, 4)));

    const auto field = [&](std::size_t offset, std::size_t size) { return littleEndian(bytes.substr(offset, size)); };
    const std::string_view kind = bytes.substr(8, 8);
    // This kind stores each side less one, in three bytes.
    if (kind == "WEBPVP8X") return std::max(field(24, 3), field(27, 3)) + 1;
    // Two sides of 14 bits, each less one, share four bytes. For 100 by 50 they hold 99 + (49 <<
    // 14) = 802915, which unpacks to 99 and 49, so the longer side is 100.
    if (kind == "WEBPVP8L") return std::max(field(21, 4) & 0x3FFF, field(21, 4) >> 14 & 0x3FFF) + 1;
    // Here the sides are stored as they are; the mask drops the two scaling bits above each.
    if (kind == "WEBPVP8 ") return std::max(field(26, 2) & 0x3FFF, field(28, 2) & 0x3FFF);
    return std::nullopt;
}

Surface decodeToRgba(std::string_view bytes) {
    // The final 1 makes the loader close the stream, on failure as well.
    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
    return Surface(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

std::optional<Image> decodePng(std::string_view bytes) {
    const Surface surface = decodeToRgba(bytes);
    if (!surface) return std::nullopt;
    Image image(surface->w, surface->h);
    for (int y = 0; y < image.height; ++y) {
        // Surface rows may be padded, so they are stepped by the pitch and copied one at a time.
        const char* row = static_cast<const char*>(surface->pixels) + y * surface->pitch;
        std::copy_n(reinterpret_cast<const Color4*>(row), image.width, image.row(y));
    }
    return image;
}

/// Straight into the image: the sheets are so large that a surface in between costs more than the decoding.
std::optional<Image> decodeWebp(std::string_view bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    int width = 0, height = 0;
    if (!WebPGetInfo(data, bytes.size(), &width, &height)) return std::nullopt;
    Image image(width, height);
    const int pitch = width * static_cast<int>(sizeof(Color4));
    if (!WebPDecodeRGBAInto(data, bytes.size(), reinterpret_cast<std::uint8_t*>(image.pixels.data()),
                            image.pixels.size() * sizeof(Color4), pitch))
        return std::nullopt;
    return image;
}

/// The picture, or why there is none.
struct Decoded {
    std::optional<Image> image;
    const char* failure = nullptr;
};

Decoded decode(std::string_view bytes) {
    const auto side = longestSide(bytes);
    if (!side) return {std::nullopt, "not a PNG or WebP picture"};
    // Has to come before decoding, as the decoders allocate by the claimed size.
    if (*side > kMaxSide) return {std::nullopt, "the picture is too large"};
    if (isPng(bytes) && !chunksFit(bytes)) return {std::nullopt, "the picture is cut off or damaged"};
    auto image = isPng(bytes) ? decodePng(bytes) : decodeWebp(bytes);
    if (!image) return {std::nullopt, "the picture is damaged"};
    // Opaque pixels would come out unchanged and are skipped. A channel of 200 at alpha 128
    // becomes (25600 + 127) / 255 = 100.
    for (Color4& pixel : image->pixels)
        if (pixel.a != 255) pixel = premultiplied(pixel);
    return {std::move(image)};
}

}  // namespace

Image::Image(int width, int height, Color4 fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

std::optional<Image> Image::read(std::string_view file) {
    const auto bytes = files::read(file);
    // One log line either way: files::read() reports a missing file, decodeImage() a bad picture.
    return bytes ? decodeImage(*bytes, file) : std::nullopt;
}

std::optional<Image> Image::readQuietly(const std::string& path) {
    const auto bytes = files::readQuietly(path);
    return bytes ? decode(*bytes).image : std::nullopt;
}

std::optional<Image> decodeImage(std::string_view bytes, std::string_view file) {
    Decoded decoded = decode(bytes);
    if (!decoded.image) return rejectFile(file, decoded.failure);
    // A member isn't moved by a plain return, which would copy all the pixels.
    return std::move(decoded.image);
}

}  // namespace engine
