#pragma once

#include <span>
#include <string_view>

#include "render/Vertex.h"

namespace engine {

class Texture;

/// Posted once the GL context is back, for whoever owns GL objects of their own.
inline constexpr std::string_view kContextRestoredNotification = "event_come_to_foreground";

/// Draws in the order asked, merging neighbours of one texture and blend into one GL call.
/// Every `transform` leads to screen points, and vertex colours are premultiplied.
class Renderer {
public:
    static Renderer& instance();

    void drawQuads(std::span<const Quad> quads, Texture* texture, BlendFunc blend, const Affine& transform);
    /// These two take a straight colour.
    void fillPolygon(std::span<const Vec2> convexCorners, Color4 color, const Affine& transform);
    void strokeLine(Vec2 from, Vec2 to, float width, Color4 color, const Affine& transform);
    void fillRect(const Rect& rect, Color4 color, const Affine& transform);

    /// Draws `count` 16-bit indices, from the `first`, as one triangle strip over the caller's own buffers of `Vertex`.
    void drawStrip(unsigned vertexBuffer, unsigned indexBuffer, int first, int count, Texture* texture, BlendFunc blend,
                   const Affine& transform);

    /// GL calls that drew something in the last whole frame.
    int getDrawCalls() const;
    /// Grows whenever the context was lost: a GL name from an earlier one must not be deleted.
    unsigned getContextNumber() const;
    std::string_view getExtensions() const;
};

}  // namespace engine
