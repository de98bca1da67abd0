/*
 * Measures the cost of a physics tick in two ways. One plays the same collapse several times and
 * notes the wall time of every tick and of the Box2D step inside it, so that their ratio shows
 * what the game adds. The other fills a bare world with beams and compares the cost per beam of a
 * small world and a large one.
 */
#include <box2d/b2_world.h>

#include <algorithm>
#include <limits>
#include <numeric>

#include "Benchmarks.h"
#include "Collapse.h"
#include "Meters.h"
#include "gameplay/world/GameWorldLayer.h"
#include "scene/Director.h"
#include "shell/PlatformParams.h"

namespace bench {
namespace {

/// Box2D times its step by the wall clock, so each tick counts with the quickest of several plays.
class QuickestTimes {
public:
    void note(int tick, double time) { times_.at(tick) = std::min(times_.at(tick), time); }
    // Each tick must have been noted at least once, or the huge starting value would swamp the
    // mean.
    double mean() const { return std::reduce(times_.begin(), times_.end()) / Collapse::kFrames; }

private:
    std::vector<double> times_ = std::vector(Collapse::kFrames, std::numeric_limits<double>::max());
};

/// A row of low stacks that are never allowed to sleep.
double tickPerBeam(int beams) {
    constexpr int kStackHeight = 5;
    constexpr float kStackSpacing = 1.5f, kCourse = 0.35f;
    // 100 beams make 20 stacks, 30 metres wide and centred on x = 0.
    const float width = kStackSpacing * static_cast<float>(beams) / kStackHeight;
    const engine::Vec2 size = PlatformParams::convertToScreen({width + 2, 20});
    auto* rules =
        LevelController::createWithLevelParameters(LevelParameters::createWithDictionary({}), nullptr, nullptr);
    const engine::Retained world(GameWorldLayer::gameWorldLayerWithSize({size.x, size.y}));
    world->setLevelController(rules);
    // A sleeping beam costs next to nothing and would make the larger world look cheap.
    world->getWorld().SetAllowSleeping(false);
    for (int beam = 0; beam < beams; ++beam) {
        // Beam 7 of 100 is the third of the second stack: stack 1, course 2, so x = 1.5 - 15 =
        // -13.5 and y = 0.35 * 2.5 = 0.875.
        const auto [stack, course] = std::div(beam, kStackHeight);
        const b2Vec2 position(kStackSpacing * static_cast<float>(stack) - width / 2,
                              kCourse * (static_cast<float>(course) + 0.5f));
        world->createBeamWithParameters("wood_beam_1x3", position, 0, beam + 1);
    }

    std::vector<double> ticks(200);
    for (double& tick : ticks) tick = processorTime([&] { world->tick(engine::kFrameSeconds); });
    return percentile(ticks, 0.5) / beams;
}

}  // namespace

void measureTick(benchmark::State& state, playtest::Driver& game) {
    constexpr int kPlays = 5;
    // Shared by all the plays, which can be matched tick by tick only because each collapse runs
    // alike.
    QuickestTimes ticks, steps;
    for (int play = 0; play < kPlays; ++play) {
        const Collapse collapse(game);
        GameWorldLayer& world = collapse.world();
        int tick = 0;
        world.schedule("tick", [&](float dt) {
            ticks.note(tick, wallTime([&] { world.tick(dt); }));
            // Box2D's profile holds the latest step alone, so it is read right after the tick. The
            // index moves on only here, once both times are noted under it.
            steps.note(tick++, world.getWorld().GetProfile().step);
        });
        world.explode();
        const bool playedOut = game.waitUntil([&] { return tick == Collapse::kFrames; });
        // The callback refers to locals of this play, so it has to go before they do, and before
        // the throw.
        world.unschedule("tick");
        if (!playedOut) throw playtest::Failure("the world stopped before the collapse was over");
    }
    state.counters = {
        {"tick", ticks.mean()}, {"box2d_step", steps.mean()}, {"tick/step(max 1.5)", ticks.mean() / steps.mean()}};
}

void measureScaling(benchmark::State& state, playtest::Driver&) {
    const double few = tickPerBeam(100), many = tickPerBeam(1000);
    state.counters = {{"beam_of_100", few}, {"beam_of_1000", many}, {"1000/100(max 2)", many / few}};
}

}  // namespace bench
