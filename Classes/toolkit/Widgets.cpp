/*
 * Builds and sizes the labels, sprites and skeleton figures that screens are put together from.
 * The number and multiplier setters format their value and go through setText, whose null check
 * covers them too. The height, width and fit helpers replace a node's scale, working from its
 * unscaled content size, so calling them again does not add up. Figures are measured by their
 * drawn box instead, and their scale is multiplied.
 */
#include "toolkit/Widgets.h"

#include <algorithm>

#include "core/Text.h"
#include "shell/LocalizedString.h"
#include "shell/PlatformParams.h"
#include "shell/ResourcesManager.h"
#include "skeleton/Skeleton.h"
#include "toolkit/layout/MultiResolutionScaling.h"

using engine::Node;

void setText(engine::Label* label, std::string_view text) {
    if (label) label->setString(text);
}

void setNumber(engine::Label* label, int number) {
    setText(label, std::to_string(number));
}

void setMultiplier(engine::Label* label, int count) {
    setText(label, engine::format("x%d", count));
}

void setLocalizedText(engine::Label* label, std::string_view key) {
    if (label) label->setString(LocalizedString(key));
}

engine::TtfLabel* makeTextLabel(std::string_view text, float fontSize) {
    auto* label = engine::make<engine::TtfLabel>(text, "Domkrat.ttf", fontSize);
    label->setColor(kTextColor);
    return label;
}

engine::BitmapLabel* makeCaption(std::string_view text) {
    return engine::make<engine::BitmapLabel>(text, "main_font.fnt");
}

engine::Sprite* addSprite(Node* parent, std::string_view frameName, engine::Vec2 position, engine::Vec2 anchor, int z) {
    return addAt(parent, engine::make<engine::Sprite>(frameName), position, anchor, z);
}

void scaleToHeight(Node* node, float height) {
    if (node->getContentSize().height > 0) node->setScale(height / node->getContentSize().height);
}

void scaleToWidth(Node* node, float width) {
    if (node->getContentSize().width > 0) node->setScale(width / node->getContentSize().width);
}

// Height decides first, and width takes over if the result is too wide: a 200 by 50 node fitted
// into 100 by 100 gets scale 2, would be 400 wide, and so ends at 0.5.
void scaleToFit(Node* node, engine::Size size) {
    scaleToHeight(node, size.height);
    if (node->getContentSize().width * node->getScale() > size.width) scaleToWidth(node, size.width);
}

void setSizeWithPlatformCorners(engine::NineSliceSprite* sprite, engine::Size size) {
    sprite->setScale(1);  // the rule scales by a factor, and this may be sized again
    sprite->setContentSize(size);
    // Comes after the size is set, because the rule divides the content size it finds there.
    MultiResolutionScaling::applyScaleToScale9SpriteIfNeeded(sprite, PlatformParams::PLATFORM_Scale());
}

engine::Skeleton* addMenuFigure(Node* holder, std::string_view name, engine::Vec2 origin) {
    auto* figure = engine::Skeleton::create(ResourcesManager::getPathToSpineAnimation(name),
                                            ResourcesManager::getMenuAnimatedAtlasPath());
    if (!figure) return nullptr;
    const engine::Size size = holder->getContentSize();
    scaleFigureToHeight(figure, size.height);
    return addAt(holder, figure, size.at(origin.x, origin.y));
}

// The ratio multiplies the scale the figure already has: drawn 200 high and wanted at 100, it is
// halved. A figure that draws nothing keeps its scale instead of dividing by zero.
void scaleFigureToHeight(engine::Skeleton* figure, float height) {
    if (const float drawn = figure->boundingBox().size.height; drawn > 0) figure->multiplyScale(height / drawn);
}
