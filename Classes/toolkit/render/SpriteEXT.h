#pragma once

#include <optional>

#include "scene/Sprite.h"
#include "toolkit/render/V3F_C4B_T2F_Polygon.h"

class SpriteBatchNodeEXT;

/// A sprite whose outline is a polygon round its position. Only a `SpriteBatchNodeEXT` draws it.
class SpriteEXT : public engine::Sprite {
public:
    /// The first `count` corners, counter-clockwise; every edge is then moved outwards by the border's width.
    SpriteEXT(engine::SpriteFrame* frame, const V3F_C4B_T2F_Polygon& polygon, int count, float borderWidth);

    /// Null without a texture, or for a count outside 1 to 8.
    static SpriteEXT* createWithTexture(engine::Texture* texture, const V3F_C4B_T2F_Polygon& polygon, int count,
                                        float borderWidth = 0);
    /// The frame's rectangle at `scale`, centred; the content size stays the frame's own. Null without a frame.
    static SpriteEXT* createWithSpriteFrame(engine::SpriteFrame* frame, float scale, float borderWidth, bool flipX);
    static SpriteEXT* createWithSpriteFrame(engine::SpriteFrame* frame, float scale, bool flipX);
    /// The same for a frame of a loaded sheet, unflipped; null when there is no such frame.
    static SpriteEXT* createWithSpriteFrameName(std::string_view name, float scale);

    /// In the sprite's own space.
    const V3F_C4B_T2F_Polygon& getPolygon() const { return polygon_; }
    /// As it was last drawn, in the batch's space.
    const V3F_C4B_T2F_Polygon& getPolygonTransformed() const { return transformed_; }
    int getVerticesCount() const { return count_; }
    /// Its place in the batch's drawing order; -1 outside a batch.
    int getAtlasIndex() const;
    /// The batch that draws it, as told by that batch; null while detached.
    SpriteBatchNodeEXT* getBatchNodeEXT() const { return batchNodeEXT_; }
    void setBatchNodeEXT(SpriteBatchNodeEXT* batchNode);

    bool isFlipX() const { return flipX_; }
    /// Mirrors the outline, and the picture with it.
    void setFlipX(bool flip);
    using Sprite::addChild;
    /// Its polygon children are drawn by its batch too.
    void addChild(engine::Node* child, int z, int tag) override;
    void removeChild(engine::Node* child, bool cleanup = true) override;
    void setColor(engine::Color3 color) override;
    void setOpacity(std::uint8_t opacity) override;

    /// Brings the drawn polygon up to date. Without a transform the sprite is hidden.
    void updateTransform(const std::optional<engine::Affine>& toBatch);

protected:
    void draw(engine::Renderer&, const engine::Affine&) override {}

private:
    void recalculatePolygonWithBorderReduce(float width);
    void updateColor();

    V3F_C4B_T2F_Polygon polygon_;
    V3F_C4B_T2F_Polygon transformed_;
    SpriteBatchNodeEXT* batchNodeEXT_ = nullptr;  // an ancestor, which tells it when it lets go
    std::optional<engine::Affine> placedWith_;    // what `transformed_` was computed from
    int count_;
    bool flipX_ = false;
};
