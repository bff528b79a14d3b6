/*
 * Runs work as transactions on the store and drives the clock and the timers. attempt commits the
 * work or rolls it back, run also sends the resulting pushes, and advance hands each due timer to
 * run. Pushes wait in the outbox and new timers in newTimers_ until the outcome is known, so
 * undone work leaves neither behind. Features are installed before start, so that their listeners
 * hear its events.
 */
#include "StandIn/Core/Realm.h"

#include "StandIn/Core/Changes.h"
#include "StandIn/Core/CoreState.pb.h"
#include "StandIn/Core/Population.h"
#include "StandIn/Features.h"

#include <fmt/format.h>

namespace annals::standin {
Realm::Realm(Options settings)
    : options(std::move(settings))
    , store(saveFile(options))
    , world(*this)
    , now_(options.startTime)
{
    installFeatures(registry);
    if (options.extraFeature)
        options.extraFeature(registry);
    start();
}

void Realm::start()
{
    auto& state = world.state<WorldState>();
    state.set_starts(state.starts() + 1);
    // A world without bots counts as new. They are created before the event, so its listeners can
    // already find them.
    if (state.bots().empty()) {
        createBots(world);
        registry.onNewWorld.fire(world);
    }
    registry.onStart.fire(world);
    commit(0);
}

std::optional<Refusal> Realm::attempt(const std::function<void()>& work, std::int64_t informed)
{
    try {
        work();
        // Inside the try block, so a failure while saving is rolled back and reported like one in
        // the work itself.
        commit(informed);
        return std::nullopt;
    } catch (const Refusal& refusal) {
        rollBack();
        return refusal;
    } catch (const std::exception& fault) {
        rollBack();
        reportFault(fault.what());
        return Refusal(static_cast<int>(Code::ServerFault));
    }
}

bool Realm::run(const std::function<void()>& work)
{
    // A returned Refusal means that the work was undone.
    if (attempt(work))
        return false;
    outbox.send(Outbox::Turn::BeforeReply);
    outbox.send(Outbox::Turn::AfterReply);
    return true;
}

void Realm::advance(std::int64_t now)
{
    now_ = now;
    // Taken out first, so that a timer set by a timer waits for the next call.
    std::vector<Timer> due;
    while (!timers_.empty() && timers_.begin()->first <= now)
        due.push_back(std::move(timers_.extract(timers_.begin()).mapped()));

    for (Timer& timer : due) {
        // The result is not looked at: a periodic timer is set again even when its work was
        // undone.
        run(timer.work);
        if (!timer.period)
            continue;
        const std::int64_t onTime = timer.due + *timer.period;
        // Keeps the rhythm unless a whole round was missed. With period 10 and due 100, a call at
        // 105 gives 110, but one at 125 gives 135 and does not catch up.
        timer.due = onTime > now ? onTime : now + *timer.period;
        timers_.emplace(timer.due, std::move(timer));
    }
}

void Realm::commit(std::int64_t informed)
{
    for (const Player player : world.online()) {
        // Asked before store.commit below, which ends the edit that this looks back on.
        const std::string* before = store.beforeEditing(PlayerState::default_instance(), player.id());
        if (before && player.id() != informed)
            pushChanges(player, *before, outbox);
    }
    store.commit();
    for (Timer& timer : std::exchange(newTimers_, {}))
        timers_.emplace(timer.due, std::move(timer));
}

void Realm::rollBack()
{
    store.rollBack();
    outbox.clear();
    newTimers_.clear();
}

void Realm::reportFault(std::string_view what) const
{
    if (options.onFault)
        options.onFault(what);
    else
        fmt::print(stderr, "stand-in server: {}\n", what);
}

} // namespace annals::standin
