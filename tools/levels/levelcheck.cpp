/*
 * Puts the chosen level files through levels::check and turns the outcome into an exit code. main
 * builds the Batch, and run gathers a line for each level that passes, looks for repeats among all
 * the files and, under --thorough, has reportChapters parse those lines into percentages. The code
 * is 0 when everything holds, 1 when a check fails and 2 when an exception ends the run.
 */
#include <cstdio>

#include "levels/Batch.h"
#include "levels/Checker.h"
#include "levels/Trials.h"

namespace {

using levels::LevelId;
using Lines = std::map<LevelId, std::string>;

constexpr const char* kUsage = "usage: levelcheck [--thorough] [--jobs N] [--levels DIR] [CHAPTER [LEVEL...]]";

/// The percentage of one kind of try over the levels of some chapters; nothing when there are none.
std::optional<double> percentOf(const Lines& lines, int first, int last, int levels::Tries::*count, int tries) {
    // Wins and tries are summed before dividing, so levels weigh alike: 10 and 30 wins at 100
    // tries each give 100 * 40 / 200 = 20 percent.
    double sum = 0, total = 0;
    for (const auto& [id, line] : lines) {
        if (id.chapter < first || id.chapter > last) continue;
        sum += levels::Tries::parse(line).*count;
        total += tries;
    }
    return total > 0 ? std::optional(100 * sum / total) : std::nullopt;
}

/// Prints each chapter's figures, and answers whether chance wins less often at the end of the game than at its start.
bool reportChapters(const Lines& lines) {
    using levels::Tries;
    const auto blindWins = [&](int first, int last) {
        return percentOf(lines, first, last, &Tries::blindWins, levels::kBlindTries);
    };
    for (int chapter = 0; chapter <= LevelId::kTutorials; ++chapter) {
        // A chapter without lines has no percentage, so it is skipped here; the dereference in
        // percent below relies on that.
        if (!blindWins(chapter, chapter)) continue;
        const auto percent = [&](int Tries::*count, int tries) {
            return *percentOf(lines, chapter, chapter, count, tries);
        };
        std::printf("%s: a shaky finger wins %.0f %% (three stars %.0f %%), blind play %.0f %% (%.0f %%)\n",
                    LevelId{chapter}.folder().c_str(), percent(&Tries::shakyWins, levels::kShakyTries),
                    percent(&Tries::shakyThreeStars, levels::kShakyTries),
                    percent(&Tries::blindWins, levels::kBlindTries),
                    percent(&Tries::blindThreeStars, levels::kBlindTries));
    }
    const auto early = blindWins(0, 1), late = blindWins(4, 5);
    // With either end missing, as when one chapter is checked alone, there is nothing to compare
    // and the answer is true. Equal figures fail.
    if (!early || !late || *late < *early) return true;
    std::puts("FAIL blind play wins no less often in the last two chapters than in the first two");
    return false;
}

bool run(const levels::Batch& batch) {
    const bool thorough = batch.has("--thorough");
    const std::vector<levels::LevelFile> files = batch.files();
    const Lines passed = batch.run([&](const levels::LevelFile& file) { return levels::check(file, thorough); });
    const std::vector<std::string> repeats = levels::findRepeats(files);
    for (const std::string& repeat : repeats) std::printf("FAIL %s\n", repeat.c_str());
    // reportChapters stands first so that its figures are printed even when levels have failed or
    // repeat.
    return (!thorough || reportChapters(passed)) && passed.size() == files.size() && repeats.empty();
}

}  // namespace

int main(int argc, char** argv) try {
    return run(levels::Batch(argc, argv, {{"--thorough", ""}})) ? 0 : 1;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n%s\n", error.what(), kUsage);
    return 2;
}
