/*
 * Counts a client's time from the frame lengths it is given, turns moments into calendar dates,
 * and reads the machine's own time and zone.
 */
#include "Host/Services/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace annals {

Clock::Clock(std::int64_t startMillis, int utcOffsetSeconds)
    : startMillis_(startMillis)
    , utcOffset_(utcOffsetSeconds)
{
}

void Clock::advance(double seconds)
{
    ++frame_;
    deltaTime_ = seconds > 0 ? seconds : 0;
    elapsed_ += deltaTime_;
}

std::int64_t Clock::nowMillis() const
{
    // Rounds the whole sum rather than each frame, so rounding to milliseconds does not pile up.
    return startMillis_ + std::llround(elapsed_ * 1000);
}

CivilTime Clock::localTime(std::int64_t millis) const
{
    using namespace std::chrono;
    // The day left free at each end gives the offset room, so the shifted date still falls in the
    // years 1 to 9999.
    constexpr sys_time<milliseconds> earliest = sys_days(year(1) / January / 2);
    constexpr sys_time<milliseconds> latest = sys_days(year(9999) / December / 30);

    const auto moment =
        std::clamp(sys_time<milliseconds>(milliseconds(millis)), earliest, latest) + seconds(utcOffset_);
    // Rounds down even before 1970: at offset 0, -1 ms is 23:59:59 on 31 December 1969.
    const sys_days midnight = floor<days>(moment);
    const year_month_day date(midnight);
    const hh_mm_ss time(moment - midnight);
    return {
        .year = int(date.year()),
        .month = int(unsigned(date.month())),
        .day = int(unsigned(date.day())),
        .hour = int(time.hours().count()),
        .minute = int(time.minutes().count()),
        .second = int(time.seconds().count()),
        .weekday = int(weekday(midnight).c_encoding()),
    };
}

std::int64_t systemMillis()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int systemUtcOffset()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    return localtime_r(&now, &local) ? int(local.tm_gmtoff) : 0;
}

} // namespace annals
