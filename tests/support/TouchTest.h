#pragma once

#include "scene/Director.h"
#include "scene/Layer.h"
#include "support/GameTest.h"

/// Takes every touch that the layers above it refuse, and counts them.
class TouchCatcher : public engine::Layer {
public:
    TouchCatcher() {
        setTouchMode(engine::TouchMode::OneByOne);
        setTouchPriority(100);
        setTouchEnabled(true);
    }

    bool onTouchBegan(const engine::Touch&) override {
        ++caught;
        return true;
    }

    int caught = 0;
};

/// The game's assets on a stage of its own, touched by fingers through the engine's dispatcher.
class TouchTest : public GameTest {
protected:
    TouchTest() {
        loadResources();
        stage = show(engine::make<engine::Layer>());
        catcher = engine::make<TouchCatcher>();
        stage->addChild(catcher);
        game.stepFrames(1);
    }

    static void down(int finger, engine::Vec2 at) { engine::Director::instance().touchDown(finger, at); }
    static void move(int finger, engine::Vec2 to) { engine::Director::instance().touchMove(finger, to); }
    static void up(int finger, engine::Vec2 at) { engine::Director::instance().touchUp(finger, at); }

    /// One finger down at the first point, through the others, and up at the last.
    void stroke(std::initializer_list<engine::Vec2> path) {
        const engine::Vec2* point = path.begin();
        down(0, *point);
        while (++point != path.end()) {
            game.stepFrames(1);
            move(0, *point);
        }
        game.stepFrames(1);
        up(0, *(path.end() - 1));
        game.stepFrames(1);
    }

    engine::Layer* stage;
    TouchCatcher* catcher;
    engine::Size screen = engine::Director::instance().getWinSize();
};
