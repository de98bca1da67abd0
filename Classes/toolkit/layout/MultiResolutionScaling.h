#pragma once

namespace engine {
class NineSliceSprite;
class Node;
}  // namespace engine

/// Fits the pictures and fonts of a freshly loaded layout to the screen.
class MultiResolutionScaling {
public:
    /// A factor that leaves its kind of node alone.
    static constexpr float kUnscaled = -1;

    /// Scales each kind of node below `node` by its own factor; what lies inside a scaled node follows it.
    /// Without a factor of its own, a TrueType label counts as a sprite.
    static void applyScaleToAllSpecializedChilds(engine::Node* node, float spriteFactor, float particleFactor,
                                                 float labelFactor, float ttfFactor);
    /// Only the sprites and menu items, and TrueType labels with them.
    static void applyScaleToAllSpriteChilds(engine::Node* node, float spriteFactor);
    /// The same for a window that is so many points wide.
    static void applyWindowScale(engine::Node* window, float width);
    /// Below 1, shrinks the corners and keeps the size.
    static void applyScaleToScale9SpriteIfNeeded(engine::NineSliceSprite* sprite, float factor);
    /// The scale at which the middle of a background, which is drawn with a margin, fills the interface's area.
    static float calculateScaleOfBackToActiveInterfaceZone(const engine::Node* background);
};
