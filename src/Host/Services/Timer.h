#pragma once

#include "Host/Base/Callback.h"
#include "Host/Base/Pending.h"

namespace annals {

class CallManager;

/// Ticks once per interval, a limited number of times. A tick may stop, restart or destroy its timer.
class Timer final : public Object {
public:
    Timer(CallManager& calls, double interval, int repetitions, Action tick);
    Timer(const Timer&) = delete;

    /// Counts afresh; the first tick comes one interval from now.
    void Start();
    void Stop() { next_.cancel(); }
    bool running() const { return next_.active(); }

private:
    void schedule(int ticksLeft);

    CallManager& calls_;
    double interval_;
    int repetitions_;
    Action tick_;
    Pending next_;
};

} // namespace annals
