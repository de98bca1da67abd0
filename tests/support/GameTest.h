#pragma once

#include <gmock/gmock.h>

#include "metagame/progress/GameProgress.h"
#include "playtest/Driver.h"
#include "playtest/SceneSearch.h"
#include "scene/Director.h"
#include "shell/GameApplication.h"
#include "shell/PlatformParams.h"
#include "shell/ResourcesManager.h"
#include "support/LogRecorder.h"

/// The game on the built assets with a fresh save, not yet launched. A test fails on any error line that it leaves
/// in `log.errors`.
class GameTest : public testing::Test {
protected:
    explicit GameTest(const playtest::Options& options = {}) : game(options) {
        PlatformParams::sharedInstance();
        GameApplication::prepareLayouts();
    }

    void TearDown() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

    static GameProgress& progress() { return *GameProgress::sharedProgress(); }
    static PlayerParameters& player() { return *progress().getPlayerParameters(); }
    /// The progress as the next launch would find it.
    static GameProgress savedProgress() {
        GameProgress saved;
        saved.loadProgress();
        return saved;
    }

    /// What the loading scene loads for a level and for the windows, for a test that does without it.
    static void loadResources(int chapter = 0) {
        ResourcesManager* resources = ResourcesManager::sharedManager();
        resources->loadPhysicsModels();
        resources->loadMenuWindowsResources();
        resources->loadResourcesForLocationIfNeeded(kChapters[chapter].location, kChapters[chapter].dayTime);
        resources->loadGameWorldResourcesCommon();
        resources->loadEffectsResources();
    }

    /// Puts the node on stage in a scene of its own.
    template <class T>
    T* show(T* node) {
        engine::Director::instance().replaceScene(engine::make<engine::Scene>(node));
        game.stepFrames(1);
        return node;
    }

    LogRecorder log;
    playtest::Driver game;
};
