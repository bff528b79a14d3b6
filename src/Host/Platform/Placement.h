#pragma once

#include "Host/Platform/Pixels.h"

namespace annals {

/// Where a rectangle lands on the output, in the terms that a blit understands. A skew is dropped.
struct Placement {
    /// `toPixels` maps the area's space, in which y points up, to the output's, in which it points down.
    Placement(const Rect& area, const Affine& toPixels);

    bool upright() const { return degrees == 0; }
    /// An upright rectangle on whole pixels. Its size does not depend on where it is, so moving needs no new raster.
    PixelRect snapped() const;

    Vec2 centre;
    Vec2 scale;        ///< pixels per unit of the area
    Vec2 size;         ///< in pixels
    float degrees = 0; ///< clockwise, after flipping
    bool flipsX = false;
    bool flipsY = false;
};

} // namespace annals
