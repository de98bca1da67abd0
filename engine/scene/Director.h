#pragma once

#include <memory>
#include <vector>

#include "input/Touch.h"
#include "scene/Scene.h"

namespace engine {

class Application;

/// The length of every frame, whatever the display's rate.
inline constexpr float kFrameSeconds = 1.0f / 60;

/// A change of scene through a colour: the old one stays for the first half. No input arrives while it lasts.
struct Fade {
    float seconds = 0;
    Color3 color = kBlack;
};

/// Runs the game: the scene stack, the frames, and the input that the host hands in.
class Director {
public:
    static Director& instance();

    // For the game. The stack changes at once and the stage follows at the next frame, so only the scene that is on
    // top by then enters; a pending fade leads to that scene.

    Size getWinSize() const { return winSize_; }
    /// The scene on stage; null before the first frame.
    Scene* getRunningScene() const { return running_; }
    void pushScene(Scene* scene);
    void replaceScene(Scene* scene, Fade fade = {});
    void popToRootScene();
    /// Between a change of the stack and the end of its fade.
    bool isInTransition() const;
    /// While stopped, `step` does nothing.
    void setAnimating(bool animating);
    /// Tells the application that it will terminate, once; the next `step` drops every scene.
    void end();

    // For the host, with its GL context current.

    /// Sets up drawing for a surface of this size.
    void attachSurface(Size size);
    bool hasSurface() const { return hasSurface_; }
    /// Builds every GL object again in a new context.
    void restoreContext();
    /// Keeps the application and answers what its launch answers.
    bool launch(std::unique_ptr<Application> application);
    void enterBackground();
    void enterForeground();
    bool hasEnded() const { return ended_; }

    /// Advances one frame: scene changes, then actions, then scheduled callbacks.
    void step();
    void draw();

    /// As on a phone, a finger begins and ends alone, and a move reports every finger that is down.
    void touchDown(int id, Vec2 location);
    void touchMove(int id, Vec2 location);
    void touchUp(int id, Vec2 location);
    void cancelTouches();
    void pressBackKey();

private:
    Director();
    ~Director();

    Scene* getTopScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }
    void popScene();
    void advanceStage();
    void stageTopScene();
    bool takesInput() const;
    Touch* moveFinger(int id, Vec2 location);

    std::unique_ptr<Application> application_;
    Size winSize_;
    bool hasSurface_ = false;
    bool animating_ = true;
    bool ended_ = false;

    std::vector<Retained<Scene>> stack_;
    std::vector<Retained<Scene>> popped_;  // cleaned up once the stage has moved on
    Retained<Scene> running_;
    bool arriving_ = false;  // the running scene has yet to hear that its transition is over

    Color3 fadeColor_;
    int fadeFrames_ = 0;  // of each half; 0 without a fade
    int fadeFrame_ = 0;

    std::vector<Touch> fingers_;
};

}  // namespace engine
