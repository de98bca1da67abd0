/*
 * Checks the player's progress from three sides: the rules that turn wins into stars, open levels
 * and chapters; the text form in which progress goes to and from the protected save file; and the
 * energy and free spin that come back with time. The rule tests act on the live progress, where
 * win() applies one level's result. Most file tests use loadFrom(), which writes a dictionary to
 * disk and reads it back as saved progress. The clock is moved by hand, in seconds.
 */
#include <filesystem>

#include "platform/Files.h"
#include "shell/storage/FileOperation.h"
#include "support/GameTest.h"

namespace {

using engine::Array;
using engine::Dictionary;

constexpr int kMinute = 60;

class Progress : public GameTest {
protected:
    // The level number has to be set first, because the result goes to the current playing level.
    // True means that this win opened a new level; a replay gives false, and so does the last
    // level.
    static bool win(int level, int stars, int score = 100) {
        progress().setCurrentPlayingLevelNumber(level);
        progress().applyCurrentPlayingLevelWithProgress(stars, score);
        return progress().unlockNextLevelIfNeeded();
    }

    static GameProgress loadFrom(const Dictionary& file) {
        FileOperation::saveDicToFileWithProtection(file, "player_progress.db");
        return savedProgress();
    }
};

TEST_F(Progress, WinsOpenLevelsAndKeepTheBestResult) {
    // An open level without stars reads 0, while one that is still closed reads -1.
    EXPECT_EQ(progress().getStarsCountOfLevel(0, 1), 0);
    EXPECT_EQ(progress().getStarsCountOfLevel(0, 2), -1);

    EXPECT_TRUE(win(1, 1, 500));
    EXPECT_EQ(progress().getProgressLevelNumber(), 2);
    EXPECT_EQ(progress().getNeededEnergyForLevelStart(0, 1), 1);
    // Stars and score are kept as separate bests: the 3 stars come from the second win, the 500
    // points from the first. The totals add up bests and not replays, so they are 3 and 500 rather
    // than 6 and 1000.
    EXPECT_FALSE(win(1, 3, 200));
    EXPECT_FALSE(win(1, 2, 300));

    EXPECT_EQ(progress().getStarsCountOfLevel(0, 1), 3);
    EXPECT_EQ(progress().getSummaryStarsCount(), 3);
    EXPECT_EQ(progress().getSummaryScores(), 500);
    EXPECT_EQ(progress().getNeededEnergyForLevelStart(0, 1), 0);
}

TEST_F(Progress, ReadingAChapterOpensItsFirstLevelInTheSaveFile) {
    EXPECT_EQ(progress().getStarsCountOfLevel(0, 1), 0);
    EXPECT_FALSE(progress().getSpendEnergyFlagForLevel(3, 1));
    EXPECT_EQ(progress().getStarsCountOfLevel(4, 5), LevelProgress::kClosed);
    EXPECT_FALSE(progress().areAllLevelsOnChapterCompleted(0));
    progress().saveProgress();

    // The reads above left traces. Asking for level 1 created its open entry in chapters 0 and 3,
    // while asking for level 5 created just an empty chapter 4.
    const Dictionary levels{{"chapter_0", Dictionary{{"level_1", "0;0;f"}}},
                            {"chapter_3", Dictionary{{"level_1", "0;0;f"}}},
                            {"chapter_4", Dictionary{}}};
    EXPECT_EQ(FileOperation::readDicFromFileWithProtection("player_progress.db").value()["ProgressDic"], levels);
}

TEST_F(Progress, ALevelsTextGivesItsStarsScoreAndPayment) {
    struct Case {
        const char* text;
        int stars;
        int score;
        bool paid;
    };
    // The fields are stars, score and payment. Stars are held between -1 and 3 and the score does
    // not go below 0, so "9;-40;t" reads as 3, 0 and paid. The flag must be exactly "t": both "tt"
    // and a missing third field read as unpaid.
    for (const auto& [text, stars, score, paid] :
         {Case{"2;120;t", 2, 120, true}, Case{"0;0;f", 0, 0, false}, Case{"3;50;tt", 3, 50, false},
          Case{"1;7", 1, 7, false}, Case{"9;-40;t", 3, 0, true}, Case{"-5;0;f", -1, 0, false}}) {
        EXPECT_EQ(GameProgress::getStarsCountFromLevelProgressString(text), stars) << text;
        EXPECT_EQ(GameProgress::getScoresCountFromLevelProgressString(text), score) << text;
        EXPECT_EQ(GameProgress::getSpendEnergyFlagFromLevelProgressString(text), paid) << text;
    }
    EXPECT_EQ(GameProgress::createLevelProgressStringFromParams(2, 120, 1), "2;120;t");
    EXPECT_EQ(GameProgress::createLevelProgressStringFromParams(0, 0, 2), "0;0;f");
}

TEST_F(Progress, StarsOpenTheNextChapterAndTheLastLevelOpensNoOther) {
    // 24 levels at 3 stars and one at 2 make 74, one too few for chapter 1. The single star of
    // level 26 makes 75 and opens it. Levels 27 to 30 add four more, which gives the 79 below.
    for (int level = 1; level <= 24; ++level) win(level, 3);
    win(25, 2);
    EXPECT_FALSE(progress().isChapterNumberUnlocked(1));
    win(26, 1);
    EXPECT_TRUE(progress().isChapterNumberUnlocked(1));
    EXPECT_FALSE(progress().isChapterNumberUnlocked(2));

    for (int level = 27; level <= 29; ++level) win(level, 1);
    EXPECT_FALSE(progress().getLastLevelCompletedFlag());
    EXPECT_FALSE(win(30, 1));
    EXPECT_TRUE(progress().getLastLevelCompletedFlag());
    EXPECT_EQ(progress().getStarsCountOfChapter(0), 79);
    progress().updateCurrentProgressLevel();
    EXPECT_EQ(progress().getProgressLevelNumber(), GameProgress::kNoLevel);
}

TEST_F(Progress, ABonusAppearsAtItsLevelOrOnceOwned) {
    const auto shieldAt = [](int chapter, int level) {
        progress().currentPlayingChapterNumber = chapter;
        progress().setCurrentPlayingLevelNumber(level);
        return progress().isBonusAvailable(eBonusTypes::Shield);
    };
    // The shield arrives at level 14 of chapter 0. Level 1 of chapter 1 passes too, so the chapter
    // is weighed before the level number.
    EXPECT_FALSE(shieldAt(0, 13));
    EXPECT_TRUE(shieldAt(0, 14));
    EXPECT_TRUE(shieldAt(1, 1));
    // A count of 0 already means owned, so the shield is then available even at level 1.
    player().setBonusTypeCount(eBonusTypes::Shield, 0);
    EXPECT_TRUE(shieldAt(0, 1));

    // A lesson outranks both rules: while it is the earthquake's, the shield is withheld although
    // it is owned.
    progress().setCurrentPlayingTutorialKey(eTutorialsKeys::EarthquakeBonus);
    EXPECT_FALSE(progress().isBonusAvailable(eBonusTypes::Shield));
    EXPECT_TRUE(progress().isBonusAvailable(eBonusTypes::Earthquake));
}

TEST_F(Progress, AFullSaveIsWrittenBackAsItWasRead) {
    // Values are compared as text, so the writer must spell them as they stand here, down to the
    // six decimals. Both recovery time stamps are above 2147483647, and the second is above
    // 4294967295 as well, so a 32-bit number on the way would spoil them.
    const Dictionary file{
        {"PlayerParameters", Dictionary{{"energy", "7"},
                                        {"diamonds", "120"},
                                        {"maxEnergy", "25"},
                                        {"energyRecoverTime", "6"},
                                        {"tutorialFlags", "6"},
                                        {"hintsFlags", "3"},
                                        {"tutorialSpecialLevelFlags", "10"},
                                        {"energyRecoverTimeStamp", "4000000000"},
                                        {"freeSpinRecoverTimeStamp", "5000000000"},
                                        {"lotterySpinCount", "2"},
                                        {"superBombs", "-1"},
                                        {"shields", "0"},
                                        {"earthquakes", "4"},
                                        {"bombsUpgrade", "5"},
                                        {"socialDimondsWereReceived", "true"},
                                        {"socialEnergyWasReceived", "true"},
                                        {"tutorialSpecialLevelAwardFlag", "true"},
                                        {"facebookHidden", "true"}}},
        {"ProgressDic", Dictionary{{"chapter_2", Dictionary{{"level_1", "2;120;t"}, {"level_2", "0;0;f"}}}}},
        {"lastMapOffsetPoint", "{-310.500000,0.000000}"},
        {"lastChapter", "2"},
        {"unlockedChaptersFlags", "5"},
        {"summaryStars", "2"},
        {"progressLevelNumber", "2"},
        {"progressChapterNumber", "2"},
        {"syncTimestamp", "12.500000"},
        {"unlimitedEnergy", "true"},
        {"noAd", "true"},
        {"competitionLayerHidden", "true"},
        {"firstLaunch", "no"},
        {"videoOfferStamsList", Array{"30", "20"}},
    };
    GameProgress loaded = loadFrom(file);
    EXPECT_EQ(loaded.getStarsCountOfLevel(2, 1), 2);
    EXPECT_EQ(loaded.getScoresCountOfLevel(2, 1), 120);
    EXPECT_TRUE(loaded.getSpendEnergyFlagForLevel(2, 1));
    // Without a soundEnabled entry the sound is off. As the written file must equal the one read,
    // off is also saved by leaving the entry out.
    EXPECT_FALSE(loaded.getPlayerParameters()->getSoundEnabled());

    loaded.saveProgress();
    EXPECT_EQ(FileOperation::readDicFromFileWithProtection("player_progress.db"), file);
}

TEST_F(Progress, UnusableSavedValuesReadAsAbsentAndTheFileIsKeptAside) {
    const std::string folder = engine::files::writableDirectory();
    // The bad values cover wrong types, numbers out of range, unknown keys and text that is not
    // wholly a number, such as "3 " with its trailing space.
    GameProgress loaded = loadFrom({
        {"PlayerParameters",
         Dictionary{{"energy", Array{}}, {"diamonds", "-5"}, {"energyRecoverTime", "0"}, {"shi0lds", "3"}}},
        {"ProgressDic", Dictionary{{"chapter_0", "text"}, {"chapter_1", Dictionary{{"level_2", Array{}}}}}},
        {"lastChapter", "6"},
        {"progressLevelNumber", "0"},
        {"summaryStars", "3 "},
        {"lastMapOffsetPoint", "{nan,0}"},
        {"syncTimestamp", "soon"},
        {"videoOfferStamsList", Array{"30", "x"}},
        {"extra", "1"},
    });
    EXPECT_EQ(loaded.currentPlayingChapterNumber, 0);
    EXPECT_EQ(loaded.getLastMapOffset(), engine::Vec2{});
    EXPECT_EQ(loaded.getStarsCountOfLevel(1, 2), -1);
    EXPECT_EQ(loaded.getSummaryStarsCount(), 0);
    EXPECT_EQ(loaded.getProgressLevelNumber(), GameProgress::kNoLevel);
    // Chapter 0 was saved as plain text where a dictionary belongs. It has to work as a chapter
    // again, or this result would have nowhere to go.
    loaded.applyLevelProgress(0, 1, 2, 10);
    EXPECT_EQ(loaded.getStarsCountOfLevel(0, 1), 2);

    PlayerParameters defaults;
    defaults.setSoundEnabled(false);
    EXPECT_EQ(loaded.getPlayerParameters()->descriptionDictionary(), defaults.descriptionDictionary());

    const std::string aside = folder + "player_progress.db.damaged";
    // std::exchange empties the error log as it hands the messages over. The single message must
    // give the path of the entries left out, with nested keys joined by slashes, and end with the
    // place of the copy.
    EXPECT_THAT(std::exchange(log.errors, {}),
                testing::ElementsAre(testing::AllOf(
                    testing::HasSubstr("player_progress.db holds values that no game writes, which were left out: "
                                       "PlayerParameters/energy, PlayerParameters/diamonds, "
                                       "PlayerParameters/energyRecoverTime, PlayerParameters/shi0lds, "
                                       "ProgressDic/chapter_0, ProgressDic/chapter_1/level_2, lastChapter, "
                                       "summaryStars, progressLevelNumber, lastMapOffsetPoint, syncTimestamp, "
                                       "videoOfferStamsList, extra;"),
                    testing::EndsWith("kept as " + aside))));
    // This has to come before the save below, which overwrites the damaged file that the copy is
    // compared with.
    EXPECT_EQ(engine::files::read(aside), engine::files::read(folder + "player_progress.db"));

    // What the game wrote over it reads whole, and the kept copy stays as it was.
    const auto kept = engine::files::read(aside);
    loaded.saveProgress();
    savedProgress();
    EXPECT_EQ(engine::files::read(aside), kept);
    EXPECT_FALSE(std::filesystem::exists(aside + ".2"));
}

TEST_F(Progress, WhatAGameWritesIsTakenWhole) {
    // A fresh player's save, and the values at the ends of what a game writes.
    progress().saveProgress();
    savedProgress();
    // These values lie at the edges that must still be accepted. Chapter 5 passes where 6 was
    // refused in the test above, and 540 stars are 3 for each of 30 levels in 6 chapters.
    GameProgress loaded = loadFrom({
        {"PlayerParameters", Dictionary{{"superBombs", "-1"}, {"soundEnabled", "yes"}}},
        {"ProgressDic", Dictionary{{"chapter_0", Dictionary{{"level_0", "0;0;f"}, {"level_30", "-1;-1;t"}}}}},
        {"lastMapOffsetPoint", "{-1200.000000,0.000000}"},
        {"unlockedChaptersFlags", "-1"},
        {"summaryStars", "540"},
        {"progressLevelNumber", "-1"},
        {"progressChapterNumber", "5"},
        {"lastChapter", "5"},
        {"syncTimestamp", "0.000000"},
        {"firstLaunch", "yes"},
    });
    EXPECT_EQ(loaded.getSummaryStarsCount(), 540);
    EXPECT_EQ(loaded.getLastMapOffset(), (engine::Vec2{-1200, 0}));
    EXPECT_FALSE(std::filesystem::exists(engine::files::writableDirectory() + "player_progress.db.damaged"));
}

TEST_F(Progress, EnergyComesBackByTheClockUpToTheCeiling) {
    game.moveClock(3'000'000'000);  // well past 2038
    unsigned secondsLeft = 0;
    // Energy starts at its ceiling of 20, and a unit returns in 5 minutes. Taking 5 starts the
    // countdown; taking one more after 299 seconds does not restart it, so 1 second is left. Six
    // units are then missing: that second plus five waits of 5 minutes.
    player().decreaseEnergyForValue(5);
    game.moveClock(5 * kMinute - 1);
    player().decreaseEnergyForValue(1);
    EXPECT_FALSE(player().updateEnergyRecovering(&secondsLeft));
    EXPECT_EQ(secondsLeft, 1);
    EXPECT_EQ(player().timeForFullEnergyRecover(), 25 * kMinute + 1);

    // The first second brings energy from 14 to 15, and the ten minutes bring two more units.
    game.moveClock(10 * kMinute + 1);
    EXPECT_TRUE(player().updateEnergyRecovering());
    EXPECT_EQ(player().getEnergy(), 17);

    // 200 minutes would be worth 40 units, but recovery stops at 20. Energy that is given outright
    // may go above the ceiling: 25 stays 25, and the update does not trim it.
    game.moveClock(200 * kMinute);
    player().updateEnergyRecovering();
    EXPECT_EQ(player().getEnergy(), 20);

    player().increaseEnergyForValue(5);
    EXPECT_FALSE(player().updateEnergyRecovering());
    EXPECT_EQ(player().getEnergy(), 25);
}

TEST_F(Progress, TheFreeSpinReturnsAfterThreeDays) {
    EXPECT_TRUE(player().isFreeLotterySpinAvaible());
    player().fixFreeSpinRecoverTimeStamp();
    // Three days are 259200 seconds, so this stops one second short and the next step completes
    // them.
    game.moveClock(259'199);
    EXPECT_FALSE(player().isFreeLotterySpinAvaible());
    game.moveClock(1);
    EXPECT_TRUE(player().isFreeLotterySpinAvaible());
}

}  // namespace
