#pragma once

#include <cstdint>

namespace annals {

struct CivilTime {
    int year = 1970;
    int month = 1; ///< 1 to 12
    int day = 1;   ///< 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 4; ///< 0 is Sunday

    bool operator==(const CivilTime&) const = default;
};

/// One client's time. It moves only when it is told to, so a run can be repeated exactly.
class Clock {
public:
    /// Frame lengths add up with rounding errors; two moments this close, in seconds, are the same moment.
    static constexpr double tolerance = 1e-6;

    explicit Clock(std::int64_t startMillis = 0, int utcOffsetSeconds = 0);

    /// Begins the next frame.
    void advance(double seconds);

    std::int64_t frame() const { return frame_; }
    double deltaTime() const { return deltaTime_; }
    /// The game has one scene and no pause, so its time and the real time run together.
    double timeSinceLevelLoad() const { return elapsed_; }
    double realtimeSinceStartup() const { return elapsed_; }
    /// Whether a moment of `realtimeSinceStartup` has come.
    bool reached(double moment) const { return elapsed_ + tolerance >= moment; }

    /// Milliseconds since the epoch.
    std::int64_t nowMillis() const;
    /// Seconds east of Greenwich.
    int utcOffset() const { return utcOffset_; }
    /// Any value is safe: moments outside the years 1 to 9999 are clamped.
    CivilTime localTime(std::int64_t millis) const;

private:
    std::int64_t startMillis_;
    int utcOffset_;
    std::int64_t frame_ = 0;
    double deltaTime_ = 0;
    double elapsed_ = 0;
};

/// The machine's time and zone, to start a `Clock` with.
std::int64_t systemMillis();
int systemUtcOffset();

} // namespace annals
