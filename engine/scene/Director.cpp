/*
 * Runs the stack of scenes, the fades between them, and the way touches reach the game. Changes to
 * the stack only take hold in step: stageTopScene compares the top with running_ and calls the
 * exit, cleanup and enter hooks there, so a scene can replace itself from its own code. While a
 * change or fade is pending, takesInput is false and the fingers that are down are cancelled. draw
 * shows running_, under the fade's colour.
 */
#include "scene/Director.h"

#include <algorithm>
#include <cmath>

#include "input/BackKeyDispatcher.h"
#include "input/TouchDispatcher.h"
#include "platform/Application.h"
#include "render/Renderer.h"
#include "scene/Scheduler.h"

namespace engine {

Director::Director() = default;
Director::~Director() = default;

Director& Director::instance() {
    static auto* director = new Director;
    return *director;
}

void Director::pushScene(Scene* scene) {
    if (scene) stack_.emplace_back(scene);
}

void Director::replaceScene(Scene* scene, Fade fade) {
    if (!scene) return;
    if (!stack_.empty()) popScene();
    pushScene(scene);
    if (fade.seconds <= 0) return;
    fadeColor_ = fade.color;
    // Frames in one half of the fade. At least 1, because draw divides by it.
    fadeFrames_ = std::max(1, static_cast<int>(std::lround(fade.seconds / 2 / kFrameSeconds)));
    fadeFrame_ = 0;
}

void Director::popToRootScene() {
    while (stack_.size() > 1) popScene();
}

void Director::popScene() {
    // popped_ holds the scene until stageTopScene has dealt with it. The stack must not be empty.
    popped_.push_back(std::move(stack_.back()));
    stack_.pop_back();
}

bool Director::isInTransition() const {
    return fadeFrames_ > 0 || getTopScene() != running_;
}

void Director::setAnimating(bool animating) {
    animating_ = animating;
    if (!animating) cancelTouches();
}

void Director::end() {
    if (!std::exchange(ended_, true) && application_) application_->willTerminate();
}

void Director::attachSurface(Size size) {
    winSize_ = size;
    hasSurface_ = true;
    Renderer::instance().attach(size);
}

void Director::restoreContext() {
    Renderer::instance().restoreContext();
}

bool Director::launch(std::unique_ptr<Application> application) {
    application_ = std::move(application);
    return application_->didFinishLaunching();
}

void Director::enterBackground() {
    cancelTouches();
    if (application_ && !ended_) application_->didEnterBackground();
}

void Director::enterForeground() {
    if (application_ && !ended_) application_->willEnterForeground();
}

void Director::step() {
    // Emptying the stack makes advanceStage below exit and clean up the running scene, even when
    // not animating.
    if (ended_) {
        while (!stack_.empty()) popScene();
        fadeFrames_ = 0;
    } else if (!animating_) {
        return;
    }
    Scheduler::instance().beginFrame();
    advanceStage();
    Scheduler::instance().advanceFrame();
    Ref::releaseFrameObjects();
}

void Director::advanceStage() {
    if (isInTransition()) cancelTouches();
    // With fadeFrames_ 10, frames 1 to 9 cover the old scene, frame 10 swaps it under full cover,
    // and frame 20 ends the fade and reports the arrival. Without a fade, swap and report happen
    // in one step.
    if (fadeFrames_ > 0 && ++fadeFrame_ < fadeFrames_) return;
    if (fadeFrame_ >= 2 * fadeFrames_) fadeFrames_ = 0;
    stageTopScene();
    if (fadeFrames_ == 0 && std::exchange(arriving_, false)) running_->onEnterTransitionDidFinish();
}

void Director::stageTopScene() {
    const bool changes = getTopScene() != running_;
    if (changes && running_) running_->onExit();
    // A popped scene that is back on the stack is spared. One that was only covered by a push gets
    // onExit but no cleanup, as it may enter again.
    for (Scene* scene : std::exchange(popped_, {}))
        if (std::ranges::find(stack_, scene, &Retained<Scene>::get) == stack_.end()) scene->cleanup();
    if (!changes) return;
    running_ = getTopScene();
    arriving_ = running_ != nullptr;
    if (running_) running_->onEnter();
}

void Director::draw() {
    Renderer& renderer = Renderer::instance();
    renderer.beginFrame();
    if (running_) running_->visit(renderer, {});
    if (fadeFrames_ > 0) {
        // Rises from 0 to 255 and falls again: with fadeFrames_ 10, frame 5 gives 255 - 127 = 128,
        // frame 10 gives 255 and frame 15 gives 128.
        const auto cover = static_cast<std::uint8_t>(255 - 255 * std::abs(fadeFrame_ - fadeFrames_) / fadeFrames_);
        renderer.fillRect({{}, winSize_}, {fadeColor_.r, fadeColor_.g, fadeColor_.b, cover}, {});
    }
    renderer.endFrame();
}

bool Director::takesInput() const {
    return animating_ && !ended_ && !isInTransition();
}

/// Null for a finger that is not down. The others then count as standing still.
Touch* Director::moveFinger(int id, Vec2 location) {
    const auto moved = std::ranges::find(fingers_, id, &Touch::id);
    if (moved == fingers_.end()) return nullptr;
    for (Touch& finger : fingers_) finger.previousLocation = finger.location;
    moved->location = location;
    return &*moved;
}

void Director::touchDown(int id, Vec2 location) {
    if (std::ranges::find(fingers_, id, &Touch::id) != fingers_.end()) cancelTouches();  // its end was lost
    if (!takesInput()) return;
    const Touch touch = fingers_.emplace_back(Touch{id, location, location});
    TouchDispatcher::instance().touchesBegan({&touch, 1});
}

void Director::touchMove(int id, Vec2 location) {
    if (!takesInput()) return cancelTouches();
    if (moveFinger(id, location)) TouchDispatcher::instance().touchesMoved(std::vector(fingers_));
}

void Director::touchUp(int id, Vec2 location) {
    if (!takesInput()) return cancelTouches();
    const Touch* finger = moveFinger(id, location);
    if (!finger) return;
    // Copied, since erasing makes the pointer stale. The finger goes first, so that a cancel
    // during the call below leaves it out.
    const Touch touch = *finger;
    std::erase_if(fingers_, [id](const Touch& other) { return other.id == id; });
    TouchDispatcher::instance().touchesEnded({&touch, 1});
}

void Director::cancelTouches() {
    // fingers_ is empty before the call goes out, so a cancel from within it finds none.
    TouchDispatcher::instance().touchesCancelled(std::exchange(fingers_, {}));
}

void Director::pressBackKey() {
    if (takesInput()) BackKeyDispatcher::instance().dispatch();
}

}  // namespace engine
