/*
 * Keeps an outline twice: `polygon_` in the sprite's own space and `transformed_` in the batch's
 * space. The factories supply the corners, the constructor widens and pads them, and
 * `updateTransform` carries them into the batch's space whenever the transform differs from
 * `placedWith_`. Tints go straight into `transformed_`. The link to the batch is handed down
 * through polygon children, so a subtree can be put together before it joins a batch.
 */
#include "toolkit/render/SpriteEXT.h"

#include <algorithm>

#include "render/FrameCache.h"
#include "toolkit/render/SpriteBatchNodeEXT.h"

using engine::Vec2;
using engine::Vertex;

namespace {

constexpr int kMaxVertices = V3F_C4B_T2F_Polygon::kMaxVertices;

Vec2 positionOf(const Vertex& vertex) {
    return {vertex.x, vertex.y};
}

void moveVertex(Vertex& vertex, Vec2 position) {
    vertex.x = position.x;
    vertex.y = position.y;
}

V3F_C4B_T2F_Polygon rectangleOf(const engine::SpriteFrame& frame, float scale, bool flipX) {
    const engine::Rect& rect = frame.getRect();
    const engine::Size texture = frame.getTexture()->getSize();
    // Half the size, as the rectangle is centred: a frame of 100 by 50 at scale 2 reaches from
    // -100 to 100 and from -50 to 50. A negative x swaps left and right while the texture
    // coordinates stay with their corners.
    const float x = rect.size.width * 0.5f * scale * (flipX ? -1.0f : 1.0f);
    const float y = rect.size.height * 0.5f * scale;
    const float left = rect.origin.x / texture.width;
    const float right = rect.right() / texture.width;
    // Texture rows count downwards, so the rectangle's origin is its upper edge and `top()`, the
    // larger y, its lower one. With y 64 and height 32 in a texture 256 high, they become 0.25 and
    // 0.375.
    const float upper = rect.origin.y / texture.height;
    const float lower = rect.top() / texture.height;

    V3F_C4B_T2F_Polygon polygon;
    polygon.vertices[0] = {-x, -y, 0, {}, left, lower};
    polygon.vertices[1] = {x, -y, 0, {}, right, lower};
    polygon.vertices[2] = {x, y, 0, {}, right, upper};
    polygon.vertices[3] = {-x, y, 0, {}, left, upper};
    return polygon;
}

}  // namespace

SpriteEXT::SpriteEXT(engine::SpriteFrame* frame, const V3F_C4B_T2F_Polygon& polygon, int count, float borderWidth)
    : Sprite(frame), polygon_(polygon), count_(count) {
    setAnchorPoint({0, 0});
    if (borderWidth != 0) recalculatePolygonWithBorderReduce(borderWidth);
    // Comes after the border, so that the spare slots repeat the last corner where it ended up.
    // With 4 corners, slots 4 to 7 copy slot 3. The count must be at least 1 and at most 8, which
    // the factories see to.
    std::fill(polygon_.vertices.begin() + count, polygon_.vertices.end(), polygon_.vertices[count - 1]);
    for (Vertex& vertex : polygon_.vertices) vertex.z = 0;
    // Also brings over the texture coordinates and z, which `updateTransform` doesn't write.
    transformed_ = polygon_;
}

SpriteEXT* SpriteEXT::createWithTexture(engine::Texture* texture, const V3F_C4B_T2F_Polygon& polygon, int count,
                                        float borderWidth) {
    if (!texture || count < 1 || count > kMaxVertices) return nullptr;
    // This frame just carries the texture; the texture coordinates come with the polygon.
    return engine::make<SpriteEXT>(engine::make<engine::SpriteFrame>(texture, engine::Rect{}), polygon, count,
                                   borderWidth);
}

SpriteEXT* SpriteEXT::createWithSpriteFrame(engine::SpriteFrame* frame, float scale, float borderWidth, bool flipX) {
    if (!frame) return nullptr;
    auto* sprite = engine::make<SpriteEXT>(frame, rectangleOf(*frame, scale, flipX), 4, borderWidth);
    // `rectangleOf` has already mirrored the corners, so just the flag is set. `setFlipX` would
    // mirror them back.
    sprite->flipX_ = flipX;
    return sprite;
}

SpriteEXT* SpriteEXT::createWithSpriteFrame(engine::SpriteFrame* frame, float scale, bool flipX) {
    return createWithSpriteFrame(frame, scale, 0, flipX);
}

SpriteEXT* SpriteEXT::createWithSpriteFrameName(std::string_view name, float scale) {
    return createWithSpriteFrame(engine::frameCache::find(name), scale, false);
}

void SpriteEXT::recalculatePolygonWithBorderReduce(float width) {
    auto& vertices = polygon_.vertices;
    std::array<Vec2, kMaxVertices> normals;  // of the edge that ends at each corner
    // All normals are taken before a corner moves, as a moved corner would tilt the edges still to
    // be measured.
    for (int i = 0; i < count_; ++i) {
        const Vec2 edge = positionOf(vertices[(i + count_ - 1) % count_]) - positionOf(vertices[i]);
        normals[i] = Vec2{-edge.y, edge.x}.normalized();
    }
    for (int i = 0; i < count_; ++i) {
        // Each corner slides along the bisector of its two edges, further the sharper it is. For
        // the corner (1, -1) of a square and a width of 2, `slant` is about 0.71 and the way about
        // 2.83, which ends at (3, -3): both edges have moved by 2.
        const Vec2 bisector = (normals[i] + normals[(i + 1) % count_]).normalized();
        const float slant = normals[i].dot(bisector);
        // A corner that folds back has no miter point; it stays rather than flying off to infinity.
        if (slant > 0) moveVertex(vertices[i], positionOf(vertices[i]) + bisector * (width / slant));
    }
}

int SpriteEXT::getAtlasIndex() const {
    return batchNodeEXT_ ? batchNodeEXT_->atlasIndexOf(*this) : -1;
}

void SpriteEXT::setBatchNodeEXT(SpriteBatchNodeEXT* batchNode) {
    batchNodeEXT_ = batchNode;
    placedWith_.reset();  // placed anew by the next batch that draws it
    for (Node* child : getChildren())
        if (auto* sprite = dynamic_cast<SpriteEXT*>(child)) sprite->setBatchNodeEXT(batchNode);
}

void SpriteEXT::addChild(Node* child, int z, int tag) {
    Sprite::addChild(child, z, tag);
    if (auto* sprite = dynamic_cast<SpriteEXT*>(child)) sprite->setBatchNodeEXT(batchNodeEXT_);
}

void SpriteEXT::removeChild(Node* child, bool cleanup) {
    if (auto* sprite = dynamic_cast<SpriteEXT*>(child); sprite && sprite->getParent() == this)
        sprite->setBatchNodeEXT(nullptr);
    Sprite::removeChild(child, cleanup);
}

void SpriteEXT::setFlipX(bool flip) {
    if (std::exchange(flipX_, flip) == flip) return;
    // Mirrored in place: rebuilding from the frame would wipe a cut polygon and turn a border inwards.
    for (Vertex& vertex : polygon_.vertices) vertex.x = -vertex.x;
    // Without this, a sprite that hasn't moved would go on showing its old corners, because
    // `updateTransform` skips an unchanged transform.
    placedWith_.reset();
}

void SpriteEXT::setColor(engine::Color3 color) {
    Sprite::setColor(color);
    updateColor();
}

void SpriteEXT::setOpacity(std::uint8_t opacity) {
    Sprite::setOpacity(opacity);
    updateColor();
}

void SpriteEXT::updateColor() {
    const engine::Color4 tint = getDisplayedTint();
    // Written directly, since `updateTransform` moves corners but leaves colors alone. A tint
    // change therefore needs no new placement.
    for (Vertex& vertex : transformed_.vertices) vertex.color = tint;
}

void SpriteEXT::updateTransform(const std::optional<engine::Affine>& toBatch) {
    // A hidden sprite never takes this way out. Its corners all collapse to one point, so it fills
    // its slot without showing, and the emptied `placedWith_` makes it get placed again once it is
    // visible.
    if (toBatch && toBatch == placedWith_) return;
    placedWith_ = toBatch;
    for (int i = 0; i < kMaxVertices; ++i)
        moveVertex(transformed_.vertices[i], toBatch ? toBatch->apply(positionOf(polygon_.vertices[i])) : Vec2{});
}
