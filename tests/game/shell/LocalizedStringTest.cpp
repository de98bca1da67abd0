/*
 * Checks how texts are looked up and how counts choose their word form. A .strings file is parsed
 * into a table of keys and values; LocalizedString() takes the entry for the host's language and
 * gives the key itself back where there is none.
 */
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
    // Of two definitions the first counts, and a value starts after the first equals sign, so BARE
    // keeps "three = 3". The ADDRESS line, with its //, yields no entry.
    EXPECT_EQ(table,
              (StringTable{
                  {"SPACED", "one"}, {"TIGHT", "two"}, {"BARE", "three = 3"}, {"BROKEN", "up\ndown"}, {"EMPTY", ""}}));
}

TEST(LocalizedString, UsesTheLanguagesTableOnceItIsThere) {
    const playtest::TemporaryFolder assets;
    const playtest::Driver game({.host = {.language = "ru"}});
    engine::host().assetsDirectory = assets.path();
    // This miss must not be remembered, or the file written next would go unseen.
    EXPECT_EQ(LocalizedString("GREETING"), "GREETING");

    assets.write("localization_strings/ru.strings", "\"GREETING\" = \"Привет\";\n");
    EXPECT_EQ(LocalizedString("GREETING"), "Привет");
    EXPECT_EQ(LocalizedString("UNKNOWN"), "UNKNOWN");
}

TEST(CountForm, FollowsTheLastTwoDigits) {
    // 111 ends in 11 and is Many despite its last digit, while 101 ends in 01 and is One.
    const std::pair<long long, CountForm> cases[] = {
        {1, CountForm::One},   {21, CountForm::One},  {101, CountForm::One},  {-1, CountForm::One},
        {2, CountForm::Few},   {4, CountForm::Few},   {23, CountForm::Few},   {1002, CountForm::Few},
        {0, CountForm::Many},  {5, CountForm::Many},  {11, CountForm::Many},  {12, CountForm::Many},
        {14, CountForm::Many}, {20, CountForm::Many}, {111, CountForm::Many}, {2500, CountForm::Many},
    };
    for (const auto& [count, form] : cases) EXPECT_EQ(countFormOf(count), form) << count;
}

}  // namespace
