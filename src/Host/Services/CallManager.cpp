/*
 * Keeps delayed calls sorted by due time; `Step` drops the cancelled ones, then takes out and runs
 * those now due.
 */
#include "Host/Services/CallManager.h"

#include "Host/Services/Clock.h"

#include <algorithm>

namespace annals {

CallManager::CallManager(Clock& clock)
    : clock_(clock)
{
}

Pending CallManager::invokeCall(double seconds, Action action)
{
    const double due = clock_.realtimeSinceStartup() + (seconds > 0 ? seconds : 0);
    // Goes behind calls due up to a tolerance later, so rounding cannot reorder calls meant for
    // one moment.
    const auto later = std::ranges::upper_bound(calls_, due + Clock::tolerance, {}, &Call::due);
    return calls_.insert(later, {due, std::move(action), Pending::begin()})->pending;
}

void CallManager::Step()
{
    for (const Call& call : calls_) {
        if (!call.action)
            call.pending.cancel();
    }
    std::erase_if(calls_, [](const Call& call) { return !call.pending.active(); });

    const auto waiting = std::ranges::find_if(calls_, [this](const Call& call) { return !clock_.reached(call.due); });
    // Copied out first, as an action may insert into `calls_`.
    const std::vector<Call> due(calls_.begin(), waiting);
    calls_.erase(calls_.begin(), waiting);

    for (const Call& call : due) {
        // An earlier action may have cancelled it.
        if (!call.pending.active())
            continue;
        call.pending.cancel();
        call.action();
    }
}

} // namespace annals
