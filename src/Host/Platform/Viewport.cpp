/*
 * Fits the UI screen into an output at one scale for both axes, and maps between the two.
 */
#include "Host/Platform/Viewport.h"

#include <algorithm>
#include <cmath>

namespace annals {

Vec2 Viewport::screenFor(PixelSize output)
{
    constexpr float width = 640;
    constexpr float shortest = 960;
    constexpr float tallest = 1386;
    // An output of 1080 by 1920 gives a height of 1138; any landscape one is held at 960.
    return {width, std::clamp(std::round(width * float(output.height) / float(output.width)), shortest, tallest)};
}

Viewport::Viewport(Vec2 screen, PixelSize output)
    : output_(output)
{
    const float scale = std::min(float(output.width) / screen.x, float(output.height) / screen.y);
    const PixelSize size = PixelSize::holding(screen * scale);
    area_ = {(output.width - size.width) / 2, (output.height - size.height) / 2, size.width, size.height};
    // UI coordinates start at the screen's centre and run upwards, so y changes sign.
    toPixels_ = Affine::place(Vec2{float(area_.x), float(area_.y)} + screen * scale / 2, 0, {scale, -scale});
}

} // namespace annals
