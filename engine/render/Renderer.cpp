/*
 * Gathers transformed quads in one batch and draws them with a single GL call once a new texture,
 * blend or target, or a full batch, forces it. drawQuads fills the batch, and the polygon, line
 * and rectangle calls end up there too; drawStrip bypasses it but flushes it first, so that the
 * order of drawing holds. setTarget flushes as well, which lets drawClipped and drawInto switch
 * clip, projection and framebuffer around a callback. attach must come before drawing, as it
 * builds the program and gives the context its number.
 */
#include "render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "core/NotificationCenter.h"
#include "render/Quads.h"
#include "render/Texture.h"

namespace engine {
namespace {

// Indices are 16 bits wide: 4096 quads have 16384 corners, and 65536 is the limit.
constexpr std::size_t kMaxBatchQuads = 4096;

bool overlaps(const Quad& quad, const Rect& rect) {
    const auto [left, right] = std::minmax({quad[0].x, quad[1].x, quad[2].x, quad[3].x});
    const auto [bottom, top] = std::minmax({quad[0].y, quad[1].y, quad[2].y, quad[3].y});
    // Compares bounding boxes, so a turned quad may pass though it misses the rectangle; touching
    // edges don't count.
    return right > rect.origin.x && left < rect.right() && top > rect.origin.y && bottom < rect.top();
}

/// The whole pixels of `bounds` that `rect` covers.
Rect pixelsWithin(const Rect& rect, const Rect& bounds) {
    const auto snap = [](float value, float low, float high) {
        return std::round(std::fmin(std::fmax(value, low), high));
    };
    // The far edges are clamped to the near ones, so a rectangle outside the bounds gets size 0,
    // not a negative one. An x from 10.4 to 20.6 becomes 10 to 21.
    const float left = snap(rect.origin.x, bounds.origin.x, bounds.right());
    const float bottom = snap(rect.origin.y, bounds.origin.y, bounds.top());
    return {{left, bottom},
            {snap(rect.right(), left, bounds.right()) - left, snap(rect.top(), bottom, bounds.top()) - bottom}};
}

/// Premultiplied colours have been weighted by their alpha already.
BlendFunc forPremultiplied(BlendFunc blend) {
    return {blend.source == GL_SRC_ALPHA ? GL_ONE : blend.source, blend.destination};
}

void clear(float alpha) {
    // glClear obeys the scissor box, so the target must be set before.
    glClearColor(0, 0, 0, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

Affine Renderer::Target::projection() const {
    // Width 800 takes x 0 to -1 and x 800 to 1. With the top row first y is flipped, so that the
    // top of the picture lands at -1, in row 0.
    const float up = topRowFirst ? -1 : 1;
    return {2 / size.width, 0, 0, 2 * up / size.height, -1, -up};
}

Renderer& Renderer::instance() {
    static auto* renderer = new Renderer;
    return *renderer;
}

Renderer::Renderer() : white_(make<Texture>(Image(1, 1, Color4{}))) {
    white_->setAntiAliased(false);
    // Two triangles for each quad; the second quad gets 4, 5, 6, 4, 6, 7.
    for (std::size_t quad = 0; quad < kMaxBatchQuads; ++quad)
        for (const int corner : {0, 1, 2, 0, 2, 3})
            quadIndices_.push_back(static_cast<std::uint16_t>(quad * 4 + corner));
}

void Renderer::attach(Size size) {
    target_ = {size, {{}, size}};
    startContext();
}

void Renderer::restoreContext() {
    startContext();
    postNotification(kContextRestoredNotification);
}

// Textures notice the new number and upload themselves again when they are next drawn.
void Renderer::startContext() {
    ++contextNumber_;
    // Quads left from the old context go, so the flush in setTarget finds nothing to draw.
    batch_.clear();
    program_.build();
    glDisable(GL_DITHER);
    glEnable(GL_SCISSOR_TEST);
    setTarget(target_);
}

void Renderer::beginFrame() {
    // Flushes what was queued between frames before the count restarts.
    setTarget(target_);
    drawCalls_ = 0;
    clear(1);
}

void Renderer::endFrame() {
    flush();
    lastDrawCalls_ = drawCalls_;
}

std::vector<Color4> Renderer::readPixels() {
    flush();
    Image image(static_cast<int>(target_.size.width), static_cast<int>(target_.size.height));
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL answers the bottom row first. Of 5 rows, 0 and 4 are swapped, then 1 and 3; the middle
    // one stays.
    for (int y = 0; y < image.height / 2; ++y)
        std::swap_ranges(image.row(y), image.row(y + 1), image.row(image.height - 1 - y));
    return std::move(image.pixels);
}

void Renderer::drawQuads(std::span<const Quad> quads, Texture* texture, BlendFunc blend, const Affine& transform) {
    if (!texture) return;
    blend = forPremultiplied(blend);
    for (const Quad& quad : quads) {
        const Quad placed = transformed(quad, transform);
        if (!overlaps(placed, target_.clip)) continue;
        if (texture != batchTexture_ || blend != batchBlend_ || batch_.size() == kMaxBatchQuads) {
            flush();
            batchTexture_ = texture;
            batchBlend_ = blend;
        }
        batch_.push_back(placed);
    }
}

void Renderer::fillPolygon(std::span<const Vec2> convexCorners, Color4 color, const Affine& transform) {
    if (color.a == 0) return;
    const auto corner = [&](std::size_t index) {
        const Vec2 point = convexCorners[std::min(index, convexCorners.size() - 1)];
        return Vertex{point.x, point.y, 0, premultiplied(color)};
    };
    // Each quad holds two triangles of a fan around corner 0. Five corners give 0 1 2 3 and 0 3 4
    // 4, whose second triangle is empty.
    for (std::size_t i = 1; i + 1 < convexCorners.size(); i += 2) {
        const Quad twoOfTheFan{corner(0), corner(i), corner(i + 1), corner(i + 2)};
        drawQuads({&twoOfTheFan, 1}, white_, kBlendNormal, transform);
    }
}

void Renderer::strokeLine(Vec2 from, Vec2 to, float width, Color4 color, const Affine& transform) {
    const Vec2 along = (to - from).normalized() * (width / 2);
    // From (0, 0) to (10, 0) at width 4 this is (0, 2), so the line covers y from -2 to 2.
    const Vec2 side{-along.y, along.x};
    fillPolygon(std::array{from - side, to - side, to + side, from + side}, color, transform);
}

void Renderer::fillRect(const Rect& rect, Color4 color, const Affine& transform) {
    const Vec2 corners[] = {
        rect.origin, {rect.right(), rect.origin.y}, {rect.right(), rect.top()}, {rect.origin.x, rect.top()}};
    fillPolygon(corners, color, transform);
}

void Renderer::drawStrip(unsigned vertexBuffer, unsigned indexBuffer, int first, int count, Texture* texture,
                         BlendFunc blend, const Affine& transform) {
    if (count <= 0 || !texture) return;
    flush();
    prepare(*texture, forPremultiplied(blend), transform);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    Program::setVertices(0);
    glDrawElements(GL_TRIANGLE_STRIP, count, GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(first * sizeof(GLushort)));
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    ++drawCalls_;
}

void Renderer::drawClipped(const Rect& rect, const std::function<void()>& draw) {
    const Target outer = target_;
    setTarget({outer.size, pixelsWithin(rect, outer.clip), outer.topRowFirst});
    draw();
    setTarget(outer);
}

void Renderer::drawInto(Texture& texture, const std::function<void()>& draw) {
    if (contextNumber_ == 0) return;
    const Target outer = target_;
    // Flushes the outer quads while their own framebuffer is still bound.
    setTarget({texture.getSize(), {{}, texture.getSize()}, true});

    GLint outerFramebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &outerFramebuffer);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.bind(), 0);

    clear(0);
    draw();
    // Flushes the last quads into the texture, which must happen before its pixels are read back
    // and its framebuffer goes.
    setTarget(outer);
    texture.keepDrawnPixels();

    glBindFramebuffer(GL_FRAMEBUFFER, outerFramebuffer);
    glDeleteFramebuffers(1, &framebuffer);
}

void Renderer::drawGroup(BlendFunc blend, const std::function<void()>& draw) {
    const auto outer = std::exchange(groupBlend_, blend);
    draw();
    groupBlend_ = outer;
}

std::string_view Renderer::getExtensions() const {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions ? extensions : "";
}

void Renderer::setTarget(const Target& target) {
    flush();
    target_ = target;
    const Rect& clip = target.clip;
    // glScissor counts from row 0. In a texture 100 high, a clip from y 10 to 30 starts at row 70.
    const float firstRow = target.topRowFirst ? target.size.height - clip.top() : clip.origin.y;
    glViewport(0, 0, static_cast<GLsizei>(target.size.width), static_cast<GLsizei>(target.size.height));
    glScissor(static_cast<GLint>(clip.origin.x), static_cast<GLint>(firstRow), static_cast<GLsizei>(clip.size.width),
              static_cast<GLsizei>(clip.size.height));
}

void Renderer::prepare(Texture& texture, BlendFunc blend, const Affine& transform) {
    texture.bind();
    program_.setTransform(target_.projection() * transform);
    if (blend == kBlendOpaque) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(blend.source, blend.destination);
    }
}

void Renderer::flush() {
    const Retained<Texture> texture = std::move(batchTexture_);
    if (batch_.empty()) return;
    // The corners were transformed in drawQuads already, so only the projection is left.
    prepare(*texture, batchBlend_, {});
    // With a buffer bound, GL would take the addresses below for offsets into it.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    Program::setVertices(reinterpret_cast<std::uintptr_t>(batch_.data()));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch_.size() * 6), GL_UNSIGNED_SHORT, quadIndices_.data());
    batch_.clear();
    ++drawCalls_;
}

}  // namespace engine
