/*
 * Gathers the polygons of a tree of sprites into one atlas and draws them together. Drawing and
 * index lookup share one walk, so an index matches the drawing order. Each visit refills the atlas
 * from slot 0, grows it when needed and cuts off what the last visit left over. Sprites learn of
 * their batch when they are added, and that link is cleared when they are removed or the batch
 * dies.
 */
#include "toolkit/render/SpriteBatchNodeEXT.h"

#include <algorithm>

#include "core/Log.h"
#include "toolkit/render/SpriteEXT.h"

namespace {

constexpr int kDefaultCapacity = 29;

using Placement = std::optional<engine::Affine>;

/// Visits a sprite and its descendants in drawing order, each with its transform to the batch, or none when hidden.
template <class Visitor>
void walk(SpriteEXT& sprite, const Placement& parentToBatch, Visitor& visit) {
    // No transform from the parent means none for the whole subtree. Hidden sprites are still
    // visited and keep their slots, so hiding one doesn't shift the indices of the others.
    const Placement toBatch =
        parentToBatch && sprite.isVisible() ? Placement(*parentToBatch * sprite.nodeToParentTransform()) : std::nullopt;
    // Children with a negative z are drawn before their parent, the others after it. Nodes that
    // aren't polygon sprites are passed over with all that is below them.
    const auto walkChildren = [&](bool behind) {
        for (engine::Node* child : sprite.getChildren()) {
            auto* polygon = dynamic_cast<SpriteEXT*>(child);
            if (polygon && (child->getZOrder() < 0) == behind) walk(*polygon, toBatch, visit);
        }
    };
    walkChildren(true);
    visit(sprite, toBatch);
    walkChildren(false);
}

template <class Visitor>
void forEachSprite(const SpriteBatchNodeEXT& batch, Visitor visit) {
    // The cast relies on `addChild`, which refuses other nodes. Starting from the identity leaves
    // the batch's own transform out, which `visit` adds when it draws.
    for (engine::Node* child : batch.getChildren()) walk(*static_cast<SpriteEXT*>(child), engine::Affine{}, visit);
}

}  // namespace

SpriteBatchNodeEXT::SpriteBatchNodeEXT(engine::Texture* texture, int capacity)
    : SpriteBatchNode(texture), atlas_(capacity > 0 ? capacity : kDefaultCapacity) {}

SpriteBatchNodeEXT::~SpriteBatchNodeEXT() {
    // Its sprites may be held elsewhere and outlive it.
    for (engine::Node* child : getChildren()) static_cast<SpriteEXT*>(child)->setBatchNodeEXT(nullptr);
}

SpriteBatchNodeEXT* SpriteBatchNodeEXT::createWithTexture(engine::Texture* texture, int capacity) {
    return engine::make<SpriteBatchNodeEXT>(texture, capacity);
}

void SpriteBatchNodeEXT::addChild(engine::Node* child, int z, int tag) {
    if (!child) return;
    // Anything else has no polygon, and past the limit the 16-bit indices would wrap onto other sprites.
    if (!dynamic_cast<SpriteEXT*>(child)) return engine::logError("A polygon batch takes only polygon sprites");
    if (getChildren().size() >= TextureAtlasEXT::kMaxCapacity)
        return engine::logError("A polygon batch can't hold more than %d sprites", TextureAtlasEXT::kMaxCapacity);

    if (std::ssize(getChildren()) >= atlas_.getCapacity()) increaseAtlasCapacity();
    SpriteBatchNode::addChild(child, z, tag);
    static_cast<SpriteEXT*>(child)->setBatchNodeEXT(this);
}

void SpriteBatchNodeEXT::removeChild(engine::Node* child, bool cleanup) {
    // Only a direct child is unlinked; a sprite that belongs to another parent must keep its
    // batch.
    if (auto* sprite = dynamic_cast<SpriteEXT*>(child); sprite && sprite->getParent() == this)
        sprite->setBatchNodeEXT(nullptr);
    SpriteBatchNode::removeChild(child, cleanup);
}

void SpriteBatchNodeEXT::increaseAtlasCapacity() {
    // From 29 this goes to 40, then 54. The added 1 matters for a capacity of 1, which integer
    // division would otherwise leave at 1.
    atlas_.resizeCapacity((atlas_.getCapacity() + 1) * 4 / 3);
}

int SpriteBatchNodeEXT::atlasIndexOf(const SpriteEXT& sprite) const {
    int found = -1;
    int index = 0;
    forEachSprite(*this, [&](const SpriteEXT& each, const Placement&) {
        if (&each == &sprite) found = index;
        ++index;
    });
    return found;
}

void SpriteBatchNodeEXT::visit(engine::Renderer& renderer, const engine::Affine& parentToWorld) {
    if (!isVisible()) return;

    int count = 0;
    forEachSprite(*this, [&](SpriteEXT& sprite, const Placement& toBatch) {
        // At the limit the atlas can't grow any further, so the remaining sprites are left out of
        // this frame. Direct children are counted in `addChild`, but descendants are not.
        if (count == TextureAtlasEXT::kMaxCapacity) return;
        if (count == atlas_.getCapacity()) increaseAtlasCapacity();
        // Has to come before the polygon is read, as it fills in the corners that the next line
        // copies.
        sprite.updateTransform(toBatch);
        atlas_.updatePolygon(sprite.getPolygonTransformed(), count++);
    });
    atlas_.truncate(count);
    // The corners are relative to the batch, so moving the batch itself changes just this
    // transform and not the polygons.
    atlas_.drawPolygons(renderer, getTexture(), getBlendFunc(), parentToWorld * nodeToParentTransform());
}
