// What a guild's members share: the notice, the funds, the badge and the welfare.

#include "Records/League.pb.h"
#include "StandIn/Feature.h"
#include "StandIn/Guild/Guild.h"
#include "StandIn/Guild/GuildState.pb.h"

namespace annals::standin {
namespace {

// Serves the guild's main screen and the requests that change what the members share. Gold or
// diamonds that a member donates become guild funds, the leader spends those funds on badge
// levels, and gold donations also earn the personal contribution that pays for the daily welfare.
// Notice, badge and funds belong to the guild, while the donation count and the welfare day are
// stored with the player, so changing guilds does not renew them. Daily limits need no timer: a
// stored day that differs from today counts as unused.
enum class Donation { Gold = 1, Diamonds = 2 };

// Counted in bytes, not characters: 400 bytes hold about 133 Chinese characters in UTF-8.
constexpr std::size_t maxNoticeSize = 400;
constexpr std::int64_t fundsPerDonation = 100'000;
constexpr Goods goldDonation{item::gold, 100'000};
constexpr Goods diamondDonation{item::diamonds, 10};
constexpr std::int64_t contributionForGold = 200;
constexpr int goldDonationsADay = 5;
constexpr std::int64_t welfarePrice = 200;
constexpr std::string_view welfare = "1002:50000,1003:20,1021:5"; // UI/LeagueWealMain shows the same
// From level 1 on.
constexpr std::int64_t upgradeCosts[] = {
    6'000'000, 9'000'000, 15'000'000, 21'000'000, 24'000'000, 30'000'000, 45'000'000, 60'000'000, 90'000'000};

// A player without a guild gets an empty reply, not a refusal, so the screen can be asked for at
// any time.
LeagueMainData enter(Player player)
{
    LeagueMainData reply;
    const std::optional<Guild> guild = Guild::of(player);
    if (!guild)
        return reply;

    LeagueBaseData& league = *reply.mutable_league();
    league.set_leagueid(guild->id());
    league.set_leaguename(guild->name());
    league.set_teamname(guild->leader().name());
    league.set_logoid(guild->badge());
    league.set_logolevel(guild->badgeLevel());
    league.set_gold(guild->funds());
    league.set_totalpower(guild->power());
    league.set_msg(guild->peek().notice());

    LeagueTeamData& team = *reply.mutable_team();
    team.set_level(guild->classOf(player));
    team.set_amount(player.count(item::contribution));
    // True once today's welfare is taken; claimWelfare writes the same field.
    team.set_daygift(player.state<GuildMemberState>().welfareday() == player.world().today());
    return reply;
}

void editNotice(Player leader, const std::string& text)
{
    const Guild guild = guildLedBy(leader);
    require(!text.empty() && text.size() <= maxNoticeSize, Code::BadRequest);
    guild.state<GuildState>().set_notice(text);
}

void countGoldDonation(Player player)
{
    auto& member = player.state<GuildMemberState>();
    const std::int64_t today = player.world().today();
    // A count from an earlier day is read as 0. With 4 donations today the fifth passes and is
    // stored as 5, and the next one is refused.
    const int earlier = member.donationday() == today ? member.golddonations() : 0;
    require(earlier < goldDonationsADay, GuildCode::DonationLimit);
    member.set_donationday(today);
    member.set_golddonations(earlier + 1);
}

void donate(Player player, int kind, int count)
{
    const Guild guild = guildOf(player);
    const bool inGold = Donation(kind) == Donation::Gold;
    // The cast accepts any integer, so kinds other than 1 and 2 have to be turned away here.
    require((inGold || Donation(kind) == Donation::Diamonds) && count == 1, Code::BadRequest);

    const Goods price = inGold ? goldDonation : diamondDonation;
    require(player.count(price.id) >= price.count, GuildCode::CannotAfford);
    player.pay(price.id, price.count);
    if (inGold) {
        countGoldDonation(player);
        player.grant(item::contribution, contributionForGold);
    }
    guild.addFunds(fundsPerDonation);
    player.report(Deed::GuildDonation);
}

// Level 3 costs upgradeCosts[2], 15'000'000, and level 9 pays the last entry to reach 10, where
// upgrades end. The index relies on levels starting at 1.
void upgradeBadge(Player leader)
{
    const Guild guild = guildLedBy(leader);
    const int level = guild.badgeLevel();
    require(level <= std::ssize(upgradeCosts), Code::AtMaximum);
    // Comes before the new level is set, since addFunds refuses when the funds fall short and the
    // level must then stay as it is.
    guild.addFunds(-upgradeCosts[level - 1]);
    guild.setBadgeLevel(level + 1);
}

void changeBadge(Player leader, int badge)
{
    const Guild guild = guildLedBy(leader);
    require(badge >= 1 && badge <= Guild::badgeCount, Code::BadRequest);
    guild.state<GuildState>().set_badge(badge);
}

// The checks come before the changes, so a refused claim does not use up the day. The price equals
// the contribution earned by one gold donation.
void claimWelfare(Player player)
{
    require(Guild::of(player).has_value(), GuildCode::NotInGuild);
    auto& member = player.state<GuildMemberState>();
    require(member.welfareday() != player.world().today(), Code::AlreadyClaimed);
    require(player.count(item::contribution) >= welfarePrice, GuildCode::NotEnoughContribution);
    member.set_welfareday(player.world().today());
    player.pay(item::contribution, welfarePrice);
    player.grant(parseGoods(welfare));
}

} // namespace

void installGuildHall(Registry& registry)
{
    registry.serve(ServerID::LeagueMainEnter, enter);
    registry.serve(ServerID::LeagueBoardEdit, editNotice);
    registry.serve(ServerID::LeagueDonate, donate);
    registry.serve(ServerID::BadgeUpgrade, upgradeBadge);
    registry.serve(ServerID::BadgeIconChange, changeBadge);
    registry.serve(ServerID::LeagueDailyRewards, claimWelfare);
}

} // namespace annals::standin
