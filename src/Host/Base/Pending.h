#pragma once

#include <memory>

namespace annals {

/// The handle of something that happens later: a delayed call, a tween, a load. Copies share their state, dropping
/// one cancels nothing, and cancelling an empty or finished one is harmless.
class Pending {
public:
    static Pending begin()
    {
        Pending pending;
        pending.active_ = std::make_shared<bool>(true);
        return pending;
    }

    bool active() const { return active_ && *active_; }

    void cancel() const
    {
        if (active_)
            *active_ = false;
    }

private:
    std::shared_ptr<bool> active_;
};

} // namespace annals
