/*
 * Draws small sheets and reads the packed results back, both the picture and the lists that go
 * with it. The fixture sets up one sheet; the tests write drawings, build them, and compare sizes,
 * pixels, shapes or errors. Frames flooded with one colour make a stray pixel show.
 */
#include <webp/decode.h>

#include <cstdio>

#include "ContentFixture.h"
#include "assetbuilder/art/Geometry.h"

namespace assets {

using testing::HasSubstr;

class SheetsTest : public ContentFixture {
protected:
    SheetsTest() {
        write("art/s/sheet.json", R"({"output": "s", "scale": "world", "shapes": "game_objects_static_models"})");
    }

    // The frames of a drawing all sit at x 300, on top of each other, so each has to be drawn by
    // itself and not cut from the whole picture.
    static std::string frame(const std::string& id, int width, int height, const std::string& body) {
        return "<svg id='" + id + "' x='300' width='" + std::to_string(width) + "' height='" + std::to_string(height) +
               "'>" + body + "</svg>";
    }

    // Larger than the frames it fills, so that paint not cut off at a frame's edge would spill
    // over it.
    static std::string flood(const std::string& attributes) {
        return "<rect width='999' height='999' " + attributes + "/>";
    }

    PixelRect place(const std::string& name) const {
        const std::string list = compact("android/s.plist");
        PixelRect rect;
        // The > before the name keeps it from matching the end of a longer one. The first double
        // brace after it opens the frame's place and size.
        std::sscanf(list.c_str() + list.find("{{", list.find('>' + name + ".png<")), "{{%d,%d},{%d,%d}}", &rect.x,
                    &rect.y, &rect.width, &rect.height);
        return rect;
    }

    /// Expects one straight ARGB colour all over the frame and one pixel beyond it.
    void expectFilled(const std::string& name, std::uint32_t color) const {
        const std::string bytes = readFile(output("android/s.webp"));
        int width = 0, height = 0;
        const std::shared_ptr<std::uint8_t> pixels(
            WebPDecodeBGRA(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), &width, &height),
            WebPFree);
        const PixelRect rect = place(name);
        ASSERT_GT(rect.width * rect.height, 0);
        ASSERT_TRUE(rect.x + rect.width <= width && rect.y + rect.height <= height);
        // The pixel around the frame must have the frame's own colour too, so that smoothing at
        // the edge does not take in a neighbour.
        for (int y = std::max(0, rect.y - 1); y < std::min(height, rect.y + rect.height + 1); ++y) {
            for (int x = std::max(0, rect.x - 1); x < std::min(width, rect.x + rect.width + 1); ++x) {
                // The bytes blue, green, red and alpha, read as one little-endian number, give
                // 0xAARRGGBB.
                ASSERT_EQ(reinterpret_cast<std::uint32_t*>(pixels.get())[y * width + x], color) << name;
            }
        }
    }
};

TEST_F(SheetsTest, FramesFillTheirRoundedSizeAndNeverBleed) {
    std::string frames = frame("odd", 33, 21, flood("fill='red' opacity='0.5'"));
    // Forty frames of mixed sizes, each with its own blue, so that a pixel from another frame is
    // noticed. For 10 the size is 12 by 42.
    for (int i = 10; i < 50; ++i) {
        const std::string number = std::to_string(i);
        frames += frame('f' + number, i * 37 % 90 + 2, i * 53 % 70 + 2, flood("fill='rgb(0,0," + number + ")'"));
    }
    writeSvg("art/s/a.svg", frames);
    expectBuilds();
    // Half of 33 by 21 is 16.5 by 10.5, which becomes 17 by 11. The edge pixels that are partly
    // covered must still have the full colour.
    EXPECT_EQ(place("odd").width, 17);
    EXPECT_EQ(place("odd").height, 11);
    expectFilled("odd", 0x80FF0000);
    for (int i = 10; i < 50; ++i) expectFilled('f' + std::to_string(i), 0xFF000000 + i);
}

TEST_F(SheetsTest, LibraryDrawingsKeepTheirOwnIdsAndStyles) {
    const auto paint = [](const std::string& color) {
        return "<linearGradient id='paint'><stop stop-color='" + color + "'/></linearGradient>" +
               "<style>.x, .body { fill: url(#paint) }</style>";
    };
    const std::string shared = flood("id='shared' class='body'");
    // Both files define an id paint and a class body. The shared drawing must stay red by its own,
    // while the sheet's own flood is blue and covers the red in the second frame.
    writeSvg("art/library/l.svg", paint("red") + shared);
    writeSvg("art/s/a.svg", paint("blue") + frame("theirs", 8, 8, "<use href='#shared'/>") +
                                frame("ours", 8, 8, "<use href='#shared'/>" + flood("class='body'")));
    expectBuilds();
    expectFilled("theirs", 0xFFFF0000);
    expectFilled("ours", 0xFF0000FF);

    writeSvg("art/library/l.svg", paint("red") + shared + flood("id='unused'"));
    // A library drawing that no frame uses does not make the sheet out of date, but a new colour
    // in the used one does.
    EXPECT_EQ(build().built, 0);
    writeSvg("art/library/l.svg", paint("lime") + shared);
    EXPECT_EQ(build().built, 2);
    expectFilled("theirs", 0xFF00FF00);
}

TEST_F(SheetsTest, ShapesAreCentredCounterClockwiseMirroredAndUnseen) {
    writeSvg("art/s/a.svg",
             "<svg id='ramp' width='40' height='20' viewBox='10 0 40 20' data-mirror='true'>"
             "<polygon class='shape' points='10,0 50,20 10,20'/><circle class='shape' cx='35' cy='4' r='3'/></svg>");
    expectBuilds();
    expectFilled("ramp", 0);
    const std::string shapes = compact("physics_models/game_objects_static_models.plist");
    const std::size_t twin = shapes.find("<key>ramp_flipx</key>");
    // The middle of the view, 30,10, becomes the origin and y turns upwards, so 10,20 is -20,-10.
    // The points come out in reverse, because as drawn they run clockwise.
    EXPECT_THAT(shapes.substr(0, twin), HasSubstr("{-20,-10}</string><string>{20,-10}</string><string>{-20,10}"));
    EXPECT_THAT(shapes.substr(0, twin), HasSubstr("<real>3</real><key>position</key><string>{5,6}"));
    // Negating x turns the winding round, so the twin's points are reversed once more.
    EXPECT_THAT(shapes.substr(twin), HasSubstr("{20,10}</string><string>{-20,-10}</string><string>{20,-10}"));
    EXPECT_THAT(shapes.substr(twin), HasSubstr("{-5,6}"));
    EXPECT_EQ(findFiles(output("physics_models"), ".plist").size(), 8U);
}

TEST_F(SheetsTest, ASingleUniversalPictureIsABareTextureOfItsOwnSize) {
    write("art/s/sheet.json",
          R"({"output": "u/s", "scale": [1, 2], "single": true, "universal": true, "quality": 80})");
    // At the larger scale, 2, this is 4096 by 10.
    writeSvg("art/s/a.svg", flood(""), "width='2048' height='5'");
    expectBuilds();
    const std::string bytes = readFile(output("u/s.webp"));
    int width = 0, height = 0;
    WebPGetInfo(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), &width, &height);
    EXPECT_EQ(std::pair(width, height), std::pair(4096, 10));
    EXPECT_FALSE(exists(output("u/s.plist")));
}

TEST_F(SheetsTest, FaultySourcesAreNamed) {
    const std::pair<std::string, std::string> cases[] = {
        {frame("a", 9, 9, "<use href='#ghost'/>"), "#ghost"},
        {frame("a", 9, 9, "") + frame("a", 9, 9, ""), "twice"},
        {frame("a", 0, 9, ""), "width"},
        {frame("a", 9, 9, "<polygon class='shape' points='0,0 9,0 2,2 0,9'/>"), "convex"},
        {frame("a", 9, 9, "<polygon class='shape' points='0,0 9,0'/>"), "3 to 8"},
        {frame("a", 9, 9, flood("class='shape' transform='rotate(5)'")), "transform"},
    };
    for (const auto& [body, reason] : cases) {
        writeSvg("art/s/a.svg", body);
        expectError("a.svg", reason);
    }
    // A frame too wide for the sheet is charged to the sheet's file and not to the drawing.
    writeSvg("art/s/a.svg", frame("a", 4097, 9, ""));
    expectError("sheet.json", "4096");
}

}  // namespace assets
