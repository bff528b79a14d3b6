/*
 * Breaks the map of a rectangle down once, in the constructor, into centre, sides, scale, flips
 * and angle, from which the two methods then work out their boxes.
 */
#include "Host/Platform/Placement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace annals {

Placement::Placement(const Rect& area, const Affine& toPixels)
    : centre(toPixels.apply(area.centre()))
    , across(toPixels.xAxis * area.width())
    , down(toPixels.yAxis * -area.height())
{
    constexpr float negligibleSlope = 1e-4f;
    const Vec2 along = toPixels.xAxis;
    const Vec2 up = toPixels.yAxis;
    const float determinant = toPixels.determinant();
    scale.x = along.length();
    // The height square to `along`, equal to the length of `up` where they meet square.
    scale.y = scale.x > 0 ? std::abs(determinant) / scale.x : 0;
    const float meeting = along.x * up.x + along.y * up.y;
    const float alongSquared = along.x * along.x + along.y * along.y;
    const float upSquared = up.x * up.x + up.y * up.y;
    skewed = meeting * meeting > negligibleSlope * negligibleSlope * alongSquared * upSquared;
    if (skewed) {
        // The larger of the map's two stretches.
        const float squares = alongSquared + upSquared;
        // Rounding can take the difference below zero when the stretches are nearly equal, and its
        // root would be no number.
        const float most =
            std::sqrt((squares + std::sqrt(std::max(squares * squares - 4 * determinant * determinant, 0.f))) / 2);
        scale = {most, most};
    }
    size = {area.width() * scale.x, area.height() * scale.y};

    // A half turn becomes both flips here, so `degrees` stays exactly 0, as `upright` needs.
    if (std::abs(along.y) <= negligibleSlope * std::abs(along.x)) {
        flipsX = along.x < 0;
        flipsY = toPixels.yAxis.y > 0;
        return;
    }
    // An unmirrored map has a negative determinant, since y turns over between the spaces.
    flipsX = determinant > 0;
    const Vec2 direction = flipsX ? -along : along;
    degrees = std::atan2(direction.y, direction.x) * 180 / std::numbers::pi_v<float>;
}

PixelRect Placement::snapped() const
{
    const auto [width, height] = PixelSize::holding(size);
    return {roundToPixel(centre.x - size.x / 2), roundToPixel(centre.y - size.y / 2), width, height};
}

Rect Placement::bounds() const
{
    const Vec2 half{(std::abs(across.x) + std::abs(down.x)) / 2, (std::abs(across.y) + std::abs(down.y)) / 2};
    return Rect::around(centre, half * 2);
}

} // namespace annals
