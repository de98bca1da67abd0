#pragma once

#include <string_view>

#include "scene/Sprite.h"
#include "ui/BitmapLabel.h"
#include "ui/NineSliceSprite.h"
#include "ui/TtfLabel.h"

// The small steps from which the screens build their parts.

/// Of text on a panel.
inline constexpr engine::Color3 kTextColor{0, 48, 106};
inline constexpr engine::Color3 kHighlightColor{250, 255, 40};
inline constexpr engine::Color3 kDimmedColor{166, 166, 166};

// A layout may leave a label out, so these take null.
void setText(engine::Label* label, std::string_view text);
void setNumber(engine::Label* label, int number);
/// As "x3".
void setMultiplier(engine::Label* label, int count);
void setLocalizedText(engine::Label* label, std::string_view key);

/// In the panels' text colour.
engine::TtfLabel* makeTextLabel(std::string_view text, float fontSize);
/// In the outlined font of titles and buttons.
engine::BitmapLabel* makeCaption(std::string_view text);

/// Adds a child by its anchor, and answers it.
template <class T>
T* addAt(engine::Node* parent, T* child, engine::Vec2 position, engine::Vec2 anchor = engine::kCenterAnchor,
         int z = 0) {
    child->setAnchorPoint(anchor);
    child->ignoreAnchorPointForPosition(false);
    child->setPosition(position);
    parent->addChild(child, z);
    return child;
}

engine::Sprite* addSprite(engine::Node* parent, std::string_view frameName, engine::Vec2 position,
                          engine::Vec2 anchor = engine::kCenterAnchor, int z = 0);

// Each sets a uniform scale; an empty node keeps its own.
void scaleToHeight(engine::Node* node, float height);
void scaleToWidth(engine::Node* node, float width);
void scaleToFit(engine::Node* node, engine::Size size);

/// Gives a nine-slice sprite this size on screen, with its corners shrunk where the platform scale is below 1.
void setSizeWithPlatformCorners(engine::NineSliceSprite* sprite, engine::Size size);

namespace engine {
class Skeleton;
}

/// A figure of the menus' atlas, as tall as `holder` and with its origin at that fraction of it. Null when it can't be
/// made.
engine::Skeleton* addMenuFigure(engine::Node* holder, std::string_view name, engine::Vec2 origin);
void scaleFigureToHeight(engine::Skeleton* figure, float height);
