/*
 * Proves a level by playing it: its own solution on three screen sizes and, if asked, many inexact
 * and blind plays on the first. Each screen gets a child process, whose answer comes back as text,
 * with a mark in front if it failed. A failed demand is thrown as an exception that says why.
 * Apart from this, findRepeats compares level files with each other without playing them.
 */
#include "levels/Checker.h"

#include <cstdio>
#include <map>

#include "core/Text.h"
#include "levels/DesignRules.h"
#include "levels/Processes.h"
#include "levels/QuietDriver.h"
#include "levels/Stage.h"
#include "levels/Trials.h"

namespace levels {

namespace {

constexpr int kMostUsesOfABuilding = 3;
// Serves both for printing and for scanning, so describe and parse stay in step. Its semicolon is
// where parse starts to read, so no later part may hold another.
constexpr const char* kTriesFormat = "; shaky %d win %d***, blind %d win %d***";
constexpr char kFailureMark = '!';

void require(bool holds, const std::string& otherwise) {
    if (!holds) throw playtest::Failure(otherwise);
}

// Every play goes through here, so a crash or a logged error fails the level even if the play
// wins.
Outcome playWithoutErrors(Stage& stage, const std::vector<Round>& rounds) {
    const Outcome outcome = stage.play(rounds);
    require(!outcome.crashed, "the game crashed");
    require(outcome.errors == 0, "the game logged errors");
    return outcome;
}

Tries tryThoroughly(Stage& stage, const Level& level) {
    Tries tries;
    for (int i = 0; i < kShakyTries; ++i) {
        const Outcome outcome = playWithoutErrors(stage, shakyPlay(level, level.solution, i));
        // wins and earnsThreeStars count as 0 or 1, so these are tallies.
        tries.shakyWins += outcome.wins(level.target);
        tries.shakyThreeStars += outcome.earnsThreeStars(level.target);
    }
    for (int i = 0; i < kBlindTries; ++i) {
        const Outcome outcome = playWithoutErrors(stage, {blindPlay(level, i)});
        tries.blindWins += outcome.wins(level.target);
        tries.blindThreeStars += outcome.earnsThreeStars(level.target);
    }
    // Inexact copies of the solution must win often enough and also earn three stars often enough.
    require(tries.shakyWins >= kShakyWinsNeeded && tries.shakyThreeStars >= kShakyThreeStarsNeeded,
            "its solution needs too exact a finger" + tries.describe());
    // Binds only levels that must be puzzles: blind play may earn three stars there at most
    // kBlindThreeStarsAllowed times.
    require(!mustBePuzzle(level.id) || tries.blindThreeStars <= kBlindThreeStarsAllowed,
            "it is no puzzle" + tries.describe());
    return tries;
}

enum class Demand { Win, ThreeStars, Thorough };

std::string checkHere(const Level& level, const desktop::HostOptions& screen, Demand demand) {
    QuietDriver driver({.host = screen});
    Stage stage(driver, level);
    // The building is watched standing before its height is measured and before any bomb goes off.
    stage.watchItStand();
    require(stage.height() >= level.target + kLeastDrop, "it stands less than a unit above its target");
    stage.requireClearView();

    const Outcome outcome = playWithoutErrors(stage, level.solution);
    // Made before the checks, because a failed win quotes it: "it falls from 9.0 to 6.5, target
    // 5.0".
    std::string summary =
        engine::format("falls from %.1f to %.1f, target %.1f", stage.height(), outcome.height, level.target);
    require(outcome.placedAll, "a bomb of its solution can't be placed");
    require(outcome.wins(level.target), "its solution doesn't win: it " + summary);
    // Win stops here, so neither stars nor tries matter on the screens that ask only for it.
    if (demand == Demand::Win) return summary;
    require(outcome.stars == 3, engine::format("its solution earns %d stars", outcome.stars));
    return demand == Demand::Thorough ? summary + tryThoroughly(stage, level).describe() : summary;
}

// A process has one screen for life.
std::string checkOn(const Level& level, const desktop::HostOptions& screen, Demand demand) {
    // An exception can't cross to the parent process, so its message returns behind the failure
    // mark. A passing answer starts with "falls" and can't be mistaken for one.
    std::string answer = runInChild([&] {
                             try {
                                 return checkHere(level, screen, demand);
                             } catch (const std::exception& error) {
                                 return kFailureMark + std::string(error.what());
                             }
                         }).value_or(kFailureMark + std::string("the game crashed"));
    // The + 1 drops the mark: "!the game crashed" becomes "at 800x480, the game crashed".
    require(!answer.starts_with(kFailureMark),
            engine::format("at %dx%d, %s", screen.width, screen.height, answer.c_str() + 1));
    return answer;
}

}  // namespace

std::string Tries::describe() const {
    return engine::format(kTriesFormat, shakyWins, shakyThreeStars, blindWins, blindThreeStars);
}

Tries Tries::parse(const std::string& text) {
    Tries tries;
    // Needs a text that holds a semicolon, or substr throws. "; shaky 9 win 8***, blind 3 win
    // 1***" gives 9, 8, 3 and 1, whatever stands before it.
    std::sscanf(text.substr(text.rfind(';')).c_str(), kTriesFormat, &tries.shakyWins, &tries.shakyThreeStars,
                &tries.blindWins, &tries.blindThreeStars);
    return tries;
}

std::string check(const LevelFile& file, bool thorough) {
    const Level level = file.compile();
    requireSoundDesign(level);
    requireFairSolution(level);
    // The stars, and the tries if thorough, are judged on this screen alone, and its summary is
    // the answer. The other two must only win, but a failure on either still fails the level.
    std::string summary = checkOn(level, {1280, 720}, thorough ? Demand::Thorough : Demand::ThreeStars);
    checkOn(level, {800, 480}, Demand::Win);
    checkOn(level, {1920, 1080}, Demand::Win);
    return summary;
}

std::vector<std::string> findRepeats(const std::vector<LevelFile>& files) {
    std::vector<std::string> repeats;
    std::map<std::string, std::string> owners;
    std::map<std::string, int> uses;
    for (const LevelFile& file : files) {
        const auto claim = [&](const std::string& key, const char* what) {
            // The first file keeps the key. If three files share it, the second and the third are
            // each reported against the first.
            const auto [owner, isNew] = owners.emplace(key, file.name());
            if (!isNew) repeats.push_back(file.name() + ": it has the " + what + " of " + owner->second);
        };
        claim(file.id().assetPath(), "number");
        // The count goes up before the test, so three uses pass and the fourth and later ones are
        // reported.
        if (++uses[file.building()] > kMostUsesOfABuilding)
            repeats.push_back(file.name() + ": its building has been used three times");
        try {
            claim(arrangementOf(file.compile()), "beams");
        } catch (const std::runtime_error& error) {
            // A level that doesn't compile becomes a line of the report, and the remaining files
            // are still compared.
            repeats.push_back(file.name() + ": " + error.what());
        }
    }
    return repeats;
}

}  // namespace levels
