/*
 * Tests the level checker on variants of one real level, made by replacing text in its source. One
 * test spoils the level in several ways and expects a matching reason for each. Another removes
 * the solution, lets the solver work and checks the result. The last compares variants with each
 * other for repeated arrangements.
 */
#include <gmock/gmock.h>

#include <regex>

#include "levels/Checker.h"
#include "levels/Processes.h"
#include "levels/Solver.h"
#include "playtest/TemporaryFolder.h"

namespace levels {
namespace {

using testing::HasSubstr;

class CheckerTest : public testing::Test {
protected:
    /// The game's second level, with one change.
    LevelFile altered(const std::string& pattern, const std::string& replacement,
                      const std::string& name = "02_lookout") {
        // The source is the same level whatever `name` is. The name only sets the file written, so
        // variants that must exist side by side need different names.
        const std::string source = assets::readFile(LevelFile::defaultFolder() / "chapter_0/02_lookout.level");
        return LevelFile(
            folder.write("chapter_0/" + name + ".level", std::regex_replace(source, std::regex(pattern), replacement)));
    }

    // GoogleTest makes a new fixture for each test, so no variant outlives its test.
    playtest::TemporaryFolder folder;
};

TEST_F(CheckerTest, FailsASpoiledLevel) {
    const struct {
        const char* pattern;
        const char* replacement;
        const char* reason;
    } cases[] = {
        {"solution .*", "solution default 11,16", "doesn't win"},
        {"target .*", "target 0.5", "doesn't win"},
        {"target .*", "target 17", "less than a unit above"},
        {"slab 0 24", "slab 0 24\npost 30 3\nbeam 30 8", "moves by itself"},
        {"\nbox .*", "\nbox -14", "its solution earns"},
        {"default=2", "default=1", "more bombs than it stocks"},
        {"default=2", "default=2 fire=1", "too early for fire"},
        {"\ngirl", "\nman", "needs a girl"},
    };
    // A pattern that starts with \n matches only at the start of a line, and its replacement has
    // to put the line break back.
    for (const auto& spoiled : cases)
        EXPECT_THAT([&] { check(altered(spoiled.pattern, spoiled.replacement), false); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(spoiled.reason)))
            << spoiled.replacement;
}

TEST_F(CheckerTest, PassesWhatTheSolverWrites) {
    const LevelFile unsolved = altered("(target|solution) .*", "");
    ASSERT_TRUE(runInChild([&] { return solve(unsolved, {}); }));
    // The level is selected from the folder again, because `unsolved` was made before the solver
    // ran.
    EXPECT_NO_THROW(check(LevelFile::select(folder.path(), {}).front(), true));
}

TEST_F(CheckerTest, KnowsAnArrangementInAnotherMaterial) {
    const LevelFile stone = altered("\nstorey", "\nstone storey", "06_fort");
    // Another `over` count makes the arrangement a different one. A cone for a fence doesn't, nor
    // does stone.
    EXPECT_THAT(findRepeats({altered("over=2", "over=1"), stone}), testing::IsEmpty());
    EXPECT_THAT(findRepeats({altered("fence", "cone"), stone}),
                testing::ElementsAre(HasSubstr("beams of chapter_0/02")));
}

}  // namespace
}  // namespace levels
