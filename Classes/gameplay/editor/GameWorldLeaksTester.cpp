/*
 * Keeps one shared register for the whole program; DumpLeaked() counts both kinds before it
 * resets, since afterwards both counts are zero.
 */
#include "gameplay/editor/GameWorldLeaksTester.h"

GameWorldLeaksTester* GameWorldLeaksTester::sharedTester() {
    static GameWorldLeaksTester tester;
    return &tester;
}

void GameWorldLeaksTester::resetAllocatedCounters() {
    bodies_.clear();
    sprites_.clear();
}

std::size_t GameWorldLeaksTester::DumpLeaked() {
    const std::size_t leaked = DumpLeakedBodies() + DumpLeakedSprites();
    resetAllocatedCounters();
    return leaked;
}
