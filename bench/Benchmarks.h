#pragma once

#include <benchmark/benchmark.h>

#include "playtest/Driver.h"

/// Each reports its figures as counters, beside the floor that they are held to. Times are in milliseconds.
namespace bench {

/// The whole frames of a first collapse, against three blended full-screen quads.
void measureFrames(benchmark::State& state, playtest::Driver& game);
/// The world's tick during a collapse, against the Box2D step inside it.
void measureTick(benchmark::State& state, playtest::Driver& game);
/// The tick's cost for each of 1000 beams that are awake, against that for each of 100.
void measureScaling(benchmark::State& state, playtest::Driver& game);
/// Live objects and memory after 200 restarts and 20 changes of chapter, against those before.
void measureMemory(benchmark::State& state, playtest::Driver& game);

/// Advances the game by a frame and waits until that is drawn.
void showFrame(playtest::Driver& game);

}  // namespace bench
