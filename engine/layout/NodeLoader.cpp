#include "layout/NodeLoader.h"

#include <algorithm>
#include <map>

#include "render/FrameCache.h"
#include "render/TextureCache.h"
#include "scene/ColorLayer.h"
#include "scene/Sprite.h"
#include "scene/SpriteBatchNode.h"
#include "ui/BitmapLabel.h"
#include "ui/ControlButton.h"
#include "ui/Menu.h"
#include "ui/ScrollView.h"
#include "ui/TtfLabel.h"

namespace engine {
namespace {

using Property = const LayoutProperty&;

SpriteFrame* wholePicture(std::string_view file) {
    Texture* texture = textureCache::load(file);
    return texture ? make<SpriteFrame>(texture, Rect{{}, texture->getSize()}) : nullptr;
}

TextAlignment alignmentOf(Property property) {
    if (property.value == "left") return TextAlignment::Left;
    if (property.value == "right") return TextAlignment::Right;
    if (property.value != "center") property.refuse();
    return TextAlignment::Center;
}

/// The same share of the frame's width on the left and right, and of its height at the top and bottom.
void setInsets(NineSliceSprite& sprite, Property property) {
    const Vec2 inset = LayoutProperty{property.name, property.value, sprite.getOriginalSize()}.asPair();
    sprite.setInsets({inset.x, inset.y, inset.x, inset.y});
}

void setAnchor(Node& node, Property property) {
    node.setAnchorPoint(property.asPair());
    node.ignoreAnchorPointForPosition(false);
}

struct Setter {
    std::string_view name;
    bool (*apply)(Node&, Property);
};

/// A property of one kind of node; another kind doesn't know it.
template <class Kind, class Apply>
constexpr Setter property(std::string_view name, Apply) {
    return {name, [](Node& node, Property value) {
                auto* target = dynamic_cast<Kind*>(&node);
                if (target) Apply{}(*target, value);
                return target != nullptr;
            }};
}

// clang-format off
constexpr Setter kSetters[] = {
    property<Node>("position", [](Node& node, Property p) { node.setPosition(p.asPair()); }),
    property<Node>("size", [](Node& node, Property p) { node.setContentSize(p.asSize()); }),
    property<Node>("anchor", [](Node& node, Property p) { setAnchor(node, p); }),
    property<Node>("scale", [](Node& node, Property p) { node.setScale(p.asPair().x, p.asPair().y); }),
    property<Node>("rotation", [](Node& node, Property p) { node.setRotation(p.asNumber()); }),
    property<Node>("visible", [](Node& node, Property p) { node.setVisible(p.asBool()); }),
    property<Node>("color", [](Node& node, Property p) { node.setColor(p.asColor()); }),
    property<Node>("opacity", [](Node& node, Property p) { node.setOpacity(std::clamp(p.asInt(), 0, 255)); }),
    property<Node>("tag", [](Node& node, Property p) { node.setTag(p.asInt()); }),
    property<Node>("z", [](Node& node, Property p) { node.setZOrder(p.asInt()); }),
    property<Sprite>("frame", [](Sprite& sprite, Property p) { sprite.setFrame(frameCache::get(p.value)); }),
    property<Sprite>("image", [](Sprite& sprite, Property p) { sprite.setFrame(wholePicture(p.value)); }),
    property<Sprite>("flipX", [](Sprite& sprite, Property p) { sprite.setFlipX(p.asBool()); }),
    property<NineSliceSprite>("frame", [](NineSliceSprite& sprite, Property p) { sprite.setFrame(frameCache::get(p.value)); }),
    property<NineSliceSprite>("insets", [](NineSliceSprite& sprite, Property p) { setInsets(sprite, p); }),
    property<ControlButton>("frame", [](ControlButton& button, Property p) { button.getBackground()->setFrame(frameCache::get(p.value)); }),
    property<ControlButton>("insets", [](ControlButton& button, Property p) { setInsets(*button.getBackground(), p); }),
    property<NodeMenuItem>("frame", [](NodeMenuItem& item, Property p) { item.setPicture(make<Sprite>(p.value)); }),
    property<Label>("text", [](Label& label, Property p) { label.setString(p.value); }),
    property<Label>("align", [](Label& label, Property p) { label.setAlignment(alignmentOf(p)); }),
    property<Label>("dimensions", [](Label& label, Property p) { label.setDimensions(p.asSize()); }),
    property<Label>("font", [](Label& label, Property p) { label.setFontFile(p.value); }),
    property<TtfLabel>("fontSize", [](TtfLabel& label, Property p) { label.setFontSize(p.asNumber()); }),
};
// clang-format on

using Loaders = std::map<std::string, std::unique_ptr<NodeLoader>, std::less<>>;

template <class T>
void addStock(Loaders& loaders, const char* className) {
    loaders[className] = std::make_unique<LayerLoader<T>>();
}

Loaders& loaders() {
    static Loaders* const all = [] {
        auto* stock = new Loaders;
        addStock<Node>(*stock, "Node");
        addStock<Layer>(*stock, "Layer");
        addStock<ColorLayer>(*stock, "ColorLayer");
        addStock<Sprite>(*stock, "Sprite");
        addStock<SpriteBatchNode>(*stock, "SpriteBatchNode");
        addStock<NineSliceSprite>(*stock, "NineSliceSprite");
        addStock<BitmapLabel>(*stock, "BitmapLabel");
        addStock<TtfLabel>(*stock, "TtfLabel");
        addStock<Menu>(*stock, "Menu");
        addStock<NodeMenuItem>(*stock, "MenuItem");
        addStock<ControlButton>(*stock, "ControlButton");
        addStock<ScrollView>(*stock, "ScrollView");
        return stock;
    }();
    return *all;
}

}  // namespace

bool NodeLoader::setProperty(Node& node, const LayoutProperty& property) const {
    return std::ranges::any_of(
        kSetters, [&](const Setter& setter) { return setter.name == property.name && setter.apply(node, property); });
}

void registerLoader(std::string className, std::unique_ptr<NodeLoader> loader) {
    loaders()[std::move(className)] = std::move(loader);
}

const NodeLoader* findLoader(std::string_view className) {
    const auto found = loaders().find(className);
    return found == loaders().end() ? nullptr : found->second.get();
}

}  // namespace engine
