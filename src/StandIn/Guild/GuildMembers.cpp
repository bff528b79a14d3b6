// Who belongs to a guild: founding, applying, leading and leaving.

#include "Records/League.pb.h"
#include "StandIn/Feature.h"
#include "StandIn/Guild/Guild.h"
#include "StandIn/Guild/GuildState.pb.h"

namespace annals::standin {
namespace {

// Handles how players found, find, join, lead and leave guilds. An application is stored with the
// guild until the leader allows or denies it, and allowing it makes the applicant a member.
// Requests reserved for the leader start by resolving the guild through guildLedBy, which refuses
// anyone else, and those aimed at a member share one check that he belongs to the guild and is not
// its leader. Leaving has two outcomes: a member goes alone, a leader takes the guild with him.
constexpr std::int64_t foundingPrice = 500;
// In bytes: ten Chinese characters take 30 in UTF-8, and an eleventh would be too many.
constexpr std::size_t maxNameSize = 32;
constexpr std::int64_t secondsBeforeApplying = std::int64_t{4} * 3600;

LeagueAllMainData listGuilds(Player player)
{
    LeagueAllMainData reply;
    for (const Guild guild : Guild::all(player.world())) {
        LeagueListData& entry = *reply.add_allleague();
        entry.set_leagueid(guild.id());
        entry.set_leaguename(guild.name());
        entry.set_count(guild.peek().members_size());
        entry.set_totalpower(guild.power());
        entry.set_teamname(guild.leader().name());
        entry.set_limitpower(guild.peek().powerneeded());
        entry.set_logoid(guild.badge());
        // Tells whether this player has already applied there.
        entry.set_status(guild.hasApplicant(player));
    }
    return reply;
}

void found(Player player, const std::string& name)
{
    require(!Guild::of(player), GuildCode::InAnotherGuild);
    // A name of nothing but spaces is refused, and so is an empty one, since neither has a
    // character to find.
    require(name.find_first_not_of(' ') != std::string::npos && name.size() <= maxNameSize, Code::BadRequest);
    require(std::ranges::count(Guild::all(player.world()), name, &Guild::name) == 0, Code::NameTaken);
    // Paid after the checks above, so a taken or bad name costs nothing.
    player.pay(item::diamonds, foundingPrice);
    Guild::found(player, name).state<GuildState>().set_notice("暂无军团公告");
}

void apply(Player player, std::int64_t guildId)
{
    World& world = player.world();
    const std::optional<Guild> guild = Guild::find(world, guildId);
    require(guild.has_value(), Code::NotFound);
    require(!Guild::of(player), GuildCode::InAnotherGuild);
    // A player who quit 3 hours ago has waited 10'800 of 14'400 seconds and is refused. The wait
    // concerns applications; founding a guild does not ask for it.
    require(world.secondsSince(player.state<GuildMemberState>().quittime()) >= secondsBeforeApplying,
        GuildCode::QuitRecently);
    require(!guild->isFull(), GuildCode::Full);
    require(player.power() >= guild->peek().powerneeded(), Code::NotEnoughPower);
    guild->addApplicant(player);
}

// Holds what the lists of members and applicants have in common; class, contribution and last
// visit are added for members alone.
LeagueTeamListData entryOf(Player player)
{
    LeagueTeamListData entry;
    entry.set_teamid(player.id());
    entry.set_name(player.name());
    entry.set_power(player.power());
    entry.set_logoid(player.logo());
    return entry;
}

LeagueTeamListMainData listMembers(Player player)
{
    const Guild guild = guildOf(player);
    LeagueTeamListMainData reply;
    reply.set_mylevel(guild.classOf(player));
    for (const Player member : guild.members()) {
        // The assignment replaces the whole entry, so the member's own fields have to be set after
        // it.
        LeagueTeamListData& entry = *reply.add_teamlistdata() = entryOf(member);
        entry.set_level(guild.classOf(member));
        entry.set_amount(member.count(item::contribution));
        entry.set_lasttime(member.lastSeen());
    }
    return reply;
}

LeagueNotifyMainData listApplicants(Player leader)
{
    LeagueNotifyMainData reply;
    for (const Player applicant : guildLedBy(leader).applicants())
        *reply.add_teamlistdata() = entryOf(applicant);
    return reply;
}

// The leader's list may be out of date. An applicant who has since joined a guild gets his own
// code, and one who never applied cannot be pulled in. Whether there is room is left to the
// admission itself.
void allow(Player leader, std::int64_t teamId)
{
    const Guild guild = guildLedBy(leader);
    const Player applicant = leader.world().player(teamId);
    require(!Guild::of(applicant), GuildCode::InAnotherGuild);
    require(guild.hasApplicant(applicant), Code::NotFound);
    guild.accept(applicant);
}

void deny(Player leader, std::int64_t teamId)
{
    guildLedBy(leader).removeApplicant(leader.world().player(teamId));
}

// Leaving out the leader keeps fire from taking a guild's leader away, and makes a transfer to
// oneself a refusal. A player without a guild fails the comparison too.
Player otherMember(Guild guild, std::int64_t teamId)
{
    const Player member = guild.world().player(teamId);
    require(Guild::of(member) == guild && member != guild.leader(), Code::NotFound);
    return member;
}

void fire(Player leader, std::int64_t teamId)
{
    const Guild guild = guildLedBy(leader);
    guild.dismiss(otherMember(guild, teamId));
}

// Changing the stored id is enough, because the member class is worked out from it. The former
// leader stays as a member and can then quit without dissolving the guild.
void transfer(Player leader, std::int64_t teamId)
{
    const Guild guild = guildLedBy(leader);
    guild.state<GuildState>().set_leader(otherMember(guild, teamId).id());
}

void quit(Player player)
{
    const Guild guild = guildOf(player);
    // Dissolving ends the guild for all its members, and returns before the quit time is written
    // below.
    if (guild.leader() == player)
        return guild.dissolve();
    guild.dismiss(player);
    // Starts the four hours during which apply refuses him. Being fired does not pass through
    // here.
    player.state<GuildMemberState>().set_quittime(player.world().now());
}

} // namespace

void installGuildMembers(Registry& registry)
{
    registry.serve(ServerID::LeagueApplyList, listGuilds);
    registry.serve(ServerID::LeagueCreate, found);
    registry.serve(ServerID::LeagueApplyJoin, apply);
    registry.serve(ServerID::LeagueMembers, listMembers);
    registry.serve(ServerID::LeagueNotices, listApplicants);
    registry.serve(ServerID::LeagueAllowJoin, allow);
    registry.serve(ServerID::LeagueDenyJoin, deny);
    registry.serve(ServerID::LeagueFire, fire);
    registry.serve(ServerID::LeagueTransfer, transfer);
    registry.serve(ServerID::LeagueQuit, quit);
}

} // namespace annals::standin
