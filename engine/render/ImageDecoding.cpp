/*
 * Unpacks a picture embedded as text: Base64 to compressed bytes, those to a PNG or WebP file, and
 * that through decodeImage(). The file name serves only the log.
 */
#include "render/ImageDecoding.h"

#include <zlib.h>

#include <string>

#include "platform/FileCache.h"

namespace engine {
namespace {

// Bounds what a small packed text can grow to in memory.
constexpr std::size_t kMaxInflatedBytes = 16 << 20;

/// Passes over line breaks and padding.
std::string decodeBase64(std::string_view text) {
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    std::size_t bits = 0;
    int count = 0;
    for (const char character : text) {
        const std::size_t digit = kDigits.find(character);
        if (digit == kDigits.npos) continue;
        bits = bits << 6 | digit;
        count += 6;
        if (count < 8) continue;
        // "TW" gives 19 << 6 | 22 = 1238 in 12 bits; shifting out the 4 spare ones leaves 77, an
        // "M". The cast drops older bits.
        count -= 8;
        bytes += static_cast<char>(bits >> count);
    }
    return bytes;
}

std::optional<std::string> inflated(std::string packed) {
    // Adding 32 makes zlib tell the two formats apart by their header.
    constexpr int kGzipOrZlib = MAX_WBITS + 32;
    z_stream stream{};
    stream.next_in = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    if (inflateInit2(&stream, kGzipOrZlib) != Z_OK) return std::nullopt;

    std::string bytes;
    int status = Z_OK;
    while (status == Z_OK && bytes.size() < kMaxInflatedBytes) {
        char chunk[4096];
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        bytes.append(chunk, sizeof chunk - stream.avail_out);
    }
    inflateEnd(&stream);
    // Input that is cut off, damaged or still unfinished at the size limit never reaches the
    // stream's end.
    if (status != Z_STREAM_END) return std::nullopt;
    return bytes;
}

}  // namespace

std::optional<Image> decodeEmbeddedImage(std::string_view text, std::string_view file) {
    const auto bytes = inflated(decodeBase64(text));
    if (!bytes) return rejectFile(file, "its embedded picture is missing or damaged");
    return decodeImage(*bytes, file);
}

}  // namespace engine
