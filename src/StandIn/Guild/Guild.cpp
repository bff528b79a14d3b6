/*
 * Keeps guilds in the world's state: one list of live ids, and one record per id with its members,
 * applications, funds and badge. A Guild is only a handle of world and id, so its const methods
 * can still change the stored record. Each member's team holds a copy of the guild's id, name and
 * badge level, which admit fills, setBadgeLevel refreshes and dismiss clears. Finding a player's
 * guild starts from that copy and then checks the id against the live list.
 */
#include "StandIn/Guild/Guild.h"

#include "StandIn/Guild/GuildState.pb.h"

namespace annals::standin {
namespace {

template <class Field, class Value, class Key = std::identity>
void eraseFrom(Field& field, const Value& value, Key key = {})
{
    // Only the first match is erased, and a missing value is no error. The key picks what to
    // compare, such as an application's teamid.
    if (const auto found = std::ranges::find(field, value, key); found != field.end())
        field.erase(found);
}

} // namespace

Guild Guild::found(Player leader, const std::string& name)
{
    auto& guilds = leader.world().state<GuildsState>();
    // The counter only grows here, so the id of a dissolved guild is not handed out again.
    guilds.set_lastid(guilds.lastid() + 1);
    guilds.add_ids(guilds.lastid());

    const Guild guild(leader.world(), guilds.lastid());
    // The name must be set before admit, which copies it into the leader's team.
    guild.state<GuildState>().set_name(name);
    guild.state<GuildState>().set_leader(leader.id());
    guild.admit(leader);
    return guild;
}

std::optional<Guild> Guild::find(World& world, std::int64_t id)
{
    if (std::ranges::count(world.peek<GuildsState>().ids(), id) == 0)
        return std::nullopt;
    return Guild(world, id);
}

std::optional<Guild> Guild::of(Player player)
{
    return find(player.world(), player.peekTeam().leagueid());
}

std::vector<Guild> Guild::all(World& world)
{
    std::vector<Guild> guilds;
    for (const std::int64_t id : world.peek<GuildsState>().ids())
        guilds.push_back({world, id});
    return guilds;
}

const GuildState& Guild::peek() const
{
    return world_->peek<GuildState>(id_);
}

const std::string& Guild::name() const
{
    return peek().name();
}

int Guild::badge() const
{
    return peek().badge();
}

int Guild::badgeLevel() const
{
    return peek().badgelevel();
}

std::int64_t Guild::funds() const
{
    return peek().funds();
}

std::int64_t Guild::power() const
{
    std::int64_t total = 0;
    for (const Player member : members())
        total += member.power();
    return total;
}

Player Guild::leader() const
{
    return {*world_, peek().leader()};
}

std::vector<Player> Guild::members() const
{
    std::vector<Player> members;
    for (const std::int64_t teamId : peek().members())
        members.emplace_back(*world_, teamId);
    return members;
}

bool Guild::isFull() const
{
    return peek().members_size() >= capacity;
}

std::vector<Player> Guild::applicants() const
{
    std::vector<Player> applicants;
    for (const GuildState::Application& application : peek().applications())
        applicants.emplace_back(*world_, application.teamid());
    return applicants;
}

bool Guild::hasApplicant(Player player) const
{
    return std::ranges::count(applicants(), player) > 0;
}

void Guild::push(ServerID service, const google::protobuf::Message& record) const
{
    for (const Player member : members())
        member.push(service, record);
}

void Guild::addFunds(std::int64_t amount) const
{
    // A negative amount spends. With 100 in hand, -100 passes and leaves 0, while -101 is refused.
    require(funds() + amount >= 0, GuildCode::NotEnoughFunds);
    state<GuildState>().set_funds(funds() + amount);
}

void Guild::setBadgeLevel(int level) const
{
    state<GuildState>().set_badgelevel(level);
    for (const Player member : members())
        member.team().set_leaguelogolevel(level);
}

void Guild::addApplicant(Player player) const
{
    // A repeated application keeps the first entry and its time.
    if (hasApplicant(player))
        return;
    GuildState::Application& application = *state<GuildState>().add_applications();
    application.set_teamid(player.id());
    application.set_time(world_->now());
}

void Guild::removeApplicant(Player player) const
{
    if (hasApplicant(player))
        eraseFrom(*state<GuildState>().mutable_applications(), player.id(), &GuildState::Application::teamid);
}

void Guild::admit(Player player) const
{
    // Both conditions are checked before anything changes. Joining then withdraws the player's
    // applications everywhere, this guild's included.
    require(!of(player), GuildCode::InAnotherGuild);
    require(!isFull(), GuildCode::Full);
    for (const Guild guild : all(*world_))
        guild.removeApplicant(player);

    state<GuildState>().add_members(player.id());
    TeamBaseData& team = player.team();
    team.set_leagueid(id_);
    team.set_leaguename(name());
    team.set_leaguelogolevel(badgeLevel());
}

void Guild::accept(Player applicant) const
{
    // Admission comes first, so the applicant is told only once he is a member.
    admit(applicant);
    applicant.push(ServerID::LeagueApplyAgree, success(std::to_string(id_)));
}

void Guild::dismiss(Player member) const
{
    eraseFrom(*state<GuildState>().mutable_members(), member.id());
    TeamBaseData& team = member.team();
    team.clear_leagueid();
    team.clear_leaguename();
    team.clear_leaguelogolevel();
}

void Guild::dissolve() const
{
    // The loop runs over a copy made by members(), so dismiss can erase from the stored list
    // meanwhile.
    for (const Player member : members())
        dismiss(member);
    // Dropping the id is what makes find and all stop returning this guild; its own record is not
    // erased here.
    eraseFrom(*world_->state<GuildsState>().mutable_ids(), id_);
}

Guild guildOf(Player player)
{
    const std::optional<Guild> guild = Guild::of(player);
    require(guild.has_value(), GuildCode::NotInGuild);
    return *guild;
}

// A player without a guild fails with NotInGuild, a member who does not lead with NoRight.
Guild guildLedBy(Player player)
{
    const Guild guild = guildOf(player);
    require(guild.leader() == player, Code::NoRight);
    return guild;
}

} // namespace annals::standin
