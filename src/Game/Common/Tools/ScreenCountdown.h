#pragma once

#include "Define/TimeText.h"

namespace annals {

/// Seconds left, as a screen counts them down with the host's clock of the scene. It is not clamped: below 0 it keeps
/// falling, and shows "00:00:00".
class ScreenCountdown {
public:
    double seconds() const { return seconds_; }
    void set(double seconds) { seconds_ = seconds; }

    /// Takes off the time since the last reading; the first reading takes off nothing.
    void tick(double now)
    {
        if (last_ <= 0)
            last_ = now;
        seconds_ -= now - last_;
        last_ = now;
    }

    std::string text() const { return Time2String(seconds_); }

private:
    double seconds_ = 0;
    double last_ = 0;
};

} // namespace annals
