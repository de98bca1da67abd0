/*
 * Builds a text with one or two buttons from the layer's size alone and closes itself when either
 * is pressed. A scheduled phase decides in visit() whether a frame is drawn, which makes the alert
 * blink. Entering and leaving the scene switch the parent layer's touches off and on.
 */
#include "toolkit/windows/AlertLayer.h"

#include <cmath>

#include "layout/LayoutOwner.h"
#include "toolkit/Widgets.h"
#include "ui/Menu.h"

namespace {

constexpr float kMargin = 10;
constexpr float kBlinksPerSecond = 4;

engine::TtfLabel* makeWhiteLabel(std::string_view text, float fontSize) {
    engine::TtfLabel* label = makeTextLabel(text, fontSize);
    label->setColor(engine::kWhite);
    return label;
}

}  // namespace

AlertLayer::AlertLayer() : ColorLayer({200, 0, 0, 200}) {
    setContentSize(kDefaultSize);
}

AlertLayer* AlertLayer::createWithParams(std::string_view text, engine::Selector selector, engine::Size size,
                                         bool withCancel) {
    auto* alert = engine::make<AlertLayer>();
    alert->setContentSize(size);
    // Needs the final size, from which the fonts and places are worked out.
    alert->initInterface(text, withCancel);
    alert->selector_ = std::move(selector);
    alert->setAnchorPoint({0.5f, 0});
    alert->ignoreAnchorPointForPosition(false);
    return alert;
}

void AlertLayer::initInterface(std::string_view text, bool withCancel) {
    const engine::Size size = getContentSize();
    // At the default height of 200 the text is 80 high and stands at about 154, above the button
    // titles of 60.
    addAt(this, makeWhiteLabel(text, 0.4f * size.height), size.at(0.5f, 1 / 1.3f));

    auto* menu = addAt(this, engine::make<engine::Menu>(), {}, {});
    const auto addButton = [&](const char* title, void (AlertLayer::*action)(), float x, engine::Vec2 anchor) {
        auto* item = engine::make<engine::NodeMenuItem>(makeWhiteLabel(title, 0.3f * size.height));
        addAt(menu, item, {x, kMargin}, anchor)->setSelector(engine::selectorOf(this, action), title);
    };
    // In an alert 300 wide, OK is centred at 150 when alone; beside CANCEL its right edge is at
    // 290.
    addButton("OK", &AlertLayer::okButtonPressed, withCancel ? size.width - kMargin : size.width / 2,
              {withCancel ? 1 : 0.5f, 0});
    if (withCancel) addButton("CANCEL", &AlertLayer::cancelButtonPressed, kMargin, {0, 0});

    schedule("AlertLayer::blink",
             [this](float dt) { blinkPhase_ = std::fmod(blinkPhase_ + kBlinksPerSecond * dt, 1.0f); });
}

void AlertLayer::visit(engine::Renderer& renderer, const engine::Affine& parentToWorld) {
    // Left undrawn rather than hidden, or the buttons would miss every other press.
    if (blinkPhase_ < 0.5f) ColorLayer::visit(renderer, parentToWorld);
}

void AlertLayer::okButtonPressed() {
    // An alert without a selector just closes.
    if (selector_) selector_(this);
    removeFromParent();
}

void AlertLayer::onEnter() {
    ColorLayer::onEnter();
    setParentTouchEnabled(false);
}

void AlertLayer::onExit() {
    setParentTouchEnabled(true);
    ColorLayer::onExit();
}

void AlertLayer::setParentTouchEnabled(bool enabled) {
    // The cast gives null for a missing parent or one that is no Layer, and then nothing is
    // switched.
    if (auto* parent = dynamic_cast<Layer*>(getParent())) parent->setTouchEnabled(enabled);
}
