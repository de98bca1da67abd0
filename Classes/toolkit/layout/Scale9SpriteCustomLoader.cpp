/*
 * Turns percentage properties into nine-slice insets measured on the sprite's original size, and
 * leaves every other property to the base loader.
 */
#include "toolkit/layout/Scale9SpriteCustomLoader.h"

#include <algorithm>
#include <cmath>

bool Scale9SpriteCustomLoader::setProperty(engine::Node& node, const engine::LayoutProperty& property) const {
    auto& sprite = static_cast<engine::NineSliceSprite&>(node);
    const engine::Size frame = sprite.getOriginalSize();
    const auto share = [&](float side, float less) {
        // Whole units, never negative: 25 percent of 64 less 1 is 15, while 0 percent less 1 is
        // raised to 0.
        return std::max(std::trunc(property.asNumber() * side / 100 - less), 0.0f);
    };

    // Properties come one at a time, so the current insets are the start and the other three edges
    // survive.
    engine::Insets insets = sprite.getInsets();
    if (property.name == "insetLeftPercent")
        insets.left = share(frame.width, 1);
    else if (property.name == "insetTopPercent")
        insets.top = share(frame.width, 1);  // of the width: layouts are written for that
    else if (property.name == "insetRightPercent")
        insets.right = share(frame.width, 0);
    else if (property.name == "insetBottomPercent")
        insets.bottom = share(frame.height, 0);
    else
        return NodeLoader::setProperty(node, property);
    sprite.setInsets(insets);
    return true;
}
