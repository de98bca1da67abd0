/*
 * Compares live objects and memory before and after a long run of restarts and chapter changes.
 * Since each run ends in the same state, a gain is something that the play left behind and not a
 * difference between levels.
 */
#include "Benchmarks.h"
#include "Collapse.h"
#include "Meters.h"
#include "gameplay/GameDirector.h"
#include "metagame/progress/Chapters.h"

namespace bench {
namespace {

void enterLevel(playtest::Driver& game, int chapter, int level) {
    GameDirector::sharedDirector()->backToMap();
    game.wait(1);
    game.startLevel(chapter, level);
    game.wait(1);
    showFrame(game);
}

/// Always ends at the same moment of the same level.
void wander(playtest::Driver& game, int restarts, int chapterChanges) {
    const levels::LevelId home = Collapse::heaviestLevel().id;
    for (int change = 0; change < chapterChanges; ++change) enterLevel(game, change % kChapterCount, home.number);
    enterLevel(game, home.chapter, home.number);
    for (int restart = 0; restart < restarts; ++restart) {
        GameDirector::sharedDirector()->restartCurrentLevel();
        // With the one that showFrame steps, each restart gets three frames.
        game.stepFrames(2);
        showFrame(game);
    }
}

}  // namespace

void measureMemory(benchmark::State& state, playtest::Driver& game) {
    // As many changes as there are chapters enter each of them once, so what a chapter loads on
    // its first visit is there before the first count.
    wander(game, 2, kChapterCount);  // fills the caches
    const auto objects = static_cast<double>(engine::Ref::liveCount());
    const double heap = heapMegabytes(), resident = residentMegabytes();
    wander(game, 200, 20);
    state.counters = {{"objects_before", objects},
                      {"objects_gained(max 0)", static_cast<double>(engine::Ref::liveCount()) - objects},
                      {"heap_MB_before", heap},
                      {"heap_MB_after", heapMegabytes()},
                      {"resident_MB_before", resident},
                      {"resident_MB_after", residentMegabytes()},
                      {"peak_MB(max 300)", peakResidentMegabytes()}};
}

}  // namespace bench
