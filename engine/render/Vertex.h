#pragma once

#include <array>

#include "core/Geometry.h"

namespace engine {

/// One corner as the GPU reads it.
struct Vertex {
    float x = 0, y = 0, z = 0;
    Color4 color;
    float u = 0, v = 0;  // v runs down the texture

    constexpr bool operator==(const Vertex&) const = default;
};
static_assert(sizeof(Vertex) == 24);

/// Bottom left, bottom right, top right, top left.
using Quad = std::array<Vertex, 4>;

/// The source and destination factors, as GL numbers them.
struct BlendFunc {
    unsigned source = 1;
    unsigned destination = 0x303;

    constexpr bool operator==(const BlendFunc&) const = default;
};

/// Every texture is premultiplied, so this is the usual blend.
inline constexpr BlendFunc kBlendNormal{1, 0x303};
inline constexpr BlendFunc kBlendAdditive{0x302, 1};
inline constexpr BlendFunc kBlendAddPremultiplied{1, 1};
/// Replaces what is behind, which is much cheaper than blending with it.
inline constexpr BlendFunc kBlendOpaque{1, 0};

}  // namespace engine
