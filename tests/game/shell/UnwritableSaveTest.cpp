/*
 * Makes the game save where the save cannot be written, once through a limit on file size and once
 * through a folder without write permission. SetUp leaves a good save and launches the game, each
 * test breaks the writing around saveByLeaving, and TearDown checks that the game still answers
 * and the old save is intact.
 */
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "platform/Files.h"
#include "playtest/GameState.h"
#include "support/GameTest.h"

namespace {

namespace fs = std::filesystem;
using namespace testing;

/// The game with a save that it can no longer replace.
class UnwritableSave : public GameTest {
protected:
    void SetUp() override {
        progress().saveProgress();
        oldSave = engine::files::read(folder + "player_progress.db").value();
        game.launch();
        ASSERT_TRUE(reaches("scene", "menu"));
    }

    bool reaches(const char* key, const char* value) {
        return game.waitUntil([&] { return playtest::stateValue(key) == value; });
    }

    static void saveByLeaving() {
        // The change makes the new state differ from oldSave, so a save that went through would be
        // noticed in TearDown.
        player().increaseDiamondsForValue(5);
        engine::Director::instance().enterBackground();
    }

    void TearDown() override {
        engine::Director::instance().enterForeground();
        game.pressBack();
        EXPECT_TRUE(reaches("window", "QuitGameWindowLayer"));
        EXPECT_THAT(log.errors, Contains(AllOf(HasSubstr("can not create"), HasSubstr("player_progress.db"))));
        EXPECT_EQ(engine::files::read(folder + "player_progress.db"), oldSave);
        EXPECT_FALSE(fs::exists(folder + "player_progress.db.tmp"));
    }

    const std::string folder = engine::files::writableDirectory();
    std::string oldSave;
};

TEST_F(UnwritableSave, TheGamePlaysOnWithAFullDisk) {
    // The default action of this signal ends the process; ignored, the write fails with an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // The hard limit is kept, so the soft one can be raised again afterwards.
    const rlimit tiny{16, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
    saveByLeaving();
    setrlimit(RLIMIT_FSIZE, &limit);
}

TEST_F(UnwritableSave, TheGamePlaysOnInAReadOnlyFolder) {
    constexpr uid_t kNobody = 65534;
    const uid_t user = geteuid();
    fs::permissions(folder, fs::perms{0555});
    // Root would write there all the same.
    ASSERT_EQ(seteuid(user == 0 ? kNobody : user), 0);
    saveByLeaving();
    // The user comes back first, since changing the folder's permissions takes its owner or root.
    ASSERT_EQ(seteuid(user), 0);
    prctl(PR_SET_DUMPABLE, 1);  // a change of user clears it, and the leak checker needs it
    fs::permissions(folder, fs::perms::owner_all);
}

}  // namespace
