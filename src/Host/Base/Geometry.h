#pragma once

#include <cstdint>

namespace annals {

/// A point or a size in UI units; y points up.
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
    bool operator==(const Vec2&) const = default;
    float length() const;
};

struct Rect {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static constexpr Rect around(Vec2 centre, Vec2 size)
    {
        return {centre.x - size.x / 2, centre.y - size.y / 2, centre.x + size.x / 2, centre.y + size.y / 2};
    }
    static constexpr Rect everything() { return {-1e6f, -1e6f, 1e6f, 1e6f}; }

    constexpr float width() const { return right - left; }
    constexpr float height() const { return top - bottom; }
    constexpr Vec2 size() const { return {width(), height()}; }
    constexpr Vec2 centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
    constexpr bool empty() const { return right <= left || top <= bottom; }
    constexpr bool contains(Vec2 p) const { return p.x >= left && p.x < right && p.y >= bottom && p.y < top; }
    constexpr Rect moved(Vec2 by) const { return {left + by.x, bottom + by.y, right + by.x, top + by.y}; }
    constexpr Rect grown(float by) const { return {left - by, bottom - by, right + by, top + by}; }
    Rect intersected(const Rect& other) const;
    Rect united(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// Distances from the four edges.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Insets&) const = default;
};

/// Maps (x, y) to `origin + xAxis * x + yAxis * y`.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns counter-clockwise, then moves.
    static Affine place(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

    constexpr Vec2 applyToVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 apply(Vec2 point) const { return origin + applyToVector(point); }
    /// The upright box around a transformed rectangle.
    Rect bounds(const Rect& rect) const;
    /// First `inner`, then this.
    constexpr Affine operator*(const Affine& inner) const
    {
        return {applyToVector(inner.xAxis), applyToVector(inner.yAxis), apply(inner.origin)};
    }
    /// Negative for a mirror image, 0 when everything is squashed flat.
    constexpr float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// The identity when there is no inverse.
    Affine inverse() const;
    bool operator==(const Affine&) const = default;
};

/// Components from 0 to 1, not premultiplied. The default is white.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color rgb(std::uint32_t hex)
    {
        return {float(hex >> 16 & 0xff) / 255, float(hex >> 8 & 0xff) / 255, float(hex & 0xff) / 255, 1};
    }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;
};

/// `from` at 0, `to` at 1.
constexpr Color mixed(Color from, Color to, float amount)
{
    const auto mix = [amount](float a, float b) { return a + (b - a) * amount; };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

} // namespace annals
