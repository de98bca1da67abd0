#include "actions/Actions.h"

#include <algorithm>
#include <cmath>

#include "scene/Sprite.h"

namespace engine::actions {
namespace {

/// Notes a value of the node as it starts, and then changes the node from that value and the progress.
template <class Read, class Write>
class Tween : public Action {
public:
    Tween(float duration, Read read, Write write)
        : Action(std::max(duration, 0.0f)), read_(std::move(read)), write_(std::move(write)) {}

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        start_ = std::invoke(read_, *target);
    }
    void update(float progress) override { write_(*getTarget(), start_, progress); }

private:
    Read read_;
    Write write_;
    std::invoke_result_t<Read, Node&> start_{};
};

template <class Read, class Write>
Action* tween(float duration, Read read, Write write) {
    return make<Tween<Read, Write>>(duration, std::move(read), std::move(write));
}

/// For a change that does not depend on how the node was.
template <class Write>
Action* effect(float duration, Write write) {
    return tween(
        duration, [](Node&) { return 0; },
        [write = std::move(write)](Node& node, int, float progress) { write(node, progress); });
}

template <class T>
T mix(T from, T to, float progress) {
    return progress == 1 ? to : from + (to - from) * progress;
}

std::uint8_t mixByte(std::uint8_t from, std::uint8_t to, float progress) {
    return static_cast<std::uint8_t>(std::clamp(mix<float>(from, to, progress) + 0.5f, 0.0f, 255.0f));
}

/// How far the current one of `times` equal turns has got.
float turnProgress(float progress, int times) {
    return std::fmod(progress * static_cast<float>(times), 1.0f);
}

Vec2 scaleOf(const Node& node) {
    return {node.getScaleX(), node.getScaleY()};
}

}  // namespace

Action* moveTo(float duration, Vec2 position) {
    return jumpTo(duration, position, 0, 0);
}

Action* jumpTo(float duration, Vec2 position, float height, int jumps) {
    return tween(duration, &Node::getPosition, [=](Node& node, Vec2 start, float progress) {
        const float arc = turnProgress(progress, jumps);
        node.setPosition(mix(start, position, progress) + Vec2{0, 4 * height * arc * (1 - arc)});
    });
}

Action* scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

Action* scaleTo(float duration, float x, float y) {
    return tween(duration, scaleOf, [=](Node& node, Vec2 start, float progress) {
        node.setScale(mix(start.x, x, progress), mix(start.y, y, progress));
    });
}

Action* rotateBy(float duration, float degrees) {
    return tween(duration, &Node::getRotation,
                 [=](Node& node, float start, float progress) { node.setRotation(start + degrees * progress); });
}

Action* skewTo(float duration, float degreesX) {
    return tween(duration, &Node::getSkewX,
                 [=](Node& node, float start, float progress) { node.setSkewX(mix(start, degreesX, progress)); });
}

Action* fadeTo(float duration, std::uint8_t opacity) {
    return tween(duration, &Node::getOpacity, [=](Node& node, std::uint8_t start, float progress) {
        node.setOpacity(mixByte(start, opacity, progress));
    });
}

Action* fadeIn(float duration) {
    return effect(duration, [](Node& node, float progress) { node.setOpacity(mixByte(0, 255, progress)); });
}

Action* fadeOut(float duration) {
    return effect(duration, [](Node& node, float progress) { node.setOpacity(mixByte(255, 0, progress)); });
}

Action* tintTo(float duration, Color3 color) {
    return tween(duration, &Node::getColor, [=](Node& node, Color3 start, float progress) {
        node.setColor({mixByte(start.r, color.r, progress), mixByte(start.g, color.g, progress),
                       mixByte(start.b, color.b, progress)});
    });
}

Action* blink(float duration, int times) {
    return tween(duration, &Node::isVisible, [=](Node& node, bool wasVisible, float progress) {
        node.setVisible(progress >= 1 ? wasVisible : turnProgress(progress, times) > 0.5f);
    });
}

Action* animate(std::vector<Retained<SpriteFrame>> frames, float secondsPerFrame) {
    const auto count = static_cast<float>(frames.size());
    return effect(count * secondsPerFrame, [count, frames = std::move(frames)](Node& node, float progress) {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        if (!sprite || frames.empty()) return;
        sprite->setFrame(frames[static_cast<std::size_t>(std::clamp(progress * count, 0.0f, count - 1))]);
    });
}

Action* delay(float duration) {
    return effect(duration, [](Node&, float) {});
}

Action* call(std::function<void()> callback) {
    return effect(0, [callback = std::move(callback)](Node&, float) {
        if (callback) callback();
    });
}

Action* removeSelf() {
    return effect(0, [](Node& node, float) { node.removeFromParent(); });
}

}  // namespace engine::actions
