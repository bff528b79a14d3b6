#pragma once

#include "Host/Base/Geometry.h"

namespace annals {

/// Margins in the order in which the screens give them.
constexpr Insets margins(float top, float bottom, float left, float right)
{
    return {.left = left, .top = top, .right = right, .bottom = bottom};
}

} // namespace annals
