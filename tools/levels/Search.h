#pragma once

#include <functional>
#include <map>

#include "levels/Trials.h"

namespace levels {

/// Looks for the cheapest round of bombs by trying new ones and changing the best so far.
class Search {
public:
    using Cost = std::function<double(const Round&)>;

    Search(const Level& level, Cost cost, unsigned seed);

    /// Does nothing for a round that has been tried.
    void consider(const Round& round);
    void tryNewRound();
    void tryChange();

    /// The cheapest first.
    std::vector<Round> best(std::size_t count) const;

private:
    bool addBomb(Round& round, std::size_t kind, std::size_t position);
    void change(Round& round);
    bool isPlayable(const Round& round) const;

    const Level& level_;
    const Cost cost_;
    const double spacing_;
    Dice dice_;
    /// One entry to a bomb, without the kind that the condition forbids.
    std::vector<std::size_t> stock_;
    std::vector<std::size_t> beams_;
    std::map<Round, double> tried_;
};

}  // namespace levels
