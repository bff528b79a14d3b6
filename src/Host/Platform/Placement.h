#pragma once

#include "Host/Platform/Pixels.h"

namespace annals {

/// Where a rectangle lands on the output, in the terms that a blit understands.
struct Placement {
    /// `toPixels` maps the area's space, in which y points up, to the output's, in which it points down.
    Placement(const Rect& area, const Affine& toPixels);

    bool upright() const { return degrees == 0 && !skewed; }
    /// An upright rectangle on whole pixels. Its size does not depend on where it is, so moving needs no new raster.
    PixelRect snapped() const;
    /// The upright box around the rectangle.
    Rect bounds() const;

    Vec2 centre;
    /// Pixels per unit of the area. Of a skewed rectangle, the most that its map stretches any way, on both sides, so
    /// that it stays the same while the rectangle turns in its frame.
    Vec2 scale;
    Vec2 size;         ///< in pixels; of a skewed rectangle, at `scale`
    float degrees = 0; ///< clockwise, after flipping
    bool flipsX = false;
    bool flipsY = false;
    /// Its sides do not meet square, as where it turns in a frame stretched more one way than the other. Then only
    /// `across` and `down` tell where it lies.
    bool skewed = false;
    Vec2 across; ///< from its left side to its right, on the output
    Vec2 down;   ///< from its top side to its bottom
};

} // namespace annals
