/*
 * Feeds damaged files to the readers. Each test picks a built asset and writes a changed copy
 * under the same relative name into the overlay folder, where the readers find it first. Most
 * damage must give one logged error and no object; the oversized face must still load, but draw
 * within bounds of size and time. Writing the sound bytes back shows that it was the damage that
 * was refused, not the name.
 */
#include <chrono>
#include <cstring>
#include <filesystem>
#include <numeric>

#include "platform/Files.h"
#include "platform/Host.h"
#include "render/Image.h"
#include "support/GameTest.h"
#include "ui/BitmapFont.h"
#include "ui/Typeface.h"

namespace {

namespace fs = std::filesystem;
using namespace testing;

/// Lays a damaged copy over one of the built assets.
class DamagedAssets : public GameTest {
protected:
    /// The smallest of its kind.
    void pick(const std::string& extension) {
        fs::path smallest;
        for (const auto& entry : fs::recursive_directory_iterator(TUMBLESTACK_ASSETS_DIR))
            if (entry.path().extension() == extension && (smallest.empty() || entry.file_size() < file_size(smallest)))
                smallest = entry.path();
        // Relative to the assets, so that one name serves both for writing into the overlay and
        // for reading.
        name = smallest.lexically_relative(TUMBLESTACK_ASSETS_DIR);
        sound = engine::files::read(smallest.string()).value();
        engine::host().overlayDirectory = overlay.path();
    }

    template <class T>
    void expectRefused(const std::string& bytes) {
        overlay.write(name, bytes);
        EXPECT_FALSE(T::read(name)) << bytes.size() << " bytes";
        // Taking the errors out empties the log, so each call counts only its own.
        EXPECT_EQ(std::exchange(log.errors, {}).size(), 1) << bytes.size() << " bytes";
    }

    playtest::TemporaryFolder overlay;
    std::string name;
    std::string sound;
};

TEST_F(DamagedAssets, ACutOrOversizedSheetIsOneErrorAndNoPicture) {
    pick(".webp");
    for (const std::size_t length : {std::size_t{0}, std::size_t{12}, std::size_t{40}, sound.size() / 2})
        expectRefused<engine::Image>(sound.substr(0, length));
    // In a WebP, bytes 21 to 29 take in the width and height, whichever kind of chunk comes first.
    // The file keeps its length; only its claims grow.
    expectRefused<engine::Image>(std::string(sound).replace(21, 9, 9, '\xFF'));
    overlay.write(name, sound);
    EXPECT_TRUE(engine::Image::read(name));
}

// A PNG's signature takes 8 bytes and its header chunk 25, hence the cut at 33. The claimed length
// 0x0F000006 is 251,658,246; the explicit count of 4 keeps its zero bytes in the string.
TEST_F(DamagedAssets, APngWhoseChunkClaimsMoreThanThereIsIsRefusedAtOnce) {
    pick(".png");
    // The signature and the header, then a chunk that claims 251 MB and ends there: the decoder read on for minutes.
    const std::string cut = sound.substr(0, 33) + std::string("\x0F\x00\x00\x06", 4) + "bKGD";
    const auto started = std::chrono::steady_clock::now();
    expectRefused<engine::Image>(cut);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    overlay.write(name, sound);
    EXPECT_TRUE(engine::Image::read(name));
}

TEST_F(DamagedAssets, AFaceWithDamagedOutlinesDrawsInReasonableTime) {
    pick(".ttf");
    // 16 units to the em in place of 1000 make every letter 60 times too large, as damaged outlines can.
    const std::size_t entry = sound.find("head");
    // A table's directory entry holds tag, checksum, offset and length, four bytes each, so the
    // offset starts at byte 8. It is big-endian: 00 00 01 2C folds to 300.
    const std::string_view place = std::string_view(sound).substr(entry + 8, 4);
    const std::size_t head = std::accumulate(place.begin(), place.end(), std::size_t{0}, [](std::size_t sum, char c) {
        return sum << 8 | static_cast<unsigned char>(c);
    });
    // The units per em are the two bytes at 18 in the head table.
    overlay.write(name, std::string(sound).replace(head + 18, 2, std::string("\0\x10", 2)));
    auto typeface = engine::Typeface::read(name);
    ASSERT_TRUE(typeface);
    engine::Font* font = typeface->atSize(24);
    ASSERT_TRUE(font);
    const auto started = std::chrono::steady_clock::now();
    // The literal's closing zero is part of the array, so character 0 is drawn too.
    for (const char32_t character : U"Tumblestack") {
        const engine::Glyph& glyph = font->glyph(character, 0.5f);
        EXPECT_LE(glyph.source.size.height, 4 * 24);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
}

TEST_F(DamagedAssets, ACutOrMangledBitmapFontIsOneErrorAndNoFont) {
    pick(".fnt");
    for (const std::size_t length : {std::size_t{0}, sound.find("char "), sound.rfind(" xadvance=")})
        expectRefused<engine::BitmapFont>(sound.substr(0, length));
    // Junk goes in right after its key: lineHeight=40 turns into -40, x=12 into 9999912, and the
    // picture's file name gains a "no" in front.
    for (const auto& [key, junk] : {std::pair{"lineHeight=", "-"}, {" file=\"", "no"}, {" x=", "99999"}, {" y=", "?"}})
        expectRefused<engine::BitmapFont>(std::string(sound).insert(sound.find(key) + std::strlen(key), junk));
    overlay.write(name, sound);
    EXPECT_TRUE(engine::BitmapFont::read(name));
}

}  // namespace
