/*
 * Reads and writes RGB pictures as PNG and compares two of them with tolerance for small shifts of
 * edges. Comparison works pixel by pixel, then sums the differing pixels in square blocks, so a
 * local fault stands out while scattered noise does not. The same block counts feed both the
 * numeric result and the picture that marks the differences. Writing filters each row, compresses
 * all rows in one go and wraps the result in PNG chunks.
 */
#include "pictures/Picture.h"

#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>

namespace pictures {
namespace {

// The largest difference among the three channels, not their sum: (10, 20, 30) against (12, 15,
// 30) gives 5.
int channelDistance(const std::uint8_t* a, const std::uint8_t* b) {
    return std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
}

// PNG stores integers with the highest byte first, so 258 becomes 0, 0, 1, 2.
void appendBigEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

void appendChunk(std::vector<std::uint8_t>& file, const char (&type)[5], const std::vector<std::uint8_t>& data) {
    appendBigEndian(file, static_cast<std::uint32_t>(data.size()));
    // Marks where the type begins, since the checksum covers type and data but not the length
    // before them.
    const std::size_t start = file.size();
    // Four letters are copied; the array's fifth element is the terminating zero, which does not
    // belong in the file.
    file.insert(file.end(), type, type + 4);
    file.insert(file.end(), data.begin(), data.end());
    const auto crc = crc32(0, file.data() + start, static_cast<uInt>(file.size() - start));
    appendBigEndian(file, static_cast<std::uint32_t>(crc));
}

// Picks the neighbour closest to left + up - upLeft. For 10, 20 and 12 the estimate is 18, the
// distances are 8, 2 and 6, and `up` wins. Ties must go to left, then up, then upLeft, because a
// decoder repeats the same choice to restore the byte.
std::uint8_t paeth(int left, int up, int upLeft) {
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left), toUp = std::abs(estimate - up),
              toUpLeft = std::abs(estimate - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) return static_cast<std::uint8_t>(left);
    return static_cast<std::uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

/// The row in each of PNG's five filters, and the one whose bytes are smallest as signed numbers, which deflate
/// usually packs best.
std::vector<std::uint8_t> filteredRow(const std::uint8_t* row, const std::uint8_t* above, std::size_t length) {
    constexpr std::size_t kPixel = 3;
    std::array<std::vector<std::uint8_t>, 5> candidates;
    for (std::size_t filter = 0; filter < candidates.size(); ++filter) {
        std::vector<std::uint8_t>& out = candidates[filter];
        out.resize(length + 1);
        // Every row starts with its filter number, which tells the decoder how to undo it.
        out[0] = static_cast<std::uint8_t>(filter);
        for (std::size_t i = 0; i < length; ++i) {
            // The left neighbour is the same channel one pixel back, three bytes away. Neighbours
            // outside the picture count as 0, as the decoder assumes too.
            const int left = i >= kPixel ? row[i - kPixel] : 0;
            const int up = above ? above[i] : 0;
            const int upLeft = above && i >= kPixel ? above[i - kPixel] : 0;
            const int predicted = filter == 0   ? 0
                                  : filter == 1 ? left
                                  : filter == 2 ? up
                                  : filter == 3 ? (left + up) / 2
                                                : paeth(left, up, upLeft);
            // The subtraction wraps at 256: 5 - 10 is stored as 251, and adding 10 again gives 5.
            out[i + 1] = static_cast<std::uint8_t>(row[i] - predicted);
        }
    }
    const auto cost = [](const std::vector<std::uint8_t>& out) {
        long sum = 0;
        // Starts after the filter number. Read as signed, 251 is -5 and costs 5, so small steps
        // down are as cheap as small steps up.
        for (std::size_t i = 1; i < out.size(); ++i) sum += std::abs(static_cast<std::int8_t>(out[i]));
        return sum;
    };
    // When costs are equal, the filter with the lower number is taken.
    return *std::ranges::min_element(candidates, {}, cost);
}

/// The nearest that `picture` comes to `color` at x, y or a pixel beside it.
int nearestDistance(const std::uint8_t* color, const Picture& picture, int x, int y) {
    // No channel distance exceeds 255, so this start never hides a result. The loops stop at the
    // borders, and in a corner they visit four pixels instead of nine.
    int nearest = 255;
    for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, picture.height - 1); ++ny)
        for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, picture.width - 1); ++nx)
            nearest = std::min(nearest, channelDistance(color, picture.at(nx, ny)));
    return nearest;
}

/// How far a pixel is from what the other picture shows there. An edge that one rasterizer puts a pixel from where
/// another does costs nothing, while a line that is missing, moved further, or in another colour does: each picture
/// is looked for in the other.
int distanceAt(const Picture& seen, const Picture& reference, int x, int y) {
    // One direction alone would miss cases. Where the reference has a thin black line on white and
    // the other picture has only white, white is found beside the line and the first term is 0,
    // but black is found nowhere nearby and the second is 255.
    return std::max(nearestDistance(seen.at(x, y), reference, x, y), nearestDistance(reference.at(x, y), seen, x, y));
}

/// How many pixels differ in each block, row by row.
std::vector<int> blockCounts(const Picture& seen, const Picture& reference) {
    constexpr int kBlock = Difference::kBlock;
    // Rounds up so that the remainder gets blocks of its own: with blocks of 16, a width of 100
    // gives 7 columns, the last one 4 pixels wide. Both pictures must have the same size, which
    // the callers check first.
    const int across = (seen.width + kBlock - 1) / kBlock, down = (seen.height + kBlock - 1) / kBlock;
    std::vector<int> counts(static_cast<std::size_t>(across) * down);
    for (int y = 0; y < seen.height; ++y)
        for (int x = 0; x < seen.width; ++x)
            counts[static_cast<std::size_t>(y / kBlock) * across + x / kBlock] +=
                distanceAt(seen, reference, x, y) > Difference::kChannelDelta;
    return counts;
}

}  // namespace

std::optional<Picture> readPng(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return std::nullopt;
    // Conversion gives three bytes a pixel whatever format the file had, and drops any alpha.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    if (!surface) return std::nullopt;
    Picture picture{surface->w, surface->h,
                    std::vector<std::uint8_t>(static_cast<std::size_t>(surface->w) * surface->h * 3)};
    // Rows are copied one at a time because a surface may pad them, making its pitch larger than
    // width * 3.
    for (int y = 0; y < surface->h; ++y)
        std::copy_n(static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch,
                    surface->w * 3, picture.at(0, y));
    SDL_FreeSurface(surface);
    return picture;
}

bool writePng(const Picture& picture, const std::string& path) {
    const std::size_t rowLength = static_cast<std::size_t>(picture.width) * 3;
    std::vector<std::uint8_t> filtered;
    for (int y = 0; y < picture.height; ++y) {
        // The row above is passed unfiltered, since the decoder predicts from rows it has already
        // restored. The top row has none.
        const std::vector<std::uint8_t> row =
            filteredRow(picture.at(0, y), y > 0 ? picture.at(0, y - 1) : nullptr, rowLength);
        filtered.insert(filtered.end(), row.begin(), row.end());
    }

    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15, 9, Z_DEFAULT_STRATEGY) != Z_OK) return false;
    // The bound depends on the settings chosen above, so it is asked after the initialisation. It
    // covers the worst case, which lets a single deflate call finish the whole stream.
    std::vector<std::uint8_t> packed(deflateBound(&stream, static_cast<uLong>(filtered.size())));
    stream.next_in = filtered.data();
    stream.avail_in = static_cast<uInt>(filtered.size());
    stream.next_out = packed.data();
    stream.avail_out = static_cast<uInt>(packed.size());
    const bool done = deflate(&stream, Z_FINISH) == Z_STREAM_END;
    // Cuts the buffer from the bound down to the bytes actually produced.
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    if (!done) return false;

    std::vector<std::uint8_t> header;
    appendBigEndian(header, static_cast<std::uint32_t>(picture.width));
    appendBigEndian(header, static_cast<std::uint32_t>(picture.height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits a channel, RGB, no interlacing
    std::vector<std::uint8_t> file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    appendChunk(file, "IHDR", header);
    appendChunk(file, "IDAT", packed);
    appendChunk(file, "IEND", {});

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    return static_cast<bool>(out);
}

Difference compare(const Picture& seen, const Picture& reference) {
    Difference difference;
    // Pictures of different sizes have no matching blocks, so the block fields keep their initial
    // values.
    if (seen.width != reference.width || seen.height != reference.height) {
        difference.sameSize = false;
        return difference;
    }
    const std::vector<int> counts = blockCounts(seen, reference);
    const int across = (seen.width + Difference::kBlock - 1) / Difference::kBlock;
    for (std::size_t block = 0; block < counts.size(); ++block) {
        // The strict comparison keeps the first of several equally bad blocks, in row order.
        if (counts[block] > difference.worstBlock) {
            difference.worstBlock = counts[block];
            // Turns the block number back into pixels: with 7 blocks across, number 9 is column 2
            // of row 1, so the position is 2 * kBlock, kBlock.
            difference.worstX = static_cast<int>(block) % across * Difference::kBlock;
            difference.worstY = static_cast<int>(block) / across * Difference::kBlock;
        }
        difference.blocksOver += counts[block] > Difference::kPixelsPerBlock;
    }
    return difference;
}

Picture differencePicture(const Picture& seen, const Picture& reference) {
    // Without equal sizes nothing can be marked, and the seen picture comes back as it is.
    if (seen.width != reference.width || seen.height != reference.height) return seen;
    Picture out = reference;
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            std::uint8_t* pixel = out.at(x, y);
            // Measured on the two inputs and not on `out`, whose pixels are being overwritten and
            // would spoil their neighbours' results.
            const int distance = distanceAt(seen, reference, x, y);
            // Squeezes the reference into pale greys from 128 for black to 191 for white (765 / 12
            // = 63), so the marks stand out.
            const auto grey = static_cast<std::uint8_t>(128 + (pixel[0] + pixel[1] + pixel[2]) / 12);
            // Red marks a difference that counts towards its block, pink one that is within the
            // tolerance.
            const std::array<std::uint8_t, 3> shown = distance > Difference::kChannelDelta
                                                          ? std::array<std::uint8_t, 3>{255, 0, 0}
                                                      : distance > 0 ? std::array<std::uint8_t, 3>{255, 160, 160}
                                                                     : std::array<std::uint8_t, 3>{grey, grey, grey};
            std::copy_n(shown.data(), 3, pixel);
        }
    }
    constexpr int kBlock = Difference::kBlock;
    constexpr std::array<std::uint8_t, 3> kFrame{255, 200, 0};
    const std::vector<int> counts = blockCounts(seen, reference);
    const int across = (out.width + kBlock - 1) / kBlock;
    // The frames come after all pixels are painted, or the marks would cover them.
    for (std::size_t block = 0; block < counts.size(); ++block) {
        if (counts[block] <= Difference::kPixelsPerBlock) continue;
        const int left = static_cast<int>(block) % across * kBlock, top = static_cast<int>(block) / across * kBlock;
        // Both are the last pixel inside the block, and blocks cut off by the border are framed at
        // the border.
        const int right = std::min(left + kBlock, out.width) - 1, bottom = std::min(top + kBlock, out.height) - 1;
        for (int x = left; x <= right; ++x)
            for (const int y : {top, bottom}) std::copy_n(kFrame.data(), 3, out.at(x, y));
        for (int y = top; y <= bottom; ++y)
            for (const int x : {left, right}) std::copy_n(kFrame.data(), 3, out.at(x, y));
    }
    return out;
}

}  // namespace pictures
