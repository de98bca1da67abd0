#pragma once

#include "levels/LevelFile.h"

namespace levels {

struct SolverOptions {
    /// Of processor time. A level that is still unsolved gets twice that.
    double seconds = 15;
    unsigned seed = 1;
    /// Ignores the solution that the source has.
    bool fresh = false;
};

/// Finds a robust three-star solution, the spots and the target, and saves them in the source. Answers a summary, and
/// throws what stands in the way. It hosts the game, so it runs once to a process.
std::string solve(LevelFile file, const SolverOptions& options);

}  // namespace levels
