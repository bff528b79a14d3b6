/*
 * Converts between a number and its 32 binary digits, and logs them.
 */
#include "Game/Common/Tools/Bit.h"

#include "Define/Text.h"
#include "Host/Services/Log.h"

namespace annals::Bit {

Digits d2b(std::int64_t value)
{
    Digits digits{};
    std::int64_t weight = std::int64_t{1} << digits.size();
    for (int& digit : digits) {
        // Halved before use, so the first digit weighs 2 to the 31; 5 ends in 1, 0, 1.
        weight /= 2;
        digit = value >= weight ? 1 : 0;
        value -= digit * weight;
    }
    return digits;
}

std::int64_t b2d(const Digits& digits)
{
    std::int64_t value = 0;
    for (const int digit : digits)
        value = value * 2 + (digit == 1 ? 1 : 0);
    return value;
}

void print(Log& log, const Digits& digits)
{
    log.info("{}", join(digits, ""));
}

} // namespace annals::Bit
