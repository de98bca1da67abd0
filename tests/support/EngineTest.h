#pragma once

#include <gmock/gmock.h>

#include "desktop/GlWindow.h"
#include "platform/Host.h"
#include "playtest/TemporaryFolder.h"
#include "scene/Director.h"
#include "support/LogRecorder.h"

/// The engine alone, on an offscreen surface, with an empty folder for its assets and another for its data.
class EngineTest : public testing::Test {
protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 240;

    void SetUp() override {
        ASSERT_TRUE(window);
        engine::host().assetsDirectory = assets.path();
        engine::host().writableDirectory = data.path();
        director.attachSurface({kWidth, kHeight});
    }

    /// Puts the node on stage in a scene of its own.
    template <class T>
    T* show(T* node) {
        director.replaceScene(engine::make<engine::Scene>(node));
        director.step();
        return node;
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) director.step();
    }

    LogRecorder log;
    playtest::TemporaryFolder assets;
    playtest::TemporaryFolder data;
    std::optional<desktop::GlWindow> window = desktop::GlWindow::openOffscreen(kWidth, kHeight);
    engine::Director& director = engine::Director::instance();
};
