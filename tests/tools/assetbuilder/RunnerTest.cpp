#include "ContentFixture.h"

namespace assets {

using RunnerTest = ContentFixture;

TEST_F(RunnerTest, BuildsOnlyWhatChangedOrWentMissing) {
    write("layouts/a.xml", "<a/>");
    write("layouts/b.xml", "<b/>");
    EXPECT_EQ(build("layout a").built, 1);
    EXPECT_FALSE(exists(output("ccb_menu/b.ccbi")));
    expectBuilds();
    EXPECT_EQ(build().built, 0);

    write("layouts/a.xml", "<c/>");
    EXPECT_EQ(build().built, 1);
    EXPECT_EQ(readFile(output("ccb_menu/a.ccbi")), "<c/>");
    remove(output("ccb_menu/b.ccbi"));
    EXPECT_EQ(build().built, 1);
}

TEST_F(RunnerTest, RemovesOnlyItsOwnOrphans) {
    write("particles/smoke.json", R"({"speed": 2.5})");
    writeFile(output("particles/stranger.plist"), "");
    expectBuilds();
    EXPECT_THAT(compact("particles/smoke.plist"), testing::HasSubstr("<key>speed</key><real>2.5</real>"));

    write("particles/smoke.json", "{\n,");
    expectError("smoke.json", "line 2");
    EXPECT_TRUE(exists(output("particles/smoke.plist")));

    remove(source("particles/smoke.json"));
    expectBuilds();
    EXPECT_FALSE(exists(output("particles/smoke.plist")));
    EXPECT_TRUE(exists(output("particles/stranger.plist")));
}

TEST_F(RunnerTest, AFailedJobStopsNoOtherAndFailsAgain) {
    write("layouts/bad.xml", "<a>\n</b>");
    write("layouts/good.xml", "<a/>");
    expectError("bad.xml", "line 2");
    EXPECT_TRUE(exists(output("ccb_menu/good.ccbi")));
    expectError("bad.xml", "line 2");
}

}  // namespace assets
