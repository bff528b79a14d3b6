#include "Host/Platform/Placement.h"

#include <cmath>
#include <numbers>

namespace annals {

Placement::Placement(const Rect& area, const Affine& toPixels)
    : centre(toPixels.apply(area.centre()))
{
    constexpr float negligibleSlope = 1e-4f;
    const Vec2 across = toPixels.xAxis;
    const float determinant = toPixels.determinant();
    scale.x = across.length();
    scale.y = scale.x > 0 ? std::abs(determinant) / scale.x : 0;
    size = {area.width() * scale.x, area.height() * scale.y};

    if (std::abs(across.y) <= negligibleSlope * std::abs(across.x)) {
        flipsX = across.x < 0;
        flipsY = toPixels.yAxis.y > 0;
        return;
    }
    flipsX = determinant > 0;
    const Vec2 direction = flipsX ? -across : across;
    degrees = std::atan2(direction.y, direction.x) * 180 / std::numbers::pi_v<float>;
}

PixelRect Placement::snapped() const
{
    const auto [width, height] = PixelSize::holding(size);
    return {roundToPixel(centre.x - size.x / 2), roundToPixel(centre.y - size.y / 2), width, height};
}

} // namespace annals
