#include "shell/LocalizedString.h"

#include "platform/Host.h"
#include "support/GameTest.h"

namespace {

TEST(StringTable, ReadsEveryFormOfLineAndSkipsComments) {
    const StringTable table = parseStringTable(
        "\"SPACED\" = \"one\";\n"
        "\"TIGHT\"=\"two\";\n"
        "\tBARE = three = 3\n"
        "\"SPACED\" = \"second definition\";\n"
        "\"BROKEN\" = \"up\\ndown\";\n"
        "\"ADDRESS\" = \"a://b\";\n"
        "/* \"NOTE\" = \"no\"; */\n"
        "no equals sign\n"
        "\"EMPTY\" = \"\";");
    EXPECT_EQ(table,
              (StringTable{
                  {"SPACED", "one"}, {"TIGHT", "two"}, {"BARE", "three = 3"}, {"BROKEN", "up\ndown"}, {"EMPTY", ""}}));
}

TEST(LocalizedString, UsesTheLanguagesTableOnceItIsThere) {
    const playtest::TemporaryFolder assets;
    const playtest::Driver game({.host = {.language = "ru"}});
    engine::host().assetsDirectory = assets.path();
    EXPECT_EQ(LocalizedString("GREETING"), "GREETING");

    assets.write("localization_strings/ru.strings", "\"GREETING\" = \"Привет\";\n");
    EXPECT_EQ(LocalizedString("GREETING"), "Привет");
    EXPECT_EQ(LocalizedString("UNKNOWN"), "UNKNOWN");
}

}  // namespace
