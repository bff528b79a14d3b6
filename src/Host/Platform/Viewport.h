#pragma once

#include "Host/Platform/Pixels.h"

namespace annals {

/// Where the game's screen lies in a window or a picture: as large as fits, and centred.
class Viewport {
public:
    /// The screen, in UI units, whose shape comes closest to that of an output.
    static Vec2 screenFor(PixelSize output);

    Viewport() = default;
    Viewport(Vec2 screen, PixelSize output);

    /// Pixels per UI unit.
    float scale() const { return toPixels_.xAxis.x; }
    PixelRect area() const { return area_; }
    PixelRect whole() const { return {0, 0, output_.width, output_.height}; }
    const Affine& toPixels() const { return toPixels_; }
    Vec2 toScreen(Vec2 pixel) const { return toPixels_.inverse().apply(pixel); }

    bool operator==(const Viewport&) const = default;

private:
    PixelSize output_;
    PixelRect area_;
    Affine toPixels_;
};

} // namespace annals
