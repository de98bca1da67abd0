/*
 * Checks where files are looked up, that a failed write keeps the old content, and that user
 * defaults reach the disk. The fixture offers two folders: assets for what is shipped and data for
 * what can be written.
 */
#include <filesystem>

#include "core/PropertyList.h"
#include "platform/Files.h"
#include "platform/UserDefaults.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using namespace testing;
using FilesTest = EngineTest;

TEST_F(FilesTest, FollowsTheSearchPathsAndTheOverlay) {
    assets.write("a", "root");
    assets.write("hd/a", "hd");
    data.write("hd/a", "overlay");
    EXPECT_EQ(files::read("a"), "root");
    files::setSearchPaths({"none", "hd"});
    EXPECT_EQ(files::read("a"), "hd");
    // Both spellings must give one path, so that a file is not known under two names.
    EXPECT_EQ(files::fullPath("a"), files::fullPath("hd/./a"));
    // The overlay mirrors the asset folder, including the search path, which is why its file is
    // "hd/a".
    host().overlayDirectory = data.path();
    EXPECT_EQ(files::read("a"), "overlay");

    // A folder does not count as a file, and asking adds no error line.
    EXPECT_FALSE(files::exists("hd"));
    EXPECT_FALSE(files::read("missing"));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("missing")));
}

TEST_F(FilesTest, AFailedWriteLeavesTheOldFile) {
    const std::string path = data.write("save", "oldest");
    ASSERT_TRUE(files::writeAtomically(path, "old"));
    // Writes to /dev/full fail as on a full disk. The link can be made only because the successful
    // write above left no temporary file behind.
    std::filesystem::create_symlink("/dev/full", path + ".tmp");
    EXPECT_FALSE(files::writeAtomically(path, "new"));
    EXPECT_EQ(files::read(path), "old");
}

TEST_F(FilesTest, UserDefaultsOutliveTheProcess) {
    // The file must be in place before the first getBool(), which depends on its content.
    const std::string path = data.write("user_defaults.plist", printPropertyList({{"earlier", true}}));
    EXPECT_TRUE(userDefaults::getBool("earlier"));
    EXPECT_FALSE(userDefaults::getBool("now"));
    userDefaults::setBool("now", true);
    userDefaults::flush();
    EXPECT_TRUE(readPropertyList(path) == (Dictionary{{"earlier", "1"}, {"now", "1"}}));
}

}  // namespace
}  // namespace engine
