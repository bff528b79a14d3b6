/*
 * Turns float positions into whole pixels and combines pixel rectangles; sizes and edges all round
 * through `roundToPixel`.
 */
#include "Host/Platform/Pixels.h"

#include <algorithm>
#include <cmath>

namespace annals {

int roundToPixel(float position)
{
    // Clamping comes before the cast, which is undefined for a float beyond the range of int.
    // Halves round up, so -2.5 gives -2.
    constexpr float limit = 1 << 22;
    return std::isnan(position) ? 0 : int(std::floor(std::clamp(position, -limit, limit) + 0.5f));
}

PixelSize PixelSize::holding(Vec2 size)
{
    constexpr float upwards = 0.48f; // just short of a half, so that rounding errors do not add a pixel
    return {std::max(1, roundToPixel(size.x + upwards)), std::max(1, roundToPixel(size.y + upwards))};
}

PixelRect PixelRect::nearest(const Rect& rect)
{
    // Edges are rounded, not lengths, so rectangles that share an edge still meet: 0.4 to 1.6
    // becomes 0 to 2.
    const int x = roundToPixel(rect.left);
    const int y = roundToPixel(rect.bottom);
    return {x, y, roundToPixel(rect.right) - x, roundToPixel(rect.top) - y};
}

PixelRect PixelRect::intersected(const PixelRect& other) const
{
    const int left = std::max(x, other.x);
    const int top = std::max(y, other.y);
    // Rectangles that lie apart give a zero or negative length, which `empty` recognises.
    return {left, top, std::min(x + width, other.x + other.width) - left,
        std::min(y + height, other.y + other.height) - top};
}

PixelRect PixelRect::united(const PixelRect& other) const
{
    if (empty() || other.empty())
        return empty() ? other : *this;
    const int left = std::min(x, other.x);
    const int top = std::min(y, other.y);
    return {left, top, std::max(x + width, other.x + other.width) - left,
        std::max(y + height, other.y + other.height) - top};
}

} // namespace annals
