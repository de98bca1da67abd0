#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Geometry.h"
#include "core/Ref.h"

namespace engine {

class Action;
class Renderer;
class Task;

/// One element of a scene: a place, a size and a tint, with children, scheduled callbacks and actions.
class Node : public Ref {
public:
    static constexpr int kNoTag = -1;

    Node();
    ~Node() override;

    // Placement. The anchor is a fraction of the content size; the position is where it lies in the parent.

    Vec2 getPosition() const { return position_; }
    virtual void setPosition(Vec2 position);
    Vec2 getAnchorPoint() const { return anchor_; }
    virtual void setAnchorPoint(Vec2 anchor);
    /// When set, as it is for layers, the position is that of the lower left corner and the anchor only a pivot.
    virtual void ignoreAnchorPointForPosition(bool ignore);
    Size getContentSize() const { return contentSize_; }
    virtual void setContentSize(Size size);
    float getScale() const { return scale_.x; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    virtual void setScale(float x, float y);
    void setScale(float scale) { setScale(scale, scale); }
    void setScaleX(float x) { setScale(x, scale_.y); }
    void setScaleY(float y) { setScale(scale_.x, y); }
    void multiplyScale(float factor) { setScale(scale_.x * factor, scale_.y * factor); }
    /// Degrees, clockwise.
    float getRotation() const { return rotation_; }
    virtual void setRotation(float degrees);
    /// Degrees by which its upright edges lean right, about its anchor.
    float getSkewX() const { return skewX_; }
    void setSkewX(float degrees);

    const Affine& nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 point) const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    /// The content rectangle as it lies in the parent.
    virtual Rect boundingBox() const;
    /// Whether a screen point lies in the content rectangle.
    bool containsWorldPoint(Vec2 worldPoint) const;

    // Appearance.

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible);
    /// Visible, and so is every ancestor.
    bool isVisibleInTree() const;
    Color3 getColor() const { return color_; }
    virtual void setColor(Color3 color);
    std::uint8_t getOpacity() const { return opacity_; }
    virtual void setOpacity(std::uint8_t opacity);
    /// Whether this node's colour and opacity also tint its children; off by default.
    void setCascadeTint(bool on) { cascadeTint_ = on; }
    /// Colour and opacity with those of the cascading ancestors, premultiplied.
    Color4 getDisplayedTint() const;

    // The tree. Children are kept in drawing order: by z, then by arrival; those below zero are drawn before the
    // parent.

    Node* getParent() const { return parent_; }
    std::span<const Retained<Node>> getChildren() const { return children_; }
    /// A null child is ignored, so a missing asset costs only itself.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    virtual void addChild(Node* child, int z, int tag);
    /// Cleaning up stops the actions and callbacks of the child and its descendants. It lives to the end of the frame.
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeFromParent(bool cleanup = true);
    void removeChildByTag(int tag);
    void removeAllChildren();
    Node* getChildByTag(int tag) const;
    template <class T>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(getChildByTag(tag));
    }
    /// A copy, so the tree may change while it is walked.
    template <class T>
    std::vector<T*> getChildrenOfType() const {
        std::vector<T*> found;
        for (Node* child : children_)
            if (auto* match = dynamic_cast<T*>(child)) found.push_back(match);
        return found;
    }
    int getZOrder() const { return z_; }
    /// Moves the node behind its new equals.
    void setZOrder(int z);
    int getTag() const { return tag_; }
    virtual void setTag(int tag) { tag_ = tag; }
    /// The member that a layout bound this node as; empty for most.
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Time. Callbacks and actions advance only while the node is on stage and not paused, and end with it.

    /// Calls back every `interval` seconds, or every frame for 0, with the time since the last call.
    /// A callback under the same key is replaced; with the same interval, the new one keeps its beat.
    void schedule(std::string_view key, std::function<void(float)> callback, float interval = 0);
    /// A delay of 0 is the next frame.
    void scheduleOnce(std::string_view key, std::function<void()> callback, float delay);
    void unschedule(std::string_view key);
    void runAction(Action* action);
    virtual void stopAllActions();
    /// Changes with every `stopAllActions`, by which an action in mid-step learns that it was stopped.
    unsigned getActionRound() const { return actionRound_; }
    /// Holds this node's own callbacks and actions, not its children's. Leaving and entering the stage keeps it so.
    void setPaused(bool paused) { paused_ = paused; }
    bool isPaused() const { return paused_; }

    // The stage. Overrides call the base, which passes the news on to the children.

    bool isRunning() const { return running_; }
    virtual void onEnter();
    /// Follows `onEnter` at once, unless the scene is still fading in.
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    void cleanup();

    /// Draws the node and its children.
    virtual void visit(Renderer& renderer, const Affine& parentToWorld);

protected:
    virtual void draw(Renderer& renderer, const Affine& nodeToWorld);

private:
    friend class Scheduler;

    void insertChild(Node* child);
    void finishTransition();
    void dropEndedTasks();
    void startTask(std::shared_ptr<Task> task);

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    float skewX_ = 0;
    mutable Affine transform_;
    mutable bool transformStale_ = true;
    bool ignoreAnchor_ = false;

    Color3 color_;
    std::uint8_t opacity_ = 255;
    bool visible_ = true;
    bool cascadeTint_ = false;

    bool running_ = false;
    bool transitionFinished_ = false;
    bool paused_ = false;
    unsigned actionRound_ = 0;
    std::vector<std::shared_ptr<Task>> tasks_;
    int z_ = 0;
    int tag_ = kNoTag;
    std::string name_;
    Node* parent_ = nullptr;
    std::vector<Retained<Node>> children_;
};

}  // namespace engine
