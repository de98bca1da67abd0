#pragma once

#include <array>

#include "render/Vertex.h"

/// The corners of a convex outline in order, as the GPU reads them. Slots past the last corner repeat it.
struct V3F_C4B_T2F_Polygon {
    static constexpr int kMaxVertices = 8;

    std::array<engine::Vertex, kMaxVertices> vertices;
};
static_assert(sizeof(V3F_C4B_T2F_Polygon) == 192);
