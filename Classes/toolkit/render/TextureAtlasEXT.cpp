/*
 * Holds the polygons in memory and copies them to a vertex buffer, while a fixed index buffer
 * strings them into one strip. Both buffers are sized for the full capacity and made by the first
 * draw that needs them. Resizing deletes them and a restored context forgets them; either way the
 * next draw makes new ones and uploads all polygons in use. `dirty_` carries the need to upload
 * from a change to the next draw.
 */
#include "toolkit/render/TextureAtlasEXT.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "render/Renderer.h"

namespace {

// Zigzags across a convex octagon. The doubled ends, like the repeated slots of a smaller polygon, make empty
// triangles.
constexpr GLushort kIndexPattern[] = {1, 1, 2, 0, 3, 7, 4, 6, 5, 5};
constexpr int kIndicesPerPolygon = std::size(kIndexPattern);

constexpr GLsizeiptr bytesOf(int polygons) {
    return polygons * GLsizeiptr{sizeof(V3F_C4B_T2F_Polygon)};
}

std::vector<GLushort> setupIndices(int capacity) {
    std::vector<GLushort> indices;
    // The second polygon gets 9, 9, 10, 8, 11, 15, 12, 14, 13, 13. At the largest capacity the
    // last index is 8191 * 8 + 7 = 65535, the most a `GLushort` holds.
    for (int polygon = 0; polygon < capacity; ++polygon)
        for (const GLushort corner : kIndexPattern)
            indices.push_back(polygon * V3F_C4B_T2F_Polygon::kMaxVertices + corner);
    return indices;
}

}  // namespace

TextureAtlasEXT::TextureAtlasEXT(int capacity)
    : contextRestored_(engine::kContextRestoredNotification, nullptr, [this](const engine::Dictionary&) {
          // The names are dropped without deleting them, as in the new context they could belong
          // to other buffers.
          vertexBuffer_ = indexBuffer_ = 0;  // they went with the old context
      }) {
    resizeCapacity(capacity);
}

TextureAtlasEXT::~TextureAtlasEXT() {
    deleteBuffers();
}

void TextureAtlasEXT::resizeCapacity(int capacity) {
    capacity_ = std::min(capacity, kMaxCapacity);
    truncate(capacity_);
    // The buffers have the old size. Their replacement waits for the next draw, so several resizes
    // in a row cost one setup.
    deleteBuffers();
}

void TextureAtlasEXT::updatePolygon(const V3F_C4B_T2F_Polygon& polygon, int index) {
    // An index past the next free slot would reach outside the vector. An equal polygon leaves
    // `dirty_` as it is, so a scene at rest uploads nothing.
    if (index == getTotalPolygons())
        polygons_.push_back(polygon);
    else if (polygons_[index].vertices != polygon.vertices)
        polygons_[index] = polygon;
    else
        return;
    dirty_ = true;
}

void TextureAtlasEXT::truncate(int count) {
    // The minimum keeps `resize` from appending blank polygons. What remains is unchanged, so
    // there is nothing to upload.
    polygons_.resize(std::min(count, getTotalPolygons()));
}

void TextureAtlasEXT::drawPolygons(engine::Renderer& renderer, engine::Texture* texture, engine::BlendFunc blend,
                                   const engine::Affine& transform) {
    if (polygons_.empty() || !texture) return;
    // Must come before the test of `dirty_`, which it sets because new buffers are empty.
    if (!vertexBuffer_) setupVBO();
    if (std::exchange(dirty_, false)) {
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        glBufferSubData(GL_ARRAY_BUFFER, 0, bytesOf(getTotalPolygons()), polygons_.data());
        glBindBuffer(GL_ARRAY_BUFFER, 0);
    }
    renderer.drawStrip(vertexBuffer_, indexBuffer_, 0, getTotalPolygons() * kIndicesPerPolygon, texture, blend,
                       transform);
}

void TextureAtlasEXT::setupVBO() {
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, bytesOf(capacity_), nullptr, GL_DYNAMIC_DRAW);

    const std::vector<GLushort> indices = setupIndices(capacity_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * GLsizeiptr{sizeof(GLushort)}, indices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    dirty_ = true;
}

void TextureAtlasEXT::deleteBuffers() {
    // The two buffers are made and dropped together, so one name tells for both.
    if (!vertexBuffer_) return;
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    vertexBuffer_ = indexBuffer_ = 0;
}
