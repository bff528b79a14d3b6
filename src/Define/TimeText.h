#pragma once

#include <string>

namespace annals {

class Clock;

/// A duration as "01:02:03", to the nearest second; "00:00:00" when it is negative.
std::string Time2String(double seconds);
/// A moment in seconds since the epoch as "2016-08-24 10:30:00", in local time.
std::string Date2String(const Clock& clock, double seconds);

} // namespace annals
