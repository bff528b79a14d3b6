#include "Host/Platform/Mask.h"

#include <algorithm>
#include <cmath>

namespace annals {

Mask::Mask(PixelRect area)
    : area_(area)
    , coverage_(std::size_t(area.width) * std::size_t(area.height))
{
}

Mask Mask::widened(float distance) const
{
    if (area_.empty())
        return {};

    // A pixel's coverage tells how far the shape reaches into it, which places the new edge between pixels.
    const int reach = int(std::ceil(distance));
    std::vector<int> gains;
    for (int down = -reach; down <= reach; ++down)
        for (int right = -reach; right <= reach; ++right)
            gains.push_back(roundToPixel((distance - float(std::hypot(right, down))) * 255));

    Mask result(area_.grown(reach));
    const auto stamp = [&](int x, int y, int coverage) {
        const int* gain = gains.data();
        for (int down = -reach; down <= reach; ++down) {
            std::uint8_t* target = &result.at(x - reach, y + down);
            for (int column = 0; column <= 2 * reach; ++column)
                target[column] = std::uint8_t(std::clamp(coverage + *gain++, int(target[column]), 255));
        }
    };
    // A fully covered pixel amid fully covered ones reaches nowhere that a neighbour nearer the edge does not reach
    // as strongly, so it only covers itself.
    const auto inside = [&](int x, int y) {
        for (int down = -1; down <= 1; ++down)
            for (int right = -1; right <= 1; ++right)
                if (!area_.covers({x + right, y + down, 1, 1}) || at(x + right, y + down) < 255)
                    return false;
        return true;
    };
    for (int y = area_.y; y < area_.y + area_.height; ++y) {
        for (int x = area_.x; x < area_.x + area_.width; ++x) {
            if (at(x, y) == 0)
                continue;
            if (inside(x, y))
                result.at(x, y) = 255;
            else
                stamp(x, y, at(x, y));
        }
    }
    return result;
}

} // namespace annals
