#pragma once

#include "input/Touch.h"
#include "scene/Node.h"

namespace engine {

enum class TouchMode { AllAtOnce, OneByOne };

/// The touch priority of menus; lower numbers are asked first.
inline constexpr int kMenuTouchPriority = -128;

/// A node that can take touches and the back key while it is on stage. It starts as large as the screen.
class Layer : public Node {
public:
    Layer();
    ~Layer() override;

    bool isTouchEnabled() const { return touchEnabled_; }
    virtual void setTouchEnabled(bool enabled);
    TouchMode getTouchMode() const { return touchMode_; }
    void setTouchMode(TouchMode mode) { touchMode_ = mode; }
    int getTouchPriority() const { return touchPriority_; }
    void setTouchPriority(int priority) { touchPriority_ = priority; }
    /// Switches every direct child that is a layer.
    void setChildLayersTouchEnabled(bool enabled);
    void setBackKeyEnabled(bool enabled);

    /// One by one: answering true claims the touch, which then reaches nobody else.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}

    virtual void onTouchesBegan(Touches) {}
    virtual void onTouchesMoved(Touches) {}
    virtual void onTouchesEnded(Touches) {}
    virtual void onTouchesCancelled(Touches) {}

    /// Offered from the layer that switched it on last to the oldest, until one answers true; layers whose touch
    /// priority outranks the menus' come first.
    virtual bool keyBackClicked() { return false; }

    void onEnter() override;
    void onExit() override;

private:
    TouchMode touchMode_ = TouchMode::AllAtOnce;
    int touchPriority_ = 0;
    bool touchEnabled_ = false;
    bool backKeyEnabled_ = false;
};

}  // namespace engine
