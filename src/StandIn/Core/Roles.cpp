/*
 * Carries a person's role from its founding through login to logout: each step stores its own
 * changes first and then fires the hook through which features join in. createVeteran goes through
 * createRole, so listeners to both hooks see the plain role before the strengthened one.
 * loginRecord gathers the stored parts into one message that is a copy.
 */
#include "StandIn/Core/Roles.h"

#include "StandIn/Core/Campaign.h"
#include "StandIn/Core/CoreState.pb.h"
#include "StandIn/Core/Population.h"
#include "StandIn/Core/Power.h"
#include "StandIn/Core/Realm.h"

#include <fmt/format.h>

namespace annals::standin {
namespace {

constexpr std::size_t maxNameSize = 96;
constexpr auto veteranName = "青史客";
constexpr auto broadcast = "欢迎来到青史！招贤纳士，收复散落千年的篇章。";

// The size counts bytes: 96 is room for 32 characters of three UTF-8 bytes each. Bytes are
// compared unsigned, since as negative chars those of a Chinese name would count as control
// characters.
bool isFitName(std::string_view name)
{
    const auto blankOrControl = [](unsigned char byte) { return byte <= ' '; };
    return !name.empty() && name.size() <= maxNameSize && std::ranges::none_of(name, blankOrControl);
}

void dropExpiredStacks(Player player)
{
    auto& stacks = *player.state<PlayerState>().mutable_bag()->mutable_proplist();
    // An end time of 0 means that the stack never expires; one that ends exactly now is already
    // dropped.
    const auto expired = [now = player.world().now()](
                             const PropData& stack) { return stack.endtime() > 0 && stack.endtime() <= now; };
    stacks.erase(std::remove_if(stacks.begin(), stacks.end(), expired), stacks.end());
}

} // namespace

Player createRole(Realm& realm, std::int64_t teamId, const std::string& name, bool male)
{
    World& world = realm.world;
    require(isFitName(name) && !world.findPlayer(teamId), Code::BadRequest);
    // Bots' names are taken too, as playerNamed searches bots and people alike.
    require(!world.playerNamed(name), Code::NameTaken);

    const Player player = foundTeam(world, teamId, name, male);
    // Must come before the hook: findPlayer knows only listed ids, so a listener that looks the
    // role up would not find it.
    world.state<WorldState>().add_people(teamId);
    Campaign(player).collectIncome(); // starts its clock
    realm.registry.onRoleCreated.fire(player);
    return player;
}

void createVeteran(Realm& realm, std::int64_t teamId)
{
    std::string name = veteranName;
    // The first veteran gets the bare name, the next ones 青史客2, 青史客3 and so on.
    for (int serial = 2; realm.world.playerNamed(name); ++serial)
        name = fmt::format("{}{}", veteranName, serial);

    const Player player = createRole(realm, teamId, name, true);
    makeVeteran(player);
    realm.registry.onVeteran.fire(player);
}

void welcome(Realm& realm, Player player)
{
    player.state<PlayerState>().set_lastseen(realm.now());
    noteAttendance(player);
    realm.registry.onLogin.fire(player);
}

TeamLoadData loginRecord(Realm& realm, Player player)
{
    // Both calls change stored state, so they precede the copying; a stack dropped later would
    // still be sent.
    Campaign(player).collectIncome();
    dropExpiredStacks(player);

    TeamLoadData record;
    *record.mutable_team() = player.team();
    // Power is filled in on the copy only.
    for (HeroData& hero : *record.mutable_team()->mutable_heros())
        hero.set_power(powerOf(realm.world, hero));
    *record.mutable_status() = player.status();
    *record.mutable_gameconfig() = player.settings();
    *record.mutable_pagdata() = player.bag();
    *record.mutable_dungeons() = Campaign(player).loginRecord();
    record.mutable_gamesource()->set_notice(broadcast);
    realm.registry.onLoginRecord.fire(player, record);
    return record;
}

void seeOff(Realm& realm, Player player)
{
    player.state<PlayerState>().set_lastseen(realm.now());
    realm.registry.onLogout.fire(player);
}

void noteAttendance(Player player)
{
    const std::int64_t today = player.world().today();
    // A clock set back does not count a day twice: with day 20000 stored, day 19999 returns here.
    if (player.world().peek<PlayerState>(player.id()).lastloginday() >= today)
        return;
    player.state<PlayerState>().set_lastloginday(today);
    player.report(Deed::DailyLogin);
}

} // namespace annals::standin
