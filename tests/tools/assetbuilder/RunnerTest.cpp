/*
 * Runs the builder several times over one content folder to see what it makes again, what it
 * deletes and how it goes on after an error. Each build starts from what the last one left, so the
 * order of the steps within a test matters.
 */
#include "ContentFixture.h"
#include "assetbuilder/core/Depfile.h"

namespace assets {

using RunnerTest = ContentFixture;

TEST_F(RunnerTest, BuildsOnlyWhatChangedOrWentMissing) {
    write("layouts/a.xml", "<a/>");
    write("layouts/b.xml", "<b/>");
    // The filter lets one job through, and the full build after it makes the other.
    EXPECT_EQ(build("layout a").built, 1);
    EXPECT_FALSE(exists(output("ccb_menu/b.ccbi")));
    expectBuilds();
    EXPECT_EQ(build().built, 0);

    write("layouts/a.xml", "<c/>");
    EXPECT_EQ(build().built, 1);
    EXPECT_EQ(readFile(output("ccb_menu/a.ccbi")), "<c/>");
    // The source is unchanged, but a missing output is reason enough to build.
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
    // The source is still there, so the output of the last good build stays. It goes once the
    // source is removed.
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
    // A failure is not remembered as done: the unchanged file is tried again.
    expectError("bad.xml", "line 2");
}

TEST_F(RunnerTest, TheDependencyRuleNamesEveryFileAndFolderAndWhatIsBuiltOnce) {
    write("layouts/a b.xml", "<a/>");
    write("sounds/effects/gameplay.sound", "sound click\n    tone hz=900 length=0.05\n");
    const std::string rule = dependencyRule(planAssets(source("")), output(""), output(".stamp"));
    using testing::HasSubstr;
    EXPECT_THAT(rule, testing::StartsWith(output(".stamp").string() + ": \\\n"));
    // Folders are listed as well, so that a file added to one makes the rule out of date.
    EXPECT_THAT(rule, HasSubstr(" " + source("layouts").string() + " \\\n"));
    EXPECT_THAT(rule, HasSubstr(" " + source("layouts").string() + "/a\\ b.xml "));
    EXPECT_THAT(rule, HasSubstr(" " + source("sounds/effects").string() + " "));
    // Read by the tunes from outside the content.
    EXPECT_THAT(rule, HasSubstr(".sf3"));
    // When a built file is deleted, the builder must run to make it again.
    EXPECT_THAT(rule, HasSubstr(" " + output("sounds/click.mp3").string() + " "));
    // The first and the last find agree as long as the path does not appear twice.
    const std::string sound = source("sounds/effects/gameplay.sound").string();
    EXPECT_EQ(rule.find(sound), rule.rfind(sound));
}

}  // namespace assets
