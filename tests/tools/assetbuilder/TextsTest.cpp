/*
 * Builds small content folders and looks at the texts and bitmap fonts that come out, or at the
 * error that stops the build. The fixture's write() sets up the input, and each test then expects
 * either a build or a message naming a file and a reason.
 */
#include "ContentFixture.h"

namespace assets {

using testing::HasSubstr;
using TextsTest = ContentFixture;

TEST_F(TextsTest, TablesAndFontsHoldEachLanguagesTexts) {
    write("strings/a.json", R"({"GO": {"en": "Go\non", "ru": "Я"}})");
    // The line height of 60 becomes 77 in the larger size, as the window scale there is 1.28 and
    // 60 * 1.28 = 76.8.
    write("fonts/fonts.json", R"({"f": {"scale": "window", "size": 48, "lineHeight": 60, "outline": 4,
        "color": "white", "outlineColor": "navy", "characters": "∞", "texts": true}})");
    expectBuilds();
    EXPECT_EQ(readFile(output("localization_strings/en.strings")), "\"GO\" = \"Go\\non\";\n");
    const std::string font = readFile(output("android-hd/fonts_bitmap/ru/f.fnt"));
    // 1071 is Я, found only in the Russian text, and 8734 is ∞, asked for by the font itself.
    for (const char* part : {"lineHeight=77 ", "file=\"f.png\"", "char id=1071 ", "char id=8734 "}) {
        EXPECT_THAT(font, HasSubstr(part));
    }
    EXPECT_THAT(readFile(output("android/fonts_bitmap/en/f.fnt")), testing::Not(HasSubstr("id=1071 ")));

    write("strings/a.json", R"({"GO": {"en": "漢", "ru": "Я"}})");
    expectError("fonts.json", "U+6F22");
}

TEST_F(TextsTest, RefusesWhatTheGameWouldLose) {
    write("strings/a.json", R"({"GO": {"en": "Go", "ru": "Да"}})");
    const std::pair<std::string, std::string> cases[] = {
        {R"({"GO": {"en": "Go", "ru": "Да"}})", "already in a.json"},
        {R"({"STOP": {"en": "Stop"}})", "STOP.ru"},
        {R"({"STOP": {"en": "a // b", "ru": "Да"}})", "hold //"},
        {R"({"STOP": {"en": "Say \"stop\"", "ru": "Да"}})", "quote"},
    };
    // Each case takes the place of the last in b.json, while a.json stays valid.
    for (const auto& [text, reason] : cases) {
        write("strings/b.json", text);
        expectError("b.json", reason);
    }
}

}  // namespace assets
