#pragma once

#include "StandIn/Core/Outbox.h"
#include "StandIn/Core/Registry.h"
#include "StandIn/Core/Store.h"
#include "StandIn/Core/World.h"

namespace annals::standin {

/// The machinery behind the World that features see: transactions, the clock and timers.
class Realm {
public:
    struct Timer {
        std::int64_t due = 0;
        std::optional<std::int64_t> period;
        std::function<void()> work;
    };

    explicit Realm(Options settings);

    /// Runs `work` and saves what it changed, leaving its pushes in the outbox; or undoes it all and gives the reason.
    /// No changes are pushed to `informed`, whose reply tells the whole state.
    std::optional<Refusal> attempt(const std::function<void()>& work, std::int64_t informed = 0);
    /// An attempt that answers no request, so its pushes go out at once. False when it was undone.
    bool run(const std::function<void()>& work);

    std::int64_t now() const { return now_; }
    void advance(std::int64_t now);
    /// Takes effect when the transaction is saved.
    void schedule(Timer timer) { newTimers_.push_back(std::move(timer)); }

    const Options options;
    Registry registry;
    Store store;
    Outbox outbox;
    World world;

private:
    void start();
    void commit(std::int64_t informed);
    void rollBack();
    void reportFault(std::string_view what) const;

    std::int64_t now_;
    std::multimap<std::int64_t, Timer> timers_;
    std::vector<Timer> newTimers_;
};

} // namespace annals::standin
