/*
 * Keeps a tree of nodes and carries drawing, stage news and clean-up down it. Setters of placement
 * only mark the local transform stale; it is rebuilt when next asked for, while world transforms
 * and tints are worked out by climbing the parents. Callbacks and actions are tasks shared between
 * their node and the scheduler, and a task without an owner has ended. A child added to a running
 * node enters at once; removal runs its exit, then the optional clean-up. These steps can run
 * overrides that change the tree, so they walk a retained copy of the children.
 */
#include "scene/Node.h"

#include <algorithm>
#include <cmath>

#include "scene/Scheduler.h"
#include "scene/Task.h"

namespace engine {
namespace {

// Rounds down: 128 * 128 / 255 gives 64, while 255 leaves the other factor unchanged.
std::uint8_t multiply(std::uint8_t first, std::uint8_t second) {
    return static_cast<std::uint8_t>(first * second / 255);
}

/// Reaches those who are children both now and when their turn comes, whatever `visit` does to the tree.
template <class Visit>
void forEachChild(const Node& parent, Visit visit) {
    const auto current = parent.getChildren();
    // The copies hold references, so a child that an earlier visit removed is still valid for the
    // parent check.
    for (Node* child : std::vector<Retained<Node>>(current.begin(), current.end()))
        if (child->getParent() == &parent) visit(*child);
}

CallbackTask* findCallback(std::span<const std::shared_ptr<Task>> tasks, std::string_view key) {
    for (const auto& task : tasks) {
        // An ended task may still be listed and must not be found under its old key. Actions have
        // to be skipped before the cast, which would be wrong for them.
        if (task->isAction() || !task->getOwner()) continue;
        if (auto* callback = static_cast<CallbackTask*>(task.get()); callback->getKey() == key) return callback;
    }
    return nullptr;
}

}  // namespace

Node::Node() = default;

// The scheduler may still hold the tasks, so they must lose their owner before it is gone.
// Children that are retained elsewhere must not keep a pointer to a dead parent.
Node::~Node() {
    for (const auto& task : tasks_) task->end();
    for (Node* child : children_) child->parent_ = nullptr;
}

void Node::setPosition(Vec2 position) {
    position_ = position;
    transformStale_ = true;
}

void Node::setAnchorPoint(Vec2 anchor) {
    anchor_ = anchor;
    transformStale_ = true;
}

void Node::ignoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
    transformStale_ = true;
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    transformStale_ = true;
}

void Node::setScale(float x, float y) {
    scale_ = {x, y};
    transformStale_ = true;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    transformStale_ = true;
}

void Node::setSkewX(float degrees) {
    skewX_ = degrees;
    transformStale_ = true;
}

const Affine& Node::nodeToParentTransform() const {
    if (!std::exchange(transformStale_, false)) return transform_;
    const float cosine = std::cos(toRadians(rotation_));
    const float sine = std::sin(toRadians(rotation_));
    transform_ = {cosine * scale_.x, -sine * scale_.x, sine * scale_.y, cosine * scale_.y};
    // Multiplied from the right, so the skew acts on a point before scale and rotation do.
    if (skewX_ != 0) transform_ = transform_ * Affine{.c = std::tan(toRadians(skewX_))};

    // Places the origin so that the pivot stays put under scale and rotation. With size 100 x 50,
    // anchor (0.5, 0.5), position (10, 20) and scale 2, the pivot (50, 25) maps to (100, 50). The
    // origin is then (-90, -30), or (-40, -5) when the anchor is ignored.
    const Vec2 pivot = contentSize_.at(anchor_.x, anchor_.y);
    const Vec2 origin = position_ + ((ignoreAnchor_ ? pivot : Vec2{}) - transform_.apply(pivot));
    transform_.tx = origin.x;
    transform_.ty = origin.y;
    return transform_;
}

// Only the local part is cached, so moving an ancestor needs no notice to its descendants.
Affine Node::nodeToWorldTransform() const {
    return parent_ ? parent_->nodeToWorldTransform() * nodeToParentTransform() : nodeToParentTransform();
}

Vec2 Node::convertToWorldSpace(Vec2 point) const {
    return nodeToWorldTransform().apply(point);
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return nodeToWorldTransform().inverted().apply(worldPoint);
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect{{}, contentSize_});
}

// Tested in the node's own space, so a rotated node is hit by its real outline rather than by its
// bounding box.
bool Node::containsWorldPoint(Vec2 worldPoint) const {
    return Rect{{}, contentSize_}.contains(convertToNodeSpace(worldPoint));
}

void Node::setVisible(bool visible) {
    visible_ = visible;
}

bool Node::isVisibleInTree() const {
    return visible_ && (!parent_ || parent_->isVisibleInTree());
}

void Node::setColor(Color3 color) {
    color_ = color;
}

void Node::setOpacity(std::uint8_t opacity) {
    opacity_ = opacity;
}

Color4 Node::getDisplayedTint() const {
    const Color4 own{multiply(color_.r, opacity_), multiply(color_.g, opacity_), multiply(color_.b, opacity_),
                     opacity_};
    // A parent that doesn't cascade also cuts off every ancestor above it. White at opacity 128
    // under a cascading white parent at 128 has 128 in its own channels and shows 64.
    if (!parent_ || !parent_->cascadeTint_) return own;
    const Color4 above = parent_->getDisplayedTint();
    return {multiply(own.r, above.r), multiply(own.g, above.g), multiply(own.b, above.b), multiply(own.a, above.a)};
}

void Node::addChild(Node* child) {
    if (child) addChild(child, child->z_, child->tag_);
}

void Node::addChild(Node* child, int z) {
    if (child) addChild(child, z, child->tag_);
}

void Node::addChild(Node* child, int z, int tag) {
    if (!child) return;
    // The old parent's reference may be the last one.
    const Retained<Node> alive = child;
    // Without clean-up, so actions and callbacks survive the move.
    if (child->parent_) child->parent_->removeChild(child, false);
    child->z_ = z;
    child->tag_ = tag;
    child->parent_ = this;
    insertChild(child);
    if (running_) child->onEnter();
    // Does nothing if the child has already left the stage again in its own `onEnter`.
    if (transitionFinished_) child->finishTransition();
}

// Expects `z_` to be set already. The upper bound puts the child after its equals: among 0, 0 and
// 5, a new 0 becomes the third.
void Node::insertChild(Node* child) {
    children_.insert(std::ranges::upper_bound(children_, child->z_, {}, &Node::getZOrder), child);
}

void Node::removeChild(Node* child, bool cleanup) {
    const auto found = std::ranges::find(children_, child, &Retained<Node>::get);
    if (found == children_.end()) return;
    child->holdForFrame();
    children_.erase(found);  // first, so that removing it again from its own exit does nothing
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    // Cleared last, so that exit and clean-up code can still reach the parent.
    child->parent_ = nullptr;
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChildByTag(int tag) {
    if (Node* child = getChildByTag(tag)) removeChild(child);
}

void Node::removeAllChildren() {
    // Children that are added by an exit along the way are not in the copy and stay.
    forEachChild(*this, [this](Node& child) { removeChild(&child); });
}

Node* Node::getChildByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::getTag);
    return found == children_.end() ? nullptr : found->get();
}

void Node::setZOrder(int z) {
    z_ = z;
    if (!parent_) return;
    const Retained<Node> alive = this;
    // Erases nothing while `removeChild` is taking this node out, because the parent pointer
    // outlasts the list entry. Inserting regardless would bring the node back.
    if (std::erase_if(parent_->children_, [this](const Node* sibling) { return sibling == this; }))
        parent_->insertChild(this);
}

void Node::schedule(std::string_view key, std::function<void(float)> callback, float interval) {
    if (CallbackTask* current = findCallback(tasks_, key); current && current->repeatsEvery(interval))
        return current->setCallback(std::move(callback));
    unschedule(key);
    startTask(std::make_shared<CallbackTask>(*this, key, std::move(callback), interval, true));
}

void Node::scheduleOnce(std::string_view key, std::function<void()> callback, float delay) {
    // Unlike `schedule`, a repeated call always starts the delay anew.
    unschedule(key);
    auto call = [callback = std::move(callback)](float) { callback(); };
    startTask(std::make_shared<CallbackTask>(*this, key, std::move(call), delay, false));
}

void Node::unschedule(std::string_view key) {
    if (CallbackTask* callback = findCallback(tasks_, key)) callback->end();
    dropEndedTasks();
}

void Node::runAction(Action* action) {
    if (action) startTask(std::make_shared<ActionTask>(*this, action));
}

void Node::stopAllActions() {
    ++actionRound_;
    for (const auto& task : tasks_)
        if (task->isAction()) task->end();
    dropEndedTasks();
}

void Node::startTask(std::shared_ptr<Task> task) {
    tasks_.push_back(task);
    Scheduler::instance().add(std::move(task));
}

// The scheduler still holds them, so nothing that they captured dies in here.
void Node::dropEndedTasks() {
    std::erase_if(tasks_, [](const auto& task) { return !task->getOwner(); });
}

void Node::onEnter() {
    // Set before the walk: a child added meanwhile enters through `addChild`, and the check below
    // keeps it from entering twice. The check also ends the entering once a child takes this node
    // off stage.
    running_ = true;
    forEachChild(*this, [this](Node& child) {
        if (running_ && !child.running_) child.onEnter();
    });
}

void Node::onEnterTransitionDidFinish() {
    transitionFinished_ = running_;
    forEachChild(*this, [](Node& child) { child.finishTransition(); });
}

void Node::finishTransition() {
    // Keeps a child that already heard the news through `addChild` from hearing it again.
    if (running_ && !transitionFinished_) onEnterTransitionDidFinish();
}

void Node::onExit() {
    // Cleared before the walk, so a child added during the exit doesn't enter.
    running_ = false;
    transitionFinished_ = false;
    forEachChild(*this, [](Node& child) {
        if (child.running_) child.onExit();
    });
}

void Node::cleanup() {
    for (const auto& task : tasks_) task->end();
    dropEndedTasks();
    // The tasks have been dropped by now, but this still changes the action round and reaches
    // overrides.
    stopAllActions();
    forEachChild(*this, [](Node& child) { child.cleanup(); });
}

void Node::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!visible_) return;
    const Affine nodeToWorld = parentToWorld * nodeToParentTransform();
    std::size_t next = 0;
    // Relies on the order by z: children at -1, 0 and 3 are drawn as -1, this node, 0, 3.
    for (; next < children_.size() && children_[next]->z_ < 0; ++next) children_[next]->visit(renderer, nodeToWorld);
    draw(renderer, nodeToWorld);
    for (; next < children_.size(); ++next) children_[next]->visit(renderer, nodeToWorld);
}

void Node::draw(Renderer&, const Affine&) {}

}  // namespace engine
