/*
 * Checks that saved dictionaries survive the round trip to disk and that a bad file or a failed
 * save leaves earlier data intact. Content goes through JSON and a scrambling step into a file in
 * the writable directory, which the fixture points at a temporary folder of its own; reading takes
 * the same way back. The tests damage, block or interrupt that path and look at what load()
 * returns, what is logged and which files remain. A missing file gives an empty result, a damaged
 * one is moved aside, and an unreadable one ends the process.
 */
#include "shell/storage/FileOperation.h"

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "platform/Files.h"
#include "platform/Host.h"
#include "shell/storage/AppUpdateManager.h"
#include "shell/storage/JSONConverter.h"
#include "support/GameTest.h"

namespace {

using engine::Array;
using engine::Dictionary;

class SaveFile : public testing::Test {
protected:
    SaveFile() { engine::host().writableDirectory = data.path(); }

    static void save(const Dictionary& content) { FileOperation::saveDicToFileWithProtection(content, "test.db"); }
    static std::optional<Dictionary> load() { return FileOperation::readDicFromFileWithProtection("test.db"); }
    std::string bytesOf(const std::string& name) const { return engine::files::read(data.path() + name).value(); }

    playtest::TemporaryFolder data;
    LogRecorder log;
};

TEST_F(SaveFile, HoldsScrambledJsonAndKeepsTheKindsOfItsValues) {
    EXPECT_FALSE(load());
    // The long run of one letter meets that letter in the key, which scrambles to a zero byte.
    const Dictionary content{{"text", "12"},
                             {"number", -2.9},
                             {"flag", true},
                             {"nothing", {}},
                             {"list", Array{Dictionary{{"long", std::string(100, 'e')}}}}};
    save(content);
    EXPECT_EQ(load(), content);

    std::string bytes = bytesOf("test.db");
    EXPECT_THAT(bytes, testing::Not(testing::HasSubstr("number")));
    // encryptionFunc() undoes itself: run over the scrambled bytes, it gives the JSON text back.
    FileOperation::encryptionFunc(bytes);
    EXPECT_THAT(bytes, testing::StartsWith("{\n\t\"text\":\t\"12\","));
    EXPECT_THAT(bytes, testing::EndsWith("}"));
}

TEST_F(SaveFile, EveryDamagedOneIsKeptAsideBeforeTheNextSave) {
    const std::pair<std::string, std::string> damages[] = {
        {"", "test.db.damaged"}, {"{\"energy\": \"2", "test.db.damaged.2"}, {"[1, 2]", "test.db.damaged.3"}};
    for (auto [damaged, aside] : damages) {
        // damaged is a copy made for this pass, so scrambling it in place leaves the table as it
        // was, and the second loop can scramble it afresh to compare.
        FileOperation::encryptionFunc(damaged);
        data.write("test.db", damaged);
        log.errors.clear();

        EXPECT_FALSE(load());
        EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr(aside)));
        save({});
    }
    for (auto [damaged, aside] : damages) {
        FileOperation::encryptionFunc(damaged);
        EXPECT_EQ(bytesOf(aside), damaged) << aside;
    }
}

TEST_F(SaveFile, ADamagedOneTakesTheNumberAfterTheHighestAndReplacesNothing) {
    namespace fs = std::filesystem;
    const std::string path = data.path() + "test.db";
    data.write("test.db.damaged", "first");
    // The link leads nowhere, so an existence check that follows links would call this name free.
    fs::create_symlink(data.path() + "nowhere", path + ".damaged.2");
    data.write("test.db.damaged.5", "fifth");
    // None of these may count as a numbered copy of test.db: were .07 or .9.tmp accepted, the next
    // number would be 8 or 10 instead of 6.
    for (const char* other : {"test.db.damaged.x", "test.db.damaged.07", "test.db.damaged.9.tmp", "other.db.damaged.9"})
        data.write(other, "other");
    for (const char* aside : {"test.db.damaged.6", "test.db.damaged.7"}) {
        data.write("test.db", "damaged");
        log.errors.clear();
        EXPECT_FALSE(load());
        EXPECT_THAT(log.errors,
                    testing::ElementsAre(testing::EndsWith(aside + std::string("; starting from the defaults"))));
        EXPECT_EQ(bytesOf(aside), "damaged");
        EXPECT_FALSE(fs::exists(path));
    }
    EXPECT_TRUE(fs::is_symlink(path + ".damaged.2"));
    EXPECT_EQ(bytesOf("test.db.damaged"), "first");
    EXPECT_EQ(bytesOf("test.db.damaged.5"), "fifth");
}

TEST(JsonText, KeepsWhatJsonCanHoldAndSaysWhatItLeavesOut) {
    LogRecorder log;
    const Dictionary plain{
        {"name", "Ж\"\n"}, {"list", Array{1.5, true, engine::Value()}}, {"inner", Dictionary{{"a", 1}}}};
    Dictionary withPoint = plain;
    // JSON has no form for a vector, so this entry is dropped with a log line and the rest must
    // come back equal to plain.
    withPoint.set("point", engine::Vec2{1, 2});
    EXPECT_EQ(JSONConverter::dictionaryFrom(JSONConverter::strFrom(withPoint)), plain);
    EXPECT_THAT(log.lines, testing::Contains("JSONConverter encountered an unrecognized type"));

    EXPECT_EQ(JSONConverter::dictionaryFrom(R"({"a": "1", "a": "2"})"), (Dictionary{{"a", "2"}}));
    for (const std::string& text :
         {std::string("[1, 2]"), std::string("{\"a\":"), std::string("{} x"), std::string("\"a\"")})
        EXPECT_FALSE(JSONConverter::dictionaryFrom(text)) << text;
}

TEST_F(SaveFile, OneThatCannotBeReadEndsTheProcessNamingIt) {
    // A directory can be opened for reading but not read, so it ends in the reading error and code
    // 3. The socket further down already fails on opening, with code 1.
    std::filesystem::create_directory(data.path() + "test.db");
    EXPECT_EXIT(load(), testing::ExitedWithCode(3), "Reading error: .*/test.db: Is a directory");

    // A socket is there, and nobody can open it as a file.
    std::filesystem::remove(data.path() + "test.db");
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = data.path() + "test.db";
    // Strictly less, so that a zero byte from the empty initializer remains after the path; copy()
    // writes none.
    ASSERT_LT(path.size(), sizeof(address.sun_path));
    path.copy(address.sun_path, path.size());
    ASSERT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    EXPECT_EXIT(load(), testing::ExitedWithCode(1), "File error: .*/test.db: No such device or address");
    close(socket);
}

TEST_F(SaveFile, AFullDiskLeavesTheOldOneWhole) {
    const Dictionary old{{"stars", "3"}};
    save(old);

    // By default SIGXFSZ kills a process that writes past its file size limit. Ignored, it lets
    // the write fail with an error instead, much as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops to 64 bytes; the hard one stays, so the old limit can be set
    // again.
    const rlimit tiny{64, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
    save({{"stars", std::string(1000, '9')}});
    save({{"stars", std::string(1000, '8')}});
    setrlimit(RLIMIT_FSIZE, &limit);

    // Once for the failing saves, with the reason, and again after one that succeeded.
    EXPECT_THAT(
        std::exchange(log.errors, {}),
        testing::ElementsAre(testing::AllOf(testing::HasSubstr("can not create file"), testing::HasSubstr("large"))));
    EXPECT_EQ(load(), old);
    save(old);
    setrlimit(RLIMIT_FSIZE, &tiny);
    save({{"stars", std::string(1000, '7')}});
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("can not create file")));
    EXPECT_EQ(load(), old);
}

TEST_F(SaveFile, AKillInMidSaveLeavesTheOldOrTheNew) {
    const Dictionary versions[] = {{{"padding", std::string(200'000, 'a')}}, {{"padding", std::string(300'000, 'b')}}};
    save(versions[0]);
    for (int round = 0; round < 40; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0)
            for (int turn = 0;; ++turn) save(versions[turn % 2]);  // until killed
        // The kill comes about 0.5 ms after the fork in round 0 and 14.93 ms after it in round 39,
        // to hit different moments of a save.
        usleep(500 + round * 370);
        kill(saver, SIGKILL);
        // Waiting makes sure the saver is gone before load() looks at the file.
        waitpid(saver, nullptr, 0);

        const auto found = load();
        ASSERT_TRUE(found == versions[0] || found == versions[1]) << "round " << round;
    }
}

TEST_F(SaveFile, TheUpdateHistoryReadsAsMuchOfAVersionAsThereIs) {
    EXPECT_EQ(AppUpdateManager::sharedManager()->getLastUpdatedVersion(), (sVersion{1, 0, 0}));

    // A manager apart from the shared one, so that 2.3.4 has to travel through the file to reach
    // the other.
    AppUpdateManager manager;
    FileOperation::saveDicToFileWithProtection({{"lastUpdatedVersion", "7"}}, "app_update_history.db");
    manager.loadData();
    EXPECT_EQ(manager.getLastUpdatedVersion(), (sVersion{7, 0, 0}));

    manager.setLastUpdatedVersion({2, 3, 4});
    manager.saveData();
    AppUpdateManager::sharedManager()->loadData();
    EXPECT_EQ(AppUpdateManager::sharedManager()->getLastUpdatedVersion(), (sVersion{2, 3, 4}));
}

}  // namespace
