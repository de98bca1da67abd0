/*
 * Pins down how the core value types read, print and refuse text, and how random numbers and
 * notifications behave at their edges. The property list cases write files into the fixture's
 * assets and read them back. A file that is refused must leave exactly one line in the fixture's
 * log, which is emptied after each file.
 */
#include <limits>

#include "core/Json.h"
#include "core/NotificationCenter.h"
#include "core/PropertyList.h"
#include "core/Random.h"
#include "core/Text.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using namespace testing;

TEST(Value, ReadsTextsAsNumbersAndPoints) {
    // The number at the front is cut toward zero, so "-2.9" gives -2 and "3;4" gives 3. Text
    // without a usable number gives 0, and 1e30 stops at the largest int.
    const std::pair<const char*, int> numbers[] = {{"12", 12},
                                                   {" +7", 7},
                                                   {"-2.9", -2},
                                                   {"3;4", 3},
                                                   {"", 0},
                                                   {"nan", 0},
                                                   {"1e30", std::numeric_limits<int>::max()}};
    for (const auto& [text, number] : numbers) EXPECT_EQ(Value(text).asInt(), number) << text;
    EXPECT_EQ(Value("4102444800").asInt64(), 4102444800);
    EXPECT_EQ(Value("{ 1.5, -2 }").asPoint(), (Vec2{1.5f, -2}));
    EXPECT_EQ(Value("{1").asPoint(), Vec2{});
    EXPECT_TRUE(Value("true").asBool());
    EXPECT_FALSE(Value("0").asBool());
}

TEST(Json, RefusesMalformedTexts) {
    // The 100,000 open brackets would exhaust the stack of a parser that recursed on each one
    // without a limit.
    for (const std::string& text : std::vector<std::string>{"", "{\"a\":", "{} x", std::string(100'000, '[')})
        EXPECT_FALSE(parseJson(text)) << text.substr(0, 10);
}

TEST(Text, SubstitutesWithoutTrustingThePattern) {
    // The inserted "%d" is not scanned again, the unknown "%n" stays as it is, and the last "%s"
    // has no argument left and vanishes.
    EXPECT_EQ(substitute("%d% of %s %n%s", {"5", "%d"}), "5% of %d %n");
}

TEST(Text, SurvivesMalformedUtf8) {
    EXPECT_EQ(decodeUtf8("aЖ∞"), U"aЖ∞");
    // Each broken sequence becomes one replacement character, not one per byte: an overlong zero,
    // a surrogate and a character cut short.
    EXPECT_EQ(decodeUtf8("\xC0\x80z\xED\xA0\x80\xE2\x88"), U"\uFFFDz\uFFFD\uFFFD");
    EXPECT_EQ(truncateUtf8("Пауза", 2), "Па");
}

TEST(Random, ASeedGivesTheSameNumbersEverywhere) {
    seedRandom(5489);  // the generator's published first numbers are 3499211612 and 581869302
    // 3499211612 / 2^32 is 0.8147, so the draw is scaled to 814; a remainder would give 612.
    EXPECT_EQ(randomBelow(1000), 814u);
    EXPECT_NEAR(randomUnit(), 0.135477f, 1e-6);
}

TEST(Notifications, ObserversComeAndGoDuringAPost) {
    std::string heard;
    Subscription first, second, late;
    first = Subscription("boom", nullptr, [&](const Dictionary& payload) {
        // The callback drops its own subscription and goes on using its captures, so the post must
        // keep the running function alive.
        first = {};
        second = {};
        // A subscription made during a post first hears the next one.
        late = Subscription("boom", nullptr, [&](const Dictionary&) { heard += "late"; });
        heard += payload["who"].asString();
    });
    second = Subscription("boom", nullptr, [&](const Dictionary&) { heard += "second"; });
    postNotification("boom", {{"who", "first"}});
    postNotification("other");
    EXPECT_EQ(heard, "first");
    postNotification("boom");
    EXPECT_EQ(heard, "firstlate");
}

using PropertyListTest = EngineTest;

TEST_F(PropertyListTest, ReadsBackWhatItPrintsAsTexts) {
    assets.write("a.plist",
                 printPropertyList({{"<&>", " "}, {"all", Array{3, 0.1, true, Vec2{1.5f, 2}, Dictionary{}}}}));
    EXPECT_TRUE(readPropertyList("a.plist") ==
                (Dictionary{{"<&>", " "}, {"all", Array{"3", "0.1", "1", "{1.5,2}", Dictionary{}}}}));
}

TEST_F(PropertyListTest, ABadFileGivesOneErrorLine) {
    std::string deep = "<plist><dict><key>a</key>";
    // These 50,000 arrays are properly closed, so only their depth can be the reason for refusal.
    for (const char* tag : {"<array>", "</array>"})
        for (int i = 0; i < 50'000; ++i) deep += tag;
    for (const std::string& text :
         std::vector<std::string>{"", "<plist><dict><key>a", "<plist><array/></plist>",
                                  "<plist><dict><key>a</key></dict></plist>", "<plist><dict><true/></dict></plist>",
                                  "<plist><dict>x<key>a</key><true/></dict></plist>", deep + "</dict></plist>"}) {
        assets.write("bad.plist", text);
        EXPECT_FALSE(readPropertyList("bad.plist")) << text.substr(0, 60);
        EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(HasSubstr("bad.plist")));
    }
}

}  // namespace
}  // namespace engine
