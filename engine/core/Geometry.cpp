/*
 * Works out lengths, bounding rectangles and affine transforms for small value types, without any
 * shared state.
 */
#include "core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Vec2::length() const {
    return std::sqrt(lengthSquared());
}

Vec2 Vec2::normalized() const {
    const float size = length();
    return size > 0 ? *this / size : *this;
}

// An empty rectangle still counts by its origin, so uniting with a default one stretches the
// result to (0, 0).
Rect Rect::united(const Rect& other) const {
    const Vec2 low{std::min(origin.x, other.origin.x), std::min(origin.y, other.origin.y)};
    return {low, {std::max(right(), other.right()) - low.x, std::max(top(), other.top()) - low.y}};
}

Rect Affine::apply(const Rect& rect) const {
    const auto [width, height] = rect.size;
    // Negative products pull the lowest corner away from the mapped origin: with a = -1 and a
    // width of 10, it lies 10 to the left.
    const Vec2 toLowest{std::min(a * width, 0.0f) + std::min(c * height, 0.0f),
                        std::min(b * width, 0.0f) + std::min(d * height, 0.0f)};
    return {apply(rect.origin) + toLowest,
            {std::abs(a * width) + std::abs(c * height), std::abs(b * width) + std::abs(d * height)}};
}

Affine Affine::operator*(const Affine& inner) const {
    const Vec2 origin = apply(Vec2{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Affine Affine::inverted() const {
    constexpr float kOutOfReach = 1e18f;
    const float factor = 1 / (a * d - b * c);
    // A determinant of zero, or one so small that its reciprocal overflows, ends here.
    if (!std::isfinite(factor)) return {0, 0, 0, 0, kOutOfReach, kOutOfReach};
    return {d * factor, -b * factor, -c * factor, a * factor, (c * ty - d * tx) * factor, (b * tx - a * ty) * factor};
}

}  // namespace engine
