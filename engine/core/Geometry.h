#pragma once

#include <cstdint>

namespace engine {

inline constexpr float kPi = 3.14159265f;

constexpr float toRadians(float degrees) {
    return degrees * 0.017453292f;
}
constexpr float toDegrees(float radians) {
    return radians * 57.29578f;
}

/// A point or a direction, with y up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }
    constexpr float lengthSquared() const { return dot(*this); }
    float length() const;
    /// The zero vector stays as it is.
    Vec2 normalized() const;
};

inline constexpr Vec2 kCenterAnchor{0.5f, 0.5f};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    constexpr bool operator==(const Size&) const = default;

    /// The point at the given fractions of the width and the height.
    constexpr Vec2 at(float fractionX, float fractionY) const { return {width * fractionX, height * fractionY}; }
    constexpr Vec2 center() const { return at(0.5f, 0.5f); }
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr bool operator==(const Rect&) const = default;

    constexpr float right() const { return origin.x + size.width; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return origin + size.center(); }
    constexpr bool contains(Vec2 point) const {
        return point.x >= origin.x && point.x <= right() && point.y >= origin.y && point.y <= top();
    }
    Rect united(const Rect& other) const;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr bool operator==(const Affine&) const = default;

    constexpr Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The smallest upright rectangle round the mapped one.
    Rect apply(const Rect& rect) const;
    /// First `inner`, then this.
    Affine operator*(const Affine& inner) const;
    /// A flattened transform has no inverse: its result sends every point out of reach.
    Affine inverted() const;
};

struct Color3 {
    std::uint8_t r = 255, g = 255, b = 255;

    constexpr bool operator==(const Color3&) const = default;
};

struct Color4 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr bool operator==(const Color4&) const = default;
};

inline constexpr Color3 kWhite{255, 255, 255};
inline constexpr Color3 kBlack{0, 0, 0};

}  // namespace engine
