// Measures the real game without a display. The large art is loaded on a screen higher than 720.
#include <cstdio>
#include <cstdlib>

#include "Benchmarks.h"
#include "Collapse.h"
#include "Meters.h"
#include "core/Log.h"
#include "playtest/GameState.h"

namespace {

using Measure = std::function<void(benchmark::State&, playtest::Driver&)>;

// Registers a measurement to run exactly once, since each one repeats its work inside and sets its
// own counters. The game is held by reference and must outlive the run of the benchmarks.
void add(const char* name, playtest::Driver& game, const Measure& measure) {
    const auto once = [&game, measure](benchmark::State& state) {
        while (state.KeepRunning()) measure(state, game);
    };
    benchmark::RegisterBenchmark(name, once)->Iterations(1)->Unit(benchmark::kSecond);
}

void launch(playtest::Driver& game) {
    game.launch();
    if (!game.waitUntil([] { return playtest::stateValue("scene") == "menu"; }))
        throw playtest::Failure("the menu did not come");
}

void run(const playtest::Options& options) {
    playtest::Driver game(options);
    double processor = 0;
    // One launch is timed by both clocks: the inner call fills in the processor time, the outer
    // one returns the wall time.
    const double wall = bench::wallTime([&] { processor = bench::processorTime([&] { launch(game); }); });
    const levels::LevelId heaviest = bench::Collapse::heaviestLevel().id;
    // Collapse merely restarts the current level, so the heaviest one has to be on stage before
    // any measurement.
    game.startLevel(heaviest.chapter, heaviest.number);
    benchmark::AddCustomContext("level", heaviest.assetPath());

    // The launch is already over, so this entry only reports the two copied figures.
    add("launch", game, [=](benchmark::State& state, playtest::Driver&) {
        state.counters = {{"processor", processor}, {"wall(max 1500)", wall}};
    });
    add("frames", game, bench::measureFrames);  // before any other blast has warmed the caches
    add("tick", game, bench::measureTick);
    add("scaling", game, bench::measureScaling);
    // Passes through other chapters, but ends on the heaviest level again.
    add("memory", game, bench::measureMemory);
    benchmark::RunSpecifiedBenchmarks();
}

}  // namespace

int main(int argc, char** argv) {
    // Takes the library's own flags out of argv first, so that the check below sees only what is
    // left: nothing, or one option with its value.
    benchmark::Initialize(&argc, argv);
    playtest::Options options;
    if (argc != 1 && !(argc == 3 && options.host.set(argv[1], argv[2]))) {
        std::fputs("usage: bench [--size WxH] [--benchmark_filter=launch|frames|tick|scaling|memory]\n", stderr);
        return 2;
    }
    // Must be set before the launch starts GL. Drawing on other threads would be missing from the
    // processor time.
    setenv("LP_NUM_THREADS", "0", true);  // software GL then draws on the thread that is timed
    engine::setLogSink([](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) std::fprintf(stderr, "%s\n", std::string(line).c_str());
    });
    try {
        run(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench: %s\n", error.what());
        return 1;
    }
}
