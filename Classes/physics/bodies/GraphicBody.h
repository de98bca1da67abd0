#pragma once

#include <functional>
#include <string>

#include "toolkit/render/SpriteEXT.h"

class SpriteBatchNodeEXT;

/// The visible half of a game object: a polygon sprite, and perhaps a larger, dark copy under it as its border.
class GraphicBody {
public:
    explicit GraphicBody(SpriteBatchNodeEXT* batch) : batch_(batch) {}

    SpriteEXT* getSprite() const { return sprite_; }
    SpriteEXT* getBorderSprite() const { return border_; }
    /// The object name that the sprite was made from.
    const std::string& getSpriteFrameName() const { return frameName_; }
    void setSpriteFrameName(std::string name) { frameName_ = std::move(name); }
    /// Higher is drawn later; -1 without a sprite.
    int getOrderIndex() const { return sprite_ ? sprite_->getAtlasIndex() : -1; }

    /// For an editor: the sprite's outline and its axes, over whatever is drawn.
    void drawOutline(engine::Renderer& renderer, const engine::Affine& layerToWorld, bool filled) const;

protected:
    ~GraphicBody() { removeSprite(); }

    /// Replaces the sprites. Logs, answers false and keeps the old ones when there is no such frame.
    bool createSpriteWithParameters(const std::string& name, float scale, bool withBorder, bool flipX);
    /// Replaces the sprites by what `make(borderWidth)` gives.
    void replaceSprites(const std::function<SpriteEXT*(float)>& make, bool withBorder, bool isGlass);
    void removeSprite();
    void placeSprites(engine::Vec2 position, float degrees);
    void bringSpritesToFront();

private:
    SpriteBatchNodeEXT* batch_;  // a child of the world layer, which removes its objects first
    engine::Retained<SpriteEXT> sprite_;
    engine::Retained<SpriteEXT> border_;
    std::string frameName_;
};
