/*
 * Adapts a node tree to the screen by multiplying scales and font sizes according to each node's
 * kind. The walk stops at a node it has handled, since children inherit its scale, and goes deeper
 * only where no kind matched. Nine-slice panels and button backgrounds take a separate rule that
 * keeps their size. Factors apply on top of what is there, so a second pass over the same tree
 * would scale it again.
 */
#include "toolkit/layout/MultiResolutionScaling.h"

#include <algorithm>

#include "scene/ParticleSystem.h"
#include "shell/PlatformParams.h"
#include "toolkit/Widgets.h"
#include "ui/ControlButton.h"
#include "ui/MenuItem.h"

using engine::Node;

namespace {

template <class... Kinds>
bool isAny(const Node* node) {
    return (dynamic_cast<const Kinds*>(node) || ...);
}

}  // namespace

void MultiResolutionScaling::applyScaleToAllSpecializedChilds(Node* node, float spriteFactor, float particleFactor,
                                                              float labelFactor, float ttfFactor) {
    for (Node* child : node->getChildren()) {
        // The order of the tests matters: a TrueType label changes its font size if it has a
        // factor, and only otherwise counts as a sprite. A kind with a negative factor fails its
        // test and falls through, so its children are still visited.
        if (auto* text = dynamic_cast<engine::TtfLabel*>(child); text && ttfFactor >= 0)
            text->setFontSize(text->getFontSize() * ttfFactor);
        else if (isAny<engine::Sprite, engine::MenuItem, engine::TtfLabel>(child) && spriteFactor >= 0)
            child->multiplyScale(spriteFactor);
        else if (isAny<engine::BitmapLabel>(child) && labelFactor >= 0)
            child->multiplyScale(labelFactor);
        else if (isAny<engine::ParticleSystem>(child) && particleFactor >= 0)
            child->multiplyScale(particleFactor);
        else if (auto* button = dynamic_cast<engine::ControlButton*>(child))
            applyScaleToScale9SpriteIfNeeded(button->getBackground(), spriteFactor);
        else if (auto* panel = dynamic_cast<engine::NineSliceSprite*>(child))
            applyScaleToScale9SpriteIfNeeded(panel, spriteFactor);
        else
            applyScaleToAllSpecializedChilds(child, spriteFactor, particleFactor, labelFactor, ttfFactor);
    }
}

void MultiResolutionScaling::applyScaleToAllSpriteChilds(Node* node, float spriteFactor) {
    applyScaleToAllSpecializedChilds(node, spriteFactor, kUnscaled, kUnscaled, kUnscaled);
}

void MultiResolutionScaling::applyWindowScale(Node* window, float width) {
    const float fit = width / PlatformParams::kDesignSize.width;
    // Art is also divided by the scale of its resources, while fonts follow the window alone: with
    // a fit of 0.5 and a resource scale of 2, pictures get 0.25 and fonts 0.5.
    const float art = fit / PlatformParams::WINDOWS_RESOURCES_SCALE_TO_BASE();
    applyScaleToAllSpecializedChilds(window, art, kUnscaled, art, fit);
}

void MultiResolutionScaling::applyScaleToScale9SpriteIfNeeded(engine::NineSliceSprite* sprite, float factor) {
    if (!sprite || factor <= 0 || factor >= 1) return;  // 0 or less would divide by zero or turn the panel inside out
    // Enlarging the content by what the scale then takes away keeps the outer size: at 0.5, a 200
    // by 100 panel becomes 400 by 200 drawn at half scale, with corners half as large.
    sprite->setContentSize(sprite->getContentSize() / factor);
    sprite->multiplyScale(factor);
}

float MultiResolutionScaling::calculateScaleOfBackToActiveInterfaceZone(const Node* background) {
    const engine::Vec2 zone = background->getContentSize().at(0.84479f, 0.83308f);
    const engine::Size area = PlatformParams::CURRENT_INTERFACE_ACTIVE_SIZE();
    // An empty background would give an infinite scale.
    return zone.x > 0 && zone.y > 0 ? std::min(area.width / zone.x, area.height / zone.y) : 1;
}
