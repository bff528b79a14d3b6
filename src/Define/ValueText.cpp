/*
 * Drops trailing zeros and binary noise: 0.1 + 0.2 gives "0.3".
 */
#include "Define/ValueText.h"

#include <fmt/core.h>

namespace annals {

std::string ValueText::ofReal(double value)
{
    return fmt::format("{:.14g}", value);
}

} // namespace annals
