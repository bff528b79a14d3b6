/*
 * Offers features one place for time, tables, timers, stored records and players, and hands on to
 * the realm what it does not hold itself. Who exists is decided by the two id lists in WorldState,
 * from which Player handles are made anew at each call. Days are counted in local time, and the
 * functions for days, dates and weekdays all rest on the same UTC offset.
 */
#include "StandIn/Core/World.h"

#include "StandIn/Core/CoreState.pb.h"
#include "StandIn/Core/Realm.h"

#include <fmt/format.h>

namespace annals::standin {
namespace {

std::vector<Player> playersOf(World& world, const auto& teamIds)
{
    std::vector<Player> players;
    players.reserve(std::size(teamIds));
    for (const std::int64_t teamId : teamIds)
        players.emplace_back(world, teamId);
    return players;
}

// Rounds to the nearest: 0.0016 seconds become 2 milliseconds.
std::int64_t inMilliseconds(double seconds)
{
    return std::llround(seconds * World::second);
}

} // namespace

// peek goes through realm_, so realm_ must stay declared before dice_, and the realm's options and
// store must be ready before its World is made.
World::World(Realm& realm)
    : realm_(realm)
    , dice_(realm.options.seed + peek<WorldState>().starts()) // or every start would roll the same again
{
}

Preset World::preset() const
{
    return realm_.options.preset;
}

const Table& World::table(std::string_view name)
{
    // Each file is loaded once and then kept, so a later change to it is not seen. References stay
    // good as tables are added.
    if (const auto found = tables_.find(name); found != tables_.end())
        return found->second;

    const auto file = fmt::format("{}{}.json", name.find('/') == std::string_view::npos ? "Configs/" : "", name);
    return tables_.emplace(name, Table::load(realm_.options.assetsDir / file)).first->second;
}

std::int64_t World::constant(std::string_view key, std::int64_t fallback)
{
    for (const Table::Entry& entry : table("gameConfig").entries()) {
        if (entry.row().text("key") == key)
            return entry.row().integer("value", fallback);
    }
    return fallback;
}

std::int64_t World::newId()
{
    // The counter is a stored record: it survives a restart, but a rolled back transaction also
    // gives its ids back, to be handed out again.
    auto& world = state<WorldState>();
    world.set_lastid(world.lastid() + 1);
    return world.lastid();
}

std::int64_t World::now() const
{
    return realm_.now();
}

std::int64_t World::secondsSince(std::int64_t time) const
{
    // Cuts fractions: 1999 milliseconds are 1 second.
    return std::max<std::int64_t>(0, now() - time) / second;
}

std::int64_t World::dayOf(std::int64_t time) const
{
    // With an offset of 28800 seconds, the time 57,600,000 gives 86,400,000 and so day 1.
    return (time + realm_.options.utcOffset * second) / day;
}

// The inverse of dayOf: with the same offset, day 1 starts at 57,600,000.
std::int64_t World::startOfDay(std::int64_t number) const
{
    return number * day - realm_.options.utcOffset * second;
}

std::chrono::year_month_day World::date() const
{
    // The day number is already local, so no time zone is applied here.
    return std::chrono::sys_days(std::chrono::days(today()));
}

int World::weekday() const
{
    return static_cast<int>(std::chrono::weekday(date()).c_encoding());
}

void World::after(double seconds, std::function<void()> work)
{
    realm_.schedule({now() + inMilliseconds(seconds), std::nullopt, std::move(work)});
}

void World::every(double seconds, std::function<void()> work)
{
    // The first run comes after one full period, not at once.
    realm_.schedule({now() + inMilliseconds(seconds), inMilliseconds(seconds), std::move(work)});
}

Player World::player(std::int64_t teamId)
{
    const auto found = findPlayer(teamId);
    require(found.has_value(), Code::NotFound);
    return *found;
}

std::optional<Player> World::findPlayer(std::int64_t teamId)
{
    const auto& world = peek<WorldState>();
    if (std::ranges::count(world.bots(), teamId) == 0 && std::ranges::count(world.people(), teamId) == 0)
        return std::nullopt;
    return Player(*this, teamId);
}

std::optional<Player> World::playerNamed(std::string_view name)
{
    const auto all = players();
    const auto found = std::ranges::find(all, name, &Player::name);
    return found == all.end() ? std::nullopt : std::optional(*found);
}

std::vector<Player> World::players()
{
    auto all = bots();
    std::ranges::copy(playersOf(*this, peek<WorldState>().people()), std::back_inserter(all));
    return all;
}

std::vector<Player> World::bots()
{
    return playersOf(*this, peek<WorldState>().bots());
}

std::vector<Player> World::online()
{
    return playersOf(*this, realm_.outbox.receivers());
}

google::protobuf::Message& World::edit(const google::protobuf::Message& type, std::int64_t key)
{
    return realm_.store.edit(type, key);
}

const google::protobuf::Message& World::read(const google::protobuf::Message& type, std::int64_t key)
{
    return realm_.store.read(type, key);
}

} // namespace annals::standin
