/*
 * Exercises the picture comparison and the PNG round trip on small synthetic pictures: a flat grey
 * ground with one coloured square, changed slightly or plainly and then judged against the
 * unchanged one.
 */
#include "pictures/Picture.h"

#include <gmock/gmock.h>

#include <array>

namespace {

using pictures::Picture;

/// Grey, with a square of another colour whose top left corner is at `x`, `y`.
Picture withSquare(int x, int y, std::array<std::uint8_t, 3> color = {200, 40, 40}, int side = 12) {
    Picture picture{64, 48, std::vector<std::uint8_t>(64 * 48 * 3, 128)};
    // Nothing clips here and `at` checks no bounds, so the square must fit: x + side at most 64, y
    // + side at most 48.
    for (int row = y; row < y + side; ++row)
        for (int column = x; column < x + side; ++column) std::copy_n(color.data(), 3, picture.at(column, row));
    return picture;
}

TEST(Difference, AnEdgeAPixelOverPassesButAMoveARecolouringOrAMissingPictureFails) {
    const Picture reference = withSquare(20, 20);
    EXPECT_TRUE(pictures::compare(reference, reference).matches());
    EXPECT_TRUE(pictures::compare(withSquare(21, 19), reference).matches());

    // The default square fills 20 to 31 both ways, inside the block at 16,16. Recolouring shifts
    // blue by 30 on all 144 pixels; shrinking to 9 turns 144 - 81 = 63 of them grey.
    const struct {
        const char* change;
        Picture seen;
    } faults[] = {
        {"moved by three pixels", withSquare(23, 20)},
        {"in another colour", withSquare(20, 20, {200, 40, 70})},
        {"smaller", withSquare(20, 20, {200, 40, 40}, 9)},
        {"gone", withSquare(20, 20, {128, 128, 128})},
    };
    for (const auto& [change, seen] : faults) {
        const pictures::Difference found = pictures::compare(seen, reference);
        EXPECT_FALSE(found.matches()) << change;
        EXPECT_GT(found.blocksOver, 0) << change;
    }
    // Unequal sizes fail `matches` whatever the blocks hold, so no block count is expected here.
    EXPECT_FALSE(pictures::compare(Picture{64, 40, std::vector<std::uint8_t>(64 * 40 * 3, 128)}, reference).matches());
}

TEST(Difference, AFewStrayPixelsInABlockPass) {
    const Picture reference = withSquare(20, 20);
    Picture seen = reference;
    // Red jumps by 127, far over the channel limit, but x runs 2, 4, ... 16: seven pixels fall in
    // the first block and one in the next, well under 32.
    for (int i = 0; i < 8; ++i) seen.at(2 + 2 * i, 2)[0] = 255;
    EXPECT_TRUE(pictures::compare(seen, reference).matches());
}

TEST(Difference, APictureWrittenReadsBackTheSame) {
    const Picture picture = withSquare(5, 7);
    const std::string file = testing::TempDir() + "/picture.png";
    ASSERT_TRUE(pictures::writePng(picture, file));
    const std::optional<Picture> read = pictures::readPng(file);
    // Stops the test before an empty optional is dereferenced.
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width, picture.width);
    EXPECT_EQ(read->height, picture.height);
    // Exact bytes, without the tolerance of `compare`, since PNG is lossless.
    EXPECT_EQ(read->rgb, picture.rgb);
}

}  // namespace
