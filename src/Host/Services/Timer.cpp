/*
 * Ticks by a chain of single delayed calls, each of which schedules the next.
 */
#include "Host/Services/Timer.h"

#include "Host/Services/CallManager.h"

namespace annals {

Timer::Timer(CallManager& calls, double interval, int repetitions, Action tick)
    : calls_(calls)
    , interval_(interval)
    , repetitions_(repetitions)
    , tick_(std::move(tick))
{
}

void Timer::Start()
{
    Stop();
    schedule(repetitions_);
}

void Timer::schedule(int ticksLeft)
{
    if (ticksLeft <= 0 || !tick_)
        return;
    next_ = calls_.invokeCall(interval_, owned([this, ticksLeft] {
        // Comes before the tick, so that a Stop inside it cancels the next call; nothing touches
        // the timer afterwards.
        schedule(ticksLeft - 1);
        tick_();
    }));
}

} // namespace annals
