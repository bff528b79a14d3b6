#pragma once

#include "Host/Base/Geometry.h"

#include <compare>

namespace annals {

struct PixelSize {
    int width = 0;
    int height = 0;

    /// The smallest size that holds so many pixels, so that pictures laid edge to edge leave no gap.
    static PixelSize holding(Vec2 size);

    auto operator<=>(const PixelSize&) const = default;
};

/// Whole pixels; y points down.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    /// Rounds the edges of a rectangle that is already in pixels.
    static PixelRect nearest(const Rect& rect);

    bool empty() const { return width <= 0 || height <= 0; }
    bool covers(const PixelRect& other) const { return intersected(other) == other; }
    PixelRect grown(int by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
    PixelRect moved(int right, int down) const { return {x + right, y + down, width, height}; }
    PixelRect intersected(const PixelRect& other) const;
    /// An empty rectangle adds nothing.
    PixelRect united(const PixelRect& other) const;
    bool operator==(const PixelRect&) const = default;
};

/// The nearest pixel, kept within a range in which sums cannot overflow.
int roundToPixel(float position);

} // namespace annals
