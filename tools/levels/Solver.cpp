/*
 * Gives a level a solution and a target that hold up under inexact play, and saves both in its
 * source. Where there is a solution or a bonus to go by, that is tried first. Otherwise a survey
 * puts the best spots first in the file, the file is compiled again, and a Tuner searches for
 * bombs. The Tuner measures blind play before it searches, because that sets the ceiling and the
 * wanted target that candidates are held against. Its candidates all start from one standing
 * table.
 */
#include "levels/Solver.h"

#include <algorithm>
#include <cmath>

#include "core/Text.h"
#include "levels/DesignRules.h"
#include "levels/Processes.h"
#include "levels/QuietDriver.h"
#include "levels/Sandbox.h"
#include "levels/Search.h"
#include "levels/Survey.h"

namespace levels {

namespace {

/// The share of blind plays that should win, by chapter and then for the levels that need be no puzzle.
constexpr double kBlindWinShares[] = {0.55, 0.45, 0.35, 0.3, 0.2, 0.1, 0.85};
// Of the standing building's height.
constexpr double kUsualHighestTarget = 0.6;
constexpr double kHighestTarget = 0.75;
// In thirds.
constexpr double kLowestTarget = 3.5;
constexpr double kMargin = 0.3;
// With 15 seconds the survey gets about 6, and the search runs on until 15, or until 30 while
// nothing is solved.
constexpr double kSurveyShare = 0.4;
// The same as the height of a default Outcome. It has to stay above the height of every building,
// as it stands for a target that can't be had.
constexpr double kNever = 1000;
constexpr int kMostTries = 5000;

/// The lowest target under which so many of the outcomes win, or earn three stars.
double targetFor(int count, const std::vector<Outcome>& outcomes, bool threeStars) {
    // The padding keeps the index valid when too few outcomes qualify. With a count of 8 and only
    // 3 outcomes that do, the eighth height is kNever. The count must be at least 1.
    std::vector<double> heights(count, kNever);
    for (const Outcome& outcome : outcomes)
        if (outcome.goalsMet || !threeStars) heights.push_back(outcome.height);
    std::ranges::sort(heights);
    return heights[count - 1];
}

int countWins(const std::vector<Outcome>& outcomes, double target, bool threeStars) {
    return static_cast<int>(std::ranges::count_if(outcomes, [&](const Outcome& outcome) {
        return threeStars ? outcome.earnsThreeStars(target) : outcome.wins(target);
    }));
}

// To a tenth of a third, so 7.31 becomes 7.4. Rounding up lets the play that gave the height still
// win.
double roundedUp(double height) {
    return std::ceil(height * 10) / 10;
}

// A default one has kNever as its lowest target, so the Tuner counts as unsolved until a candidate
// gets through shake().
struct Candidate {
    std::vector<Round> rounds{};
    Outcome exact{};
    std::vector<Outcome> shaky{};
    /// The lowest target under which it passes the check, and the lowest under which it has room to spare.
    double lowestTarget = kNever;
    double easyTarget = kNever;
    double cost = kNever;
};

/// Tunes a level whose boxes and people have their spots.
class Tuner {
public:
    Tuner(playtest::Driver& driver, const Level& level) : level_(level), table_(driver, level) {
        table_.watchItStand();
        table_.skipToSetOff();
        // A building of 20 thirds gets min(16.7, 15) = 15, and one of 10 gets min(6.7, 7.5) = 6.7.
        // The margin is larger than what rounding adds, so only a fixed target can fail the check
        // below.
        highest_ = level.targetIsFixed
                       ? level.target
                       : roundedUp(std::min(table_.height() - kLeastDrop - kMargin, kHighestTarget * table_.height()));
        if (highest_ > table_.height() - kLeastDrop) throw std::runtime_error("its target is too close to its top");
    }

    // The answer can turn from true to false, because playBlind() may lower highest_.
    bool isSolved() const { return best_.lowestTarget <= highest_; }

    /// Answers its cost. It gives up on a candidate as soon as that can't be a solution.
    double consider(const std::vector<Round>& rounds) {
        Candidate candidate{rounds, table_.play(rounds)};
        const auto costOf = [&](const Outcome& outcome) {
            return countMissedGoals(level_, outcome) + 2 * std::max(outcome.height - highest_, 0.0) / table_.height() +
                   !outcome.earnsThreeStars(highest_);
        };
        // Costs fall into bands, so that a candidate that got further always beats one that
        // didn't: 3 or more without three stars, between 2 and 3 when shaking fails, at most 1.1
        // when it passes. With a height of 20, a ceiling of 15, a fall to 17 and one missed goal,
        // this is 3 + (1 + 0.2 + 1) + 0.085 = 4 + 1.285.
        candidate.cost = 3 + costOf(candidate.exact) + candidate.exact.height / table_.height() / 10 +
                         2 * !candidate.exact.placedAll;
        if (candidate.exact.placedAll && candidate.exact.earnsThreeStars(highest_)) shake(candidate);
        if (candidate.cost < best_.cost) best_ = candidate;
        return candidate.cost;
    }

    /// Learns how low the target must be for the level to be a puzzle, and where it suits the chapter.
    void playBlind() {
        for (int i = 0; i < kBlindTries; ++i) blind_.push_back(table_.play({blindPlay(level_, i)}));
        const bool puzzle = mustBePuzzle(level_.id);
        // The fifth lowest three-star height must lie above the ceiling, so that at most four
        // blind plays earn three stars. A height of 7.31 gives 7.4 - 0.2 = 7.2. With fewer than
        // five such plays it is kNever, and the ceiling stays.
        if (puzzle)
            highest_ = std::min(highest_, roundedUp(targetFor(kBlindThreeStarsAllowed + 1, blind_, true)) - 0.2);
        const double share = kBlindWinShares[puzzle ? level_.id.chapter : LevelId::kTutorials];
        const double usual = std::min(targetFor(static_cast<int>(share * kBlindTries), blind_, false),
                                      kUsualHighestTarget * table_.height());
        // The ceiling has the last word, even over kLowestTarget. In a building of 20 thirds, a
        // blind height of 9.43 is under the cap of 12 and gives 9.5.
        wanted_ = level_.targetIsFixed || guidedShot(level_)
                      ? highest_
                      : std::min(roundedUp(std::max(usual, kLowestTarget)), highest_);
    }

    void search(const std::vector<Round>& promising, double deadline, double lastDeadline, unsigned seed) {
        Search search(
            level_, [this](const Round& round) { return consider({round}); }, seed);
        // A solved level is still improved until its easy target is down to the wanted one, or
        // time or tries run out.
        for (int tries = 0; tries < kMostTries && best_.easyTarget > wanted_; ++tries) {
            if (processorSeconds() > (isSolved() ? deadline : lastDeadline)) return;
            if (tries < std::ssize(promising))
                search.consider(promising[tries]);
            else
                tries % 6 == 0 ? search.tryNewRound() : search.tryChange();
        }
    }

    // Only meaningful once isSolved(), which both callers of finish() make sure of.
    Level solved() const {
        Level level = level_;
        level.solution = best_.rounds;
        level.target = target();
        return level;
    }

    std::string summary() const {
        const double line = isSolved() ? target() : highest_;
        const auto beams = std::ranges::count(level_.parts, Role::Beam, &Part::role);
        return engine::format(
            "%ld beams, %.1f high, falls to %.1f, target %.1f; shaky %d win %d*** of %zu; blind %d win %d*** of %zu",
            beams, table_.height(), best_.exact.height, line, countWins(best_.shaky, line, false),
            countWins(best_.shaky, line, true), best_.shaky.size(), countWins(blind_, line, false),
            countWins(blind_, line, true), blind_.size());
    }

    // The order counts. A crashed outcome also looks too high and has missed its goals, and
    // goalsMet includes the condition, so only a box can be to blame after that has been ruled
    // out.
    std::string diagnosis() const {
        if (best_.exact.crashed) return "the game crashed";
        if (!best_.exact.wins(highest_) && !isTooEasy()) return "it stays too high: more bombs, or less to hold it up";
        if (!best_.exact.conditionHolds) return "the condition is not met: offer other spots for the people";
        if (!best_.exact.goalsMet) return "a box survives: offer spots where it is hit or falls onto something";
        if (isTooEasy()) return "too easy, blind play earns three stars: fewer bombs, or harder spots";
        return "only a lucky fall earns three stars: easier spots, or another bomb";
    }

private:
    // When blind play has lowered the ceiling, that height is at most 0.2 above it, so this holds.
    bool isTooEasy() const {
        return mustBePuzzle(level_.id) && targetFor(kBlindThreeStarsAllowed + 1, blind_, true) < highest_ + 1;
    }
    // Cutting it down to highest_ still passes the check, since a solved candidate has its lowest
    // target at or under that.
    double target() const { return std::min(std::max(best_.easyTarget, wanted_), highest_); }

    void shake(Candidate& candidate) {
        std::vector<Outcome>& shaky = candidate.shaky;
        for (int i = 0; i < kShakyTries; ++i) {
            shaky.push_back(table_.play(shakyPlay(level_, candidate.rounds, i)));
            // Stops when even a win in every remaining try wouldn't be enough. Three misses in a
            // row at the start leave 0 + 7, which is short of 8.
            const int left = kShakyTries - 1 - i, threeStars = countWins(shaky, highest_, true);
            candidate.cost = 2.9 - 0.1 * threeStars - 0.01 * i;
            if (countWins(shaky, highest_, false) + left < kShakyWinsNeeded ||
                threeStars + left < kShakyThreeStarsNeeded)
                return;
        }
        // Sparing none takes the height that 8 wins and 5 three-star plays need, sparing one that
        // of 9 and 7. If fewer than 7 plays met the goals, the easy target is beyond reach and
        // target() falls back on the ceiling.
        const auto heightSparing = [&](int tries) {
            return std::max({candidate.exact.height, targetFor(kShakyWinsNeeded + tries, shaky, false),
                             targetFor(kShakyThreeStarsNeeded + 2 * tries, shaky, true)});
        };
        candidate.lowestTarget = heightSparing(0);
        candidate.easyTarget = roundedUp(heightSparing(1) + kMargin);
        candidate.cost =
            std::min(candidate.easyTarget / table_.height(), 1.0) + candidate.lowestTarget / table_.height() / 10;
    }

    const Level level_;
    Sandbox table_;
    std::vector<Outcome> blind_;
    Candidate best_;
    double highest_ = 0;
    double wanted_ = 0;
};

// The fairness check comes before the file is touched, so a solution that it throws out is not
// saved.
std::string finish(LevelFile& file, const Tuner& tuner) {
    const Level level = tuner.solved();
    requireFairSolution(level);
    file.setSolution(level);
    file.save();
    return tuner.summary();
}

std::optional<std::string> keepSolution(playtest::Driver& driver, LevelFile& file, const Level& level) {
    Tuner tuner(driver, level);
    tuner.consider(level.solution);
    // Asked again afterwards, because the ceiling from blind play may be too low for this
    // solution.
    if (tuner.isSolved()) tuner.playBlind();
    return tuner.isSolved() ? std::optional(finish(file, tuner)) : std::nullopt;
}

std::string findSolution(LevelFile& file, const SolverOptions& options) {
    const Level level = file.compile();
    requireSoundDesign(level);
    QuietDriver driver;
    const bool hasHint = !options.fresh && !level.solution.empty();
    // A bonus is tried even without a solution, since a play of no rounds still uses it.
    if (hasHint || level.bonus != 0)
        if (const auto summary = keepSolution(driver, file, level)) return *summary + "; kept";

    // Taken before the survey, so that the survey and the search share one budget, but after the
    // attempt to keep the old solution, which is not charged to it.
    const double start = processorSeconds();
    const std::vector<Round> promising =
        survey(driver, file, hasHint ? level.solution.front() : Round{}, kSurveyShare * options.seconds, options.seed);
    // Compiled anew, because the survey has changed which spots come first.
    Tuner tuner(driver, file.compile());
    tuner.playBlind();
    tuner.search(promising, start + options.seconds, start + 2 * options.seconds, options.seed);
    if (!tuner.isSolved()) throw std::runtime_error(tuner.diagnosis() + " (" + tuner.summary() + ")");
    return finish(file, tuner);
}

}  // namespace

std::string solve(LevelFile file, const SolverOptions& options) {
    const std::string removed = file.removeMisfits();
    const std::string note = removed.empty() ? "" : "\n    no room for" + removed;
    try {
        const std::string summary = findSolution(file, options);
        return summary + engine::format("; %.0f s", processorSeconds()) + note;
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(error.what() + note);
    }
}

}  // namespace levels
