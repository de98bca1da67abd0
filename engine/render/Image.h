#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Geometry.h"

namespace engine {

inline constexpr Color4 kTransparent{0, 0, 0, 0};

/// Premultiplied pixels in main memory, top row first.
struct Image {
    Image() = default;
    Image(int width, int height, Color4 fill = kTransparent);

    /// Decodes a PNG or WebP file; logs one error when it can't.
    static std::optional<Image> read(std::string_view file);
    /// The same for a path that `files::fullPath` gave, without the log line, so that any thread may call it.
    static std::optional<Image> readQuietly(const std::string& path);

    Color4* row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
    const Color4* row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }

    int width = 0;
    int height = 0;
    std::vector<Color4> pixels;
};

constexpr Color4 premultiplied(Color4 color) {
    const auto scale = [&](std::uint8_t channel) { return static_cast<std::uint8_t>((channel * color.a + 127) / 255); };
    return {scale(color.r), scale(color.g), scale(color.b), color.a};
}

}  // namespace engine
