#pragma once

#include "StandIn/Core/Dice.h"
#include "StandIn/Options.h"
#include "Tables/Table.h"

#include <any>
#include <chrono>
#include <map>
#include <typeindex>

namespace google::protobuf {
class Message;
}

namespace annals::standin {

class Player;
class Realm;

/// What all players share. Every request, timer and hook runs in a transaction: its changes are saved before anything
/// is sent, and a refusal undoes them together with its pushes and timers.
class World {
public:
    static constexpr std::int64_t second = 1000;
    static constexpr std::int64_t day = 86'400 * second;

    explicit World(Realm& realm);

    Preset preset() const;
    Dice& dice() { return dice_; }
    /// "heros" is Configs/heros.json among the assets; a name with a folder ("StandIn/Shop") starts at the assets.
    const Table& table(std::string_view name);
    /// The value of a gameConfig key.
    std::int64_t constant(std::string_view key, std::int64_t fallback = 0);

    /// The stored record of this type under a key (a guild's id, say), empty at first. Changes are saved by
    /// themselves. Ask for it again in each transaction, and do not keep the reference.
    template <class State>
    State& state(std::int64_t key = 0)
    {
        return static_cast<State&>(edit(State::default_instance(), key));
    }

    /// The same, only for reading, which spares the comparison with the saved form.
    template <class State>
    const State& peek(std::int64_t key = 0)
    {
        return static_cast<const State&>(read(State::default_instance(), key));
    }

    /// One object of any type that lasts until the server stops. A refusal does not undo changes to it.
    template <class Value>
    Value& transient()
    {
        std::any& slot = transients_[typeid(Value)];
        return slot.has_value() ? std::any_cast<Value&>(slot) : slot.emplace<Value>();
    }

    /// An id that nothing else in this world has.
    std::int64_t newId();

    /// Milliseconds since the epoch.
    std::int64_t now() const;
    /// Whole seconds since a time; never negative.
    std::int64_t secondsSince(std::int64_t time) const;
    /// The number of the local day: store it, and compare to see that a day has ended.
    std::int64_t today() const { return dayOf(now()); }
    std::int64_t dayOf(std::int64_t time) const;
    std::int64_t startOfDay(std::int64_t number) const;
    std::chrono::year_month_day date() const;
    /// 0 is Sunday.
    int weekday() const;

    /// Runs `work` later, in its own transaction. Timers are not stored: see Registry::onStart.
    void after(double seconds, std::function<void()> work);
    /// The same, again and again until the server stops. Periods that were slept through are not made up for.
    void every(double seconds, std::function<void()> work);

    /// Refuses the request when there is no such role.
    Player player(std::int64_t teamId);
    std::optional<Player> findPlayer(std::int64_t teamId);
    std::optional<Player> playerNamed(std::string_view name);
    /// The bots, then the people.
    std::vector<Player> players();
    /// Strongest first.
    std::vector<Player> bots();
    /// The people who are in the game now.
    std::vector<Player> online();

private:
    friend class Player;

    google::protobuf::Message& edit(const google::protobuf::Message& type, std::int64_t key);
    const google::protobuf::Message& read(const google::protobuf::Message& type, std::int64_t key);

    Realm& realm_;
    Dice dice_;
    std::map<std::string, Table, std::less<>> tables_;
    std::map<std::type_index, std::any> transients_;
};

} // namespace annals::standin
