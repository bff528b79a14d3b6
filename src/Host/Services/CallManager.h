#pragma once

#include "Host/Base/Callback.h"
#include "Host/Base/Pending.h"

#include <vector>

namespace annals {

class Clock;

/// Delayed calls. They run in the order in which they fall due, and those due together in the order they were made.
class CallManager {
public:
    explicit CallManager(Clock& clock);

    /// A call made from another delayed call waits for the next `Step`, however short its delay.
    Pending invokeCall(double seconds, Action action);
    void cancelInvokeCall(const Pending& call) { call.cancel(); }
    void Step();

private:
    struct Call {
        double due;
        Action action;
        Pending pending;
    };

    Clock& clock_;
    std::vector<Call> calls_; ///< in running order
};

} // namespace annals
