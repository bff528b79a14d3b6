// The guild war's lobby: the last champion, the next war and the leader's sign-up.

#include "Records/LeagueFight.pb.h"
#include "StandIn/Feature.h"
#include "StandIn/Guild/Guild.h"
#include "StandIn/Guild/GuildState.pb.h"

namespace annals::standin {
namespace {

enum class Stage { SignUp = 0 };
enum class Status { Open = 0, SignedUp = 1 };

constexpr std::int64_t millisADay = 24 * 3600 * 1000;
constexpr int daysToTheWar = 2;

LeagueFightDefaultMainData lobbyOf(Guild guild)
{
    World& world = guild.world();
    LeagueFightDefaultMainData lobby;
    // The strongest bots' guild won the last war.
    const Guild champion = Guild::all(world).front();
    lobby.set_leaguename(champion.name());
    lobby.set_leaguelogo(champion.badge());
    lobby.set_nexttime(world.startOfDay(world.today() + daysToTheWar) + 20 * 3600 * 1000);
    lobby.set_stage(static_cast<int>(Stage::SignUp));
    lobby.set_status(static_cast<int>(guild.state<GuildWarState>().signedup() ? Status::SignedUp : Status::Open));
    return lobby;
}

/// Answered with the push of the war's current screen.
void enterWar(Player player)
{
    player.push(ServerID::LeaguePVP, lobbyOf(guildOf(player)));
}

void signUp(Player leader)
{
    const Guild guild = guildLedBy(leader);
    require(!guild.state<GuildWarState>().signedup(), Code::AlreadyClaimed);
    guild.state<GuildWarState>().set_signedup(true);
}

} // namespace

void installGuildWar(Registry& registry)
{
    registry.serve(ServerID::LeaguePVP_Ety, enterWar);
    registry.serve(ServerID::LeaguePVPApply, signUp);
}

} // namespace annals::standin
