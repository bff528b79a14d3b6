#pragma once

#include "Host/Base/Geometry.h"

#include <string>

namespace annals {

/// An image as it is stored. The renderer rasterises it at whatever size it is shown.
struct Picture {
    std::string name;
    std::string source; ///< the SVG text or the PNG bytes
    Vec2 size;          ///< the natural size in UI units
    Insets slice;       ///< the border that keeps its size when the picture is stretched; none stretches it whole

    bool sliced() const { return slice != Insets{}; }
};

} // namespace annals
