/*
 * Brings the heaviest level to the moment of its blast in the same way each time: restart, half
 * the wait, bombs, the other half, then a fixed random seed.
 */
#include "Collapse.h"

#include <algorithm>
#include <filesystem>

#include "core/Random.h"
#include "gameplay/GameDirector.h"
#include "levels/LevelFile.h"
#include "platform/Files.h"

namespace bench {

Collapse::Collapse(playtest::Driver& game)
    : Stage(game, heaviestLevel(), [] { GameDirector::sharedDirector()->restartCurrentLevel(); }) {
    runUntilTick(kSetOffTick / 2);  // the camera's run
    if (level_.solution.empty() || !placeBombs(level_.solution.front()))
        throw playtest::Failure("the solution's bombs can't be placed");
    runUntilTick(kSetOffTick);
    engine::seedRandom(1);  // so that every collapse is the same, tick for tick
}

const levels::Level& Collapse::heaviestLevel() {
    using levels::LevelFile;
    const auto builtSize = [](const LevelFile& file) {
        return std::filesystem::file_size(engine::files::fullPath(file.id().assetPath()));
    };
    // Chosen and compiled on the first call only, so references to it stay good until the process
    // ends.
    static const levels::Level level =
        std::ranges::max(LevelFile::select(LevelFile::defaultFolder(), {}), {}, builtSize).compile();
    return level;
}

}  // namespace bench
