#pragma once

#include "Host/Base/Geometry.h"

#include <optional>

namespace annals {

class Attributes;

/// Where something lies in a rectangle, along each axis from 0 (left, bottom) to 1 (right, top).
struct Alignment {
    std::optional<float> x;
    std::optional<float> y;

    /// Takes `align` and `valign`.
    void read(const Attributes& attributes);
    Vec2 orElse(Vec2 fallback) const { return {x.value_or(fallback.x), y.value_or(fallback.y)}; }
};

/// A box of a size, aligned in an area. The area may be smaller than the box, or a mere point.
Rect alignedIn(const Rect& area, Vec2 size, Vec2 alignment);

} // namespace annals
