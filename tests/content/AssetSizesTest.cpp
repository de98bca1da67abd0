/*
 * Walks the built assets once, adding up the size of every regular file and decoding each WebP and
 * PNG to check its longer side.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "render/Image.h"

namespace {

namespace fs = std::filesystem;

TEST(AssetSizes, TheDownloadIsSmallAndEveryTextureFitsAPhone) {
    std::uintmax_t bytes = 0;
    int textures = 0;
    for (const auto& entry : fs::recursive_directory_iterator(TUMBLESTACK_ASSETS_DIR)) {
        if (!entry.is_regular_file()) continue;
        bytes += entry.file_size();
        if (entry.path().extension() != ".webp" && entry.path().extension() != ".png") continue;
        const auto image = engine::Image::read(entry.path().string());
        // Ends the test, since the lines below read the decoded picture.
        ASSERT_TRUE(image) << entry.path();
        EXPECT_LE(std::max(image->width, image->height), 4096) << entry.path();
        ++textures;
    }
    // With no picture found, the size limit would never have been tried.
    EXPECT_GT(textures, 0);
    EXPECT_LT(bytes, 60'000'000);
}

}  // namespace
