#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pictures {

/// Opaque RGB pixels, top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    const std::uint8_t* at(int x, int y) const { return rgb.data() + 3 * (static_cast<std::size_t>(y) * width + x); }
    std::uint8_t* at(int x, int y) { return rgb.data() + 3 * (static_cast<std::size_t>(y) * width + x); }
};

/// Null when the file is missing or is no picture.
std::optional<Picture> readPng(const std::string& path);
/// As small as zlib makes it: the filter that suits each row, the strongest compression. False when it can't be
/// written.
bool writePng(const Picture& picture, const std::string& path);

/// How far one picture is from another, judged in square blocks, so that a change to a small part of the screen is
/// not lost in the average of the whole.
struct Difference {
    static constexpr int kBlock = 16;
    /// A pixel differs when one of its channels is further than this from the reference's.
    static constexpr int kChannelDelta = 16;
    /// A block differs when more of its pixels than this differ.
    static constexpr int kPixelsPerBlock = 32;

    bool sameSize = true;
    /// The most differing pixels in any one block, and where that block is (its top left corner).
    int worstBlock = 0;
    int worstX = 0, worstY = 0;
    int blocksOver = 0;

    bool matches() const { return sameSize && blocksOver == 0; }
};

Difference compare(const Picture& seen, const Picture& reference);
/// The reference in grey, the pixels that differ in red, and the blocks that exceed the tolerance framed in yellow.
Picture differencePicture(const Picture& seen, const Picture& reference);

}  // namespace pictures
