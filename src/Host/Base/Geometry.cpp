/*
 * Does the geometry that needs more than plain arithmetic: lengths, overlaps and unions of
 * rectangles, and the making, bounding and inverting of affine maps.
 */
#include "Host/Base/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace annals {

float Vec2::length() const
{
    return std::hypot(x, y);
}

// Rectangles that do not meet give a reversed one, for which empty() is true: 0 to 10 and 20 to 30
// give left 20 and right 10.
Rect Rect::intersected(const Rect& other) const
{
    return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
        std::min(top, other.top)};
}

// An empty rectangle counts like any other, so a default one stretches the result to the origin.
Rect Rect::united(const Rect& other) const
{
    return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
        std::max(top, other.top)};
}

Affine Affine::place(Vec2 position, float degrees, Vec2 scale)
{
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

// The box is as wide as the horizontal parts of both transformed sides together, and likewise for
// the height: 10 by 4 turned by 90 degrees gives 4 by 10.
Rect Affine::bounds(const Rect& rect) const
{
    const Vec2 across = xAxis * rect.width();
    const Vec2 up = yAxis * rect.height();
    return Rect::around(
        apply(rect.centre()), {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

Affine Affine::inverse() const
{
    const float area = determinant();
    if (area == 0)
        return {};
    Affine result{Vec2{yAxis.y, -xAxis.y} / area, Vec2{-yAxis.x, xAxis.x} / area, {}};
    // The axes have to be inverted first, since the new origin is the old one sent back through
    // them: scale 2 with origin (10, 0) gives scale 0.5 with origin (-5, 0).
    result.origin = -result.applyToVector(origin);
    return result;
}

} // namespace annals
