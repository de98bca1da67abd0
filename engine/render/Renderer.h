#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/Ref.h"
#include "render/Program.h"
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

    /// Starts drawing on a surface of this size, in the current GL context.
    void attach(Size size);
    /// Carries on in a new context, and tells everybody.
    void restoreContext();
    /// Clears the surface to black.
    void beginFrame();
    void endFrame();
    /// The surface as last drawn, top row first.
    std::vector<Color4> readPixels();

    void drawQuads(std::span<const Quad> quads, Texture* texture, BlendFunc blend, const Affine& transform);
    /// For quads of plain colour.
    Texture* getWhiteTexture() const { return white_; }
    /// These three take a straight colour.
    void fillPolygon(std::span<const Vec2> convexCorners, Color4 color, const Affine& transform);
    void strokeLine(Vec2 from, Vec2 to, float width, Color4 color, const Affine& transform);
    void fillRect(const Rect& rect, Color4 color, const Affine& transform);

    /// Draws `count` 16-bit indices, from the `first`, as one triangle strip over the caller's own buffers of `Vertex`.
    void drawStrip(unsigned vertexBuffer, unsigned indexBuffer, int first, int count, Texture* texture, BlendFunc blend,
                   const Affine& transform);

    /// Of what `draw` draws, shows only what lies inside a rectangle of the screen. Clips nest.
    void drawClipped(const Rect& rect, const std::function<void()>& draw);
    /// Clears a texture and makes it the screen while `draw` runs.
    void drawInto(Texture& texture, const std::function<void()>& draw);
    /// While `draw` runs, `blendFor` answers this blend.
    void drawGroup(BlendFunc blend, const std::function<void()>& draw);
    /// The blend of the batch node that is being drawn, else the node's own.
    BlendFunc blendFor(BlendFunc own) const { return groupBlend_.value_or(own); }

    /// GL calls that drew something in the last whole frame.
    int getDrawCalls() const { return lastDrawCalls_; }
    /// Grows whenever the context was lost: a GL name from an earlier one must not be deleted.
    unsigned getContextNumber() const { return contextNumber_; }
    std::string_view getExtensions() const;

private:
    /// Where drawing goes.
    struct Target {
        Size size;
        Rect clip;
        bool topRowFirst = false;  // as textures are; GL puts the screen's bottom row first

        Affine projection() const;
    };

    Renderer();

    void startContext();
    void setTarget(const Target& target);
    void prepare(Texture& texture, BlendFunc blend, const Affine& transform);
    void flush();

    Program program_;
    Target target_;
    Retained<Texture> white_;
    std::optional<BlendFunc> groupBlend_;

    std::vector<Quad> batch_;
    Retained<Texture> batchTexture_;
    BlendFunc batchBlend_;
    std::vector<std::uint16_t> quadIndices_;

    unsigned contextNumber_ = 0;
    int drawCalls_ = 0;
    int lastDrawCalls_ = 0;
};

}  // namespace engine
