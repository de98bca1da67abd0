/*
 * Times each frame of one collapse on this thread's processor clock and, on every tenth frame,
 * three full-screen quads as a yardstick from the same stretch of time. Both end in glFinish, so
 * that drawing which GL has merely queued is charged to the frame that asked for it. The slow
 * frames are then divided by the median of the yardstick.
 */
#include <GLES2/gl2.h>

#include <algorithm>

#include "Benchmarks.h"
#include "Collapse.h"
#include "Meters.h"
#include "gameplay/world/GameWorldLayer.h"
#include "render/Quads.h"
#include "render/Renderer.h"
#include "render/Texture.h"
#include "scene/Director.h"
#include "shell/ResourcesManager.h"

namespace bench {
namespace {

using engine::Director;
using engine::Renderer;

/// Textured, as all of the game's quads are.
void showThreeQuads() {
    const engine::Rect screen{{}, Director::instance().getWinSize()};
    const engine::Quad quad = engine::makeQuad(screen, screen, screen.size, {128, 128, 128, 128});
    engine::Texture* texture = ResourcesManager::sharedManager()->getGameObjectsCommonTexture();
    Renderer& renderer = Renderer::instance();
    renderer.beginFrame();
    renderer.drawQuads(std::array{quad, quad, quad}, texture, engine::kBlendNormal, {});
    renderer.endFrame();
    glFinish();
}

}  // namespace

void showFrame(playtest::Driver& game) {
    game.stepFrames(1);
    Director::instance().draw();
    glFinish();
}

void measureFrames(benchmark::State& state, playtest::Driver& game) {
    constexpr int kFramesPerFloor = 10;
    const Collapse collapse(game);
    // Drawn untimed, so that the cost of the first frame after the restart stays out of the
    // samples.
    showFrame(game);

    std::vector<double> frames, floors, readingFrames;
    int drawCalls = 0;
    for (int frame = 0; frame < Collapse::kFrames; ++frame) {
        const auto play = [&] {
            // The blast is part of the first sample.
            if (frame == 0) collapse.world().explode();
            showFrame(game);
        };
        // The frame is played once, inside both meters: its time is pushed before readsFiles
        // returns, so the last entry belongs to this very frame.
        if (readsFiles([&] { frames.push_back(processorTime(play)); })) readingFrames.push_back(frames.back());
        // Read before the quads, which begin a frame of their own on the same renderer.
        drawCalls = std::max(drawCalls, Renderer::instance().getDrawCalls());
        if (frame % kFramesPerFloor == 0) floors.push_back(processorTime(showThreeQuads));
    }

    const double median = percentile(frames, 0.5), slow = percentile(frames, 0.99), floor = percentile(floors, 0.5);
    state.counters = {{"frame_median", median},
                      {"frame_p99", slow},
                      {"three_quads", floor},
                      {"p99/quads(max 3)", slow / floor},
                      {"draw_calls(max 60)", drawCalls},
                      {"worst/median", percentile(frames, 1) / median},
                      {"reading_frames", static_cast<double>(readingFrames.size())},
                      {"reading/median(max 2)", readingFrames.empty() ? 0 : percentile(readingFrames, 1) / median}};
}

}  // namespace bench
