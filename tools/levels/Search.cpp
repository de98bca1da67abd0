/*
 * Looks for cheap opening rounds by chance: it makes random rounds, and alters the best ones found
 * so far. Both ways end in the same gate, which drops rounds that are known or can't be played and
 * stores the cost of the rest. Lower costs are better, and the stored rounds are the parents of
 * later changes. The dice are seeded by the caller.
 */
#include "levels/Search.h"

#include <algorithm>

#include "levels/DesignRules.h"

namespace levels {

namespace {

constexpr int kTriesForRoom = 30;
constexpr int kNudge = 15;
constexpr std::size_t kParents = 4;

}  // namespace

Search::Search(const Level& level, Cost cost, unsigned seed)
    : level_(level), cost_(std::move(cost)), spacing_(bombSpacing(level)), dice_(seed) {
    // The stock is spelled out with one entry per bomb: counts of 2, 0 and 1 become kinds 0, 0, 2.
    // The kind that the level's condition tells the player to save is left out.
    for (std::size_t kind = 0; kind < kBombKinds.size(); ++kind)
        if (kBombKinds[kind].miserCondition != level.condition) stock_.insert(stock_.end(), level.stock[kind], kind);
    if (stock_.empty()) throw std::runtime_error("its condition forbids all of its bombs");
    for (std::size_t i = 0; i < level.parts.size(); ++i)
        if (level.parts[i].takesBombs()) beams_.push_back(i);
    // Lowest first, which addBomb relies on when it favours small indices.
    std::ranges::stable_sort(beams_, {}, [&](std::size_t i) { return level.parts[i].centre.y; });
}

// The cost is worked out once per distinct round. Unplayable rounds aren't remembered, so they are
// checked anew each time.
void Search::consider(const Round& round) {
    if (!tried_.contains(round) && isPlayable(round)) tried_[round] = cost_(round);
}

void Search::tryNewRound() {
    Round round;
    if (const std::optional<Shot> guided = guidedShot(level_))
        round = {{guided->kind, guided->beam, dice_.within(level_.parts[guided->beam].reach())}};
    else
        for (const std::size_t kind : stock_) addBomb(round, kind, dice_.below(round.size() + 1));
    consider(round);
}

void Search::tryChange() {
    const std::vector<Round> parents = best(kParents);
    if (parents.empty()) return tryNewRound();
    // Drawing twice favours the better parents: of four, the best is taken about 52% of the time
    // and the last about 6%.
    Round round = parents[dice_.below(dice_.below(parents.size()) + 1)];
    // Changes at least once, and goes on with a chance of one in three, so that now and then a
    // round moves further from its parent.
    do change(round);
    while (dice_.below(3) == 0);
    consider(round);
}

// Ranks pointers to avoid copying every round; they hold because tried_ isn't changed meanwhile.
// Fewer rounds than asked for may come back.
std::vector<Round> Search::best(std::size_t count) const {
    std::vector<std::pair<double, const Round*>> ranked;
    for (const auto& [round, cost] : tried_) ranked.emplace_back(cost, &round);
    std::ranges::stable_sort(ranked, {}, [](const auto& entry) { return entry.first; });
    std::vector<Round> rounds;
    for (std::size_t i = 0; i < std::min(count, ranked.size()); ++i) rounds.push_back(*ranked[i].second);
    return rounds;
}

// Leaves the round as it was and answers false when no random place had room in 30 tries.
bool Search::addBomb(Round& round, std::size_t kind, std::size_t position) {
    for (int tries = 0; tries < kTriesForRoom; ++tries) {
        // Low beams carry the most.
        const std::size_t beam = beams_[std::min(dice_.below(beams_.size()), dice_.below(beams_.size()))];
        const Shot shot{kind, beam, dice_.within(level_.parts[beam].reach())};
        if (!hasRoom(level_, round, shot, spacing_)) continue;
        round.insert(round.begin() + position, shot);
        return true;
    }
    return false;
}

// Of ten equal chances, three nudge a bomb along its beam, one swaps two bombs in order, one swaps
// their kinds, one adds or removes a bomb, and four move one elsewhere. Both picks may be the same
// bomb, and then a swap does nothing. The result may break the rules, as consider checks it
// afterwards.
void Search::change(Round& round) {
    const std::size_t index = dice_.below(round.size());
    Shot& shot = round[index];
    Shot& other = round[dice_.below(round.size())];
    const int reach = level_.parts[shot.beam].reach();
    switch (dice_.below(10)) {
        case 0:
        case 1:
        case 2: shot.along = std::clamp(shot.along + dice_.within(kNudge), -reach, reach); return;
        case 3: return std::swap(shot, other);
        case 4: return std::swap(shot.kind, other.kind);
        case 5:
            if (round.size() < stock_.size())
                addBomb(round, stock_[dice_.below(stock_.size())], index);
            else if (round.size() > 1)
                round.erase(round.begin() + index);
            return;
        default:
            // The new bomb goes in before the old one, which is then at index + 1 and is erased.
            // If no room was found, the old one stays.
            if (addBomb(round, shot.kind, index)) round.erase(round.begin() + index + 1);
    }
}

// Places the bombs again in their order, checking each against those before it. With two of a kind
// in stock, the third finds 2 already placed and fails.
bool Search::isPlayable(const Round& round) const {
    Round placed;
    for (const Shot& shot : round) {
        // Where beams cross, a point of the source may name the other one.
        const bool canBeWritten = level_.shotAt(shot.kind, level_.parts[shot.beam].pointAlong(shot.along)) == shot;
        const bool inStock = std::ranges::count(placed, shot.kind, &Shot::kind) < std::ranges::count(stock_, shot.kind);
        if (!canBeWritten || !inStock || !hasRoom(level_, placed, shot, spacing_)) return false;
        placed.push_back(shot);
    }
    return !round.empty() && followsGuidance(level_, round);
}

}  // namespace levels
