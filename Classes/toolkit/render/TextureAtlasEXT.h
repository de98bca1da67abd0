#pragma once

#include <vector>

#include "core/NotificationCenter.h"
#include "toolkit/render/V3F_C4B_T2F_Polygon.h"

namespace engine {
class Renderer;
class Texture;
}  // namespace engine

/// The polygons of one batch and their two GPU buffers, drawn as a single triangle strip.
class TextureAtlasEXT {
public:
    /// As many as 16-bit indices can reach.
    static constexpr int kMaxCapacity = 8192;

    explicit TextureAtlasEXT(int capacity);
    ~TextureAtlasEXT();

    int getCapacity() const { return capacity_; }
    void resizeCapacity(int capacity);
    int getTotalPolygons() const { return static_cast<int>(polygons_.size()); }

    /// The index is that of a polygon in use, or the next one.
    void updatePolygon(const V3F_C4B_T2F_Polygon& polygon, int index);
    /// Drops the polygons from `count` on.
    void truncate(int count);

    /// Uploads only when a polygon has changed.
    void drawPolygons(engine::Renderer& renderer, engine::Texture* texture, engine::BlendFunc blend,
                      const engine::Affine& transform);

private:
    void setupVBO();
    void deleteBuffers();

    std::vector<V3F_C4B_T2F_Polygon> polygons_;
    int capacity_ = 0;
    unsigned vertexBuffer_ = 0;  // both are made by the first draw
    unsigned indexBuffer_ = 0;
    bool dirty_ = true;
    engine::Subscription contextRestored_;
};
