/*
 * Finds out which spots and bombs suit a level by playing it with all of its spots taken. A Search
 * tries rounds, and the outcomes of its new ones are kept as the measure of luck. The cheapest few
 * and the hint are then played again with shaken bombs, and judge() picks a spot for every choice.
 * The winner's spots go to the front in the file, and its round to the front of the answer.
 */
#include "levels/Survey.h"

#include <algorithm>

#include "levels/Processes.h"
#include "levels/Sandbox.h"
#include "levels/Search.h"

namespace levels {

namespace {

constexpr int kMostTries = 240;
constexpr int kLeastNewRounds = 12;
constexpr std::size_t kFinalists = 3;
constexpr int kShakesOfAFinalist = 4;
/// In heights of the building.
constexpr double kCostOfAMiss = 0.4;
constexpr double kFavourForTheHint = 0.15;
/// How much it counts against a spot that any bombs would have done.
constexpr double kCostOfLuck = 0.6;

// A box has to break. A person has to be hit under kKillAll and spared under kKeepAlive, and may
// meet either fate under other conditions.
bool meetsItsFate(const Level& level, const Spot& spot, const Outcome& outcome) {
    const std::string& name = level.parts[spot.part].name;
    const bool isPerson = name.starts_with("interactive_girl") || name.starts_with("interactive_man");
    if (name == "interactive_bonus_box" || (isPerson && level.condition == kKillAll))
        return outcome.destroyed[spot.part];
    return !isPerson || level.condition != kKeepAlive || !outcome.destroyed[spot.part];
}

double shareMeetingFate(const Level& level, const Spot& spot, const std::vector<Outcome>& outcomes) {
    const auto count =
        std::ranges::count_if(outcomes, [&](const Outcome& outcome) { return meetsItsFate(level, spot, outcome); });
    // Without outcomes the share is 0, not a division by zero.
    return static_cast<double>(count) / static_cast<double>(std::max<std::size_t>(outcomes.size(), 1));
}

struct Finalist {
    Round round;
    double cost = 0;
    std::vector<Spot> spots{};
};

Finalist judge(Sandbox& table, const Level& level, const Round& round, const std::vector<Outcome>& blind) {
    Finalist finalist{round};
    std::vector<Outcome> outcomes;
    for (int i = 0; i < kShakesOfAFinalist; ++i) {
        outcomes.push_back(table.play(shakyPlay(level, {round}, i)));
        finalist.cost += outcomes.back().height / table.height() / kShakesOfAFinalist;
    }
    // In a puzzle, luck counts against a spot; elsewhere it counts in its favour. A spot right in
    // 3 of 4 shaken plays and half of the blind ones costs 0.25 + 0.3 = 0.55 or 0.25 - 0.3 =
    // -0.05.
    const double costOfLuck = mustBePuzzle(level.id) ? kCostOfLuck : -kCostOfLuck;
    const auto costOf = [&](const Spot& spot) {
        return 1 - shareMeetingFate(level, spot, outcomes) + costOfLuck * shareMeetingFate(level, spot, blind);
    };
    for (const std::vector<Spot>& spots : level.choices) {
        // Every choice needs at least one spot. On a tie the one that comes first in the file
        // stays.
        finalist.spots.push_back(*std::ranges::min_element(spots, {}, costOf));
        finalist.cost += costOf(finalist.spots.back());
    }
    return finalist;
}

}  // namespace

int countMissedGoals(const Level& level, const Outcome& outcome) {
    return static_cast<int>(std::ranges::count_if(level.choices, [&](const std::vector<Spot>& spots) {
        return std::ranges::none_of(spots, [&](const Spot& spot) {
            return !level.parts[spot.part].spare && meetsItsFate(level, spot, outcome);
        });
    }));
}

std::vector<Round> survey(playtest::Driver& driver, LevelFile& file, const Round& hint, double seconds, unsigned seed) {
    const double start = processorSeconds();
    Level level = file.compile();
    // Only in this copy, so that every spot is filled and can be judged from the same play.
    for (Part& part : level.parts) part.spare = false;
    Sandbox table(driver, level);
    table.watchItStand();
    table.skipToSetOff();

    std::vector<Outcome> blind;
    bool isBlind = false;
    Search search(
        level,
        [&](const Round& round) {
            const Outcome outcome = table.play({round});
            if (isBlind) blind.push_back(outcome);
            return outcome.height / table.height() + kCostOfAMiss * countMissedGoals(level, outcome) +
                   !outcome.placedAll;
        },
        seed);
    search.consider(hint);
    // Has to be asked before other rounds are tried, as their results would answer it too.
    const bool hintIsPlayable = !search.best(1).empty();
    for (int tries = 0; tries < kMostTries && (tries < kLeastNewRounds || processorSeconds() - start < seconds);
         ++tries) {
        // After the first rounds, new ones alternate with changes for half of the time, and then
        // only changes follow.
        isBlind = tries < kLeastNewRounds || (tries % 2 == 0 && processorSeconds() - start < seconds / 2);
        isBlind ? search.tryNewRound() : search.tryChange();
    }

    std::vector<Finalist> finalists;
    for (const Round& round : search.best(kFinalists)) finalists.push_back(judge(table, level, round, blind));
    if (hintIsPlayable) finalists.emplace_back(judge(table, level, hint, blind)).cost -= kFavourForTheHint;
    std::ranges::stable_sort(finalists, {}, &Finalist::cost);
    for (std::size_t i = 0; i < level.choices.size(); ++i)
        file.preferSpot(level.choices[i].front(), finalists.at(0).spots[i]);

    std::vector<Round> rounds = search.best(3 * kFinalists);
    // Going backwards puts the cheapest finalist first. A round may now be listed twice, which
    // costs nothing, since Search skips what it has tried.
    for (auto finalist = finalists.rbegin(); finalist != finalists.rend(); ++finalist)
        rounds.insert(rounds.begin(), finalist->round);
    return rounds;
}

}  // namespace levels
