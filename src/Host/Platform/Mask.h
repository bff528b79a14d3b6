#pragma once

#include "Host/Platform/Pixels.h"

#include <cstddef>
#include <vector>

namespace annals {

/// How much of each pixel a glyph covers, from 0 to 255. Places count from the pen's place on the baseline.
class Mask {
public:
    Mask() = default;
    explicit Mask(PixelRect area);

    PixelRect area() const { return area_; }
    std::size_t bytes() const { return sizeof(Mask) + coverage_.size(); }
    std::uint8_t& at(int x, int y) { return coverage_[indexOf(x, y)]; }
    std::uint8_t at(int x, int y) const { return coverage_[indexOf(x, y)]; }

    /// The shape grown by a distance in every direction, with round corners and a smooth edge.
    Mask widened(float distance) const;

private:
    std::size_t indexOf(int x, int y) const { return std::size_t((y - area_.y) * area_.width + x - area_.x); }

    PixelRect area_;
    std::vector<std::uint8_t> coverage_;
};

} // namespace annals
