/*
 * Turns seconds into display text, either as a duration or as a local date read through the clock.
 */
#include "Define/TimeText.h"

#include "Define/Numbers.h"
#include "Host/Services/Clock.h"

#include <fmt/core.h>

namespace annals {

std::string Time2String(double seconds)
{
    // Rounding comes before the split into fields, so 59.6 carries over to "00:01:00". Hours don't
    // wrap at a day: 90000 gives "25:00:00".
    const std::int64_t whole = seconds > 0 ? GetIntPart(seconds + 0.5) : 0;
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

std::string Date2String(const Clock& clock, double seconds)
{
    const CivilTime time = clock.localTime(saturatingMultiply(GetIntPart(seconds), 1000));
    return fmt::format(
        "{:04}-{:02}-{:02} {:02}:{:02}:{:02}", time.year, time.month, time.day, time.hour, time.minute, time.second);
}

} // namespace annals
