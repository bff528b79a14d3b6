// The bots' guilds, and the bots in people's guilds.

#include "StandIn/Feature.h"
#include "StandIn/Guild/Guild.h"
#include "StandIn/Guild/GuildState.pb.h"

#include <fmt/format.h>

namespace annals::standin {
namespace {

// Fills the world with bot guilds and gives a veteran player a guild that is already running. At
// the start the bot guilds are founded from a fixed table if there are no guilds yet, and two
// timers are set: one lets bot leaders take in those who applied, the other sends bot applicants
// to guilds whose leader is online. Both ways of founding share one helper, so a guild's notice,
// badge, entry power, funds and badge level come from its table row.
struct Charter {
    std::string_view name;
    std::string_view notice;
    int badge;
    int badgeLevel;
    std::int64_t funds;
    std::int64_t powerNeeded;
};

// From the strongest down.
constexpr Charter botGuilds[] = {
    {"大汉天威", "明犯强汉者，虽远必诛。", 2, 9, 41'000'000, 100'000},
    {"凌烟阁", "请君暂上凌烟阁，若个书生万户侯。", 7, 7, 23'500'000, 20'000},
    {"虎豹骑", "每日捐献，狩猎不缺席。", 3, 6, 12'800'000, 10'000},
    {"江东子弟", "江东子弟多才俊，卷土重来未可知。", 9, 5, 9'300'000, 5000},
    {"稷下学宫", "百家争鸣，来者皆是同窗。", 6, 4, 7'100'000, 2000},
    {"瓦岗寨", "大碗喝酒，有福同享。", 11, 3, 4'600'000, 500},
    {"竹林雅集", "不问战力，只问知音。", 5, 2, 2'200'000, 0},
    {"桃源村", "新人之家，欢迎常来坐坐。", 12, 1, 800'000, 0},
};
// One donation short of the next badge level.
constexpr Charter veteranGuild{"青史盟", "同心戮力，名垂青史！\n每日记得捐献和领取福利。", 1, 3, 14'900'000, 0};

constexpr int botsPerGuild = 7;
constexpr int veteransCompanions = 11;
constexpr int waitingBots = 4;
constexpr std::int64_t veteransContribution = 1000;
constexpr int secondsToAccept = 4;
constexpr double secondsBetweenReviews = 2;
constexpr double secondsBetweenApplicants = 30;

Guild foundBy(Player leader, const Charter& charter, const std::string& name)
{
    const Guild guild = Guild::found(leader, name);
    auto& state = guild.state<GuildState>();
    state.set_notice(std::string(charter.notice));
    state.set_badge(charter.badge);
    state.set_powerneeded(charter.powerNeeded);
    guild.addFunds(charter.funds);
    guild.setBadgeLevel(charter.badgeLevel);
    return guild;
}

/// Each guild takes some bots from its own stretch of the ranking, and leaves the rest free.
void foundBotGuilds(World& world)
{
    const std::vector<Player> bots = world.bots();
    // The remainder spreads the contributions between 200 and 4600: bot id 10 gives 70 % 23 = 1,
    // hence 400.
    for (const Player bot : bots)
        bot.grant(item::contribution, 200 * (1 + bot.id() * 7 % 23));

    // With 80 bots a stretch is 10, so the guilds start at 0, 10, 20 and so on, take 7 and leave
    // 3. A stretch shorter than 7 would overlap the next one, and admit refuses a bot who already
    // has a guild.
    const std::size_t stretch = bots.size() / std::size(botGuilds);
    std::size_t first = 0;
    for (const Charter& charter : botGuilds) {
        const Guild guild = foundBy(bots.at(first), charter, std::string(charter.name));
        for (int i = 1; i < botsPerGuild; ++i)
            guild.admit(bots.at(first + i));
        first += stretch;
    }
}

/// Those that neither belong to a guild nor have applied to this one, strongest first.
std::vector<Player> freeBots(Guild guild)
{
    std::vector<Player> bots = guild.world().bots();
    std::erase_if(bots, [guild](Player bot) { return Guild::of(bot) || guild.hasApplicant(bot); });
    return bots;
}

void foundVeteransGuild(Player veteran)
{
    const auto earlier = Guild::all(veteran.world());
    std::string name(veteranGuild.name);
    // The plain name is tried first, then the name with 2, 3 and so on, until no earlier guild
    // bears it.
    for (int serial = 2; std::ranges::count(earlier, name, &Guild::name) > 0; ++serial)
        name = fmt::format("{}{}", veteranGuild.name, serial);

    const Guild guild = foundBy(veteran, veteranGuild, name);
    veteran.grant(item::contribution, veteransContribution);
    // Every other one, for a spread of strengths.
    const std::vector<Player> bots = freeBots(guild);
    std::size_t next = 0;
    // The index walks 0, 2, 4 and so on: the first 11 picks join and the next 4 become applicants,
    // which takes 29 free bots. With fewer the loop ends early, and the applicants are the first
    // to be missing.
    for (int i = 0; i < veteransCompanions + waitingBots && next < bots.size(); ++i, next += 2) {
        if (i < veteransCompanions)
            guild.admit(bots[next]);
        else
            guild.addApplicant(bots[next]);
    }
}

// Takes at most one applicant per guild and pass. With a pass every 2 seconds and a wait of 4,
// whoever is first in line gets in about 4 to 6 seconds after applying.
void acceptForBotLeaders(World& world)
{
    for (const Guild guild : Guild::all(world)) {
        if (guild.peek().applications().empty() || guild.isFull() || !guild.leader().isBot())
            continue;
        // A copy, because accepting the applicant changes the list that a reference would point
        // into.
        const GuildState::Application oldest = guild.peek().applications(0);
        if (world.secondsSince(oldest.time()) >= secondsToAccept)
            guild.accept(world.player(oldest.teamid()));
    }
}

void applyToPeople(World& world)
{
    for (const Player player : world.online()) {
        const std::optional<Guild> guild = Guild::of(player);
        // Asking for the leader also keeps a guild from being served once for each member who is
        // online.
        if (!guild || guild->leader() != player || guild->isFull() || std::ssize(guild->applicants()) >= waitingBots)
            continue;
        if (const std::vector<Player> bots = freeBots(*guild); !bots.empty())
            guild->addApplicant(world.dice().pick(bots));
    }
}

} // namespace

void installGuildBots(Registry& registry)
{
    registry.onVeteran(foundVeteransGuild);
    registry.onStart([](World& world) {
        // Founding grants contribution to the bots and puts them into guilds, so it must not be
        // repeated in a world that already has guilds.
        if (Guild::all(world).empty())
            foundBotGuilds(world);
        world.every(secondsBetweenReviews, [&world] { acceptForBotLeaders(world); });
        world.every(secondsBetweenApplicants, [&world] { applyToPeople(world); });
    });
}

} // namespace annals::standin
