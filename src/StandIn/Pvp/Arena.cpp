// The arena: the ladder, challenges, the ranking and the exchange shop that it shares with the brawl.

#include "Records/Arena.pb.h"
#include "Records/Shop.pb.h"
#include "StandIn/Core/Mailbox.h"
#include "StandIn/Feature.h"
#include "StandIn/Pvp/Pvp.h"

#include <fmt/format.h>

namespace annals::standin {
namespace {

constexpr int cooldownSeconds = 120;
constexpr int rankingSize = 60;
constexpr int fragments = 1061;
constexpr int medals = 1062;
constexpr std::int64_t winnersFragments = 20;
// Rivals this many places above, times a stretch that grows down the ladder.
constexpr int rivalSteps[] = {1, 2, 4, 7, 11};
constexpr int rivalsNearTheTop = 6;
constexpr std::int64_t payoutHour = 21;
constexpr double secondsBetweenPayoutChecks = 60;

struct Offer {
    int quality;
    int serial; ///< among the heroes of that quality
    int honor;
    int medal;
};

constexpr Offer offers[] = {
    {4, 0, 600, 200},
    {4, 3, 600, 200},
    {4, 6, 800, 260},
    {4, 9, 800, 260},
    {5, 0, 1500, 500},
    {5, 2, 1500, 500},
    {5, 4, 2000, 680},
    {6, 0, 3600, 1200},
};

ArenaLadder& ladderOf(World& world)
{
    return world.state<ArenaLadder>();
}

// Ranks count from 1 and the stored ladder from 0. The rank is not checked here, so it must lie
// between 1 and the ladder's size.
Player playerAt(World& world, int rank)
{
    return world.player(ladderOf(world).ranks(rank - 1));
}

// Falls by 12 a rank and stops at 50: rank 1 gives 1188, rank 95 gives 60, and from rank 96 on,
// where the formula yields 48, it is 50. The arena screen shows this number and payRanks pays it,
// so the two agree.
std::int64_t honorOfRank(int rank)
{
    return std::max(50, 1200 - 12 * rank);
}

// Lists the ranks to offer as rivals, best rank first. The first six places all see ranks 1 to 6,
// their own among them. Further down, the steps are stretched: rank 120 has a stretch of 2 and
// gets 98, 106, 112, 116 and 118. Ranks that would fall above the top are dropped, so rank 8 gets
// only 1, 4, 6 and 7.
std::vector<int> rivalRanks(int rank)
{
    std::vector<int> ranks;
    if (rank <= rivalsNearTheTop) {
        for (int shown = 1; shown <= rivalsNearTheTop; ++shown)
            ranks.push_back(shown);
        return ranks;
    }
    // Integer division gives 0 below rank 50, and without the lower bound of 1 each step would
    // then point at the player himself.
    const int stretch = std::max(1, rank / 50);
    for (const int step : rivalSteps)
        if (const int above = rank - step * stretch; above >= 1)
            ranks.push_back(above);
    std::ranges::reverse(ranks);
    return ranks;
}

ArenaMainData showArena(Player player)
{
    World& world = player.world();
    // Opening the arena is enough to join the ladder, since arenaRankOf adds a player it does not
    // find.
    const int rank = arenaRankOf(player);
    const ArenaState& day = arenaDayOf(player);

    ArenaMainData reply;
    ArenaData& own = *reply.mutable_myarena();
    own.set_rank(rank);
    own.set_count(day.used());
    // Taking the later of the two times makes an expired lock come out as 0 instead of a negative
    // number. Part seconds are cut off.
    own.set_locktime((std::max(day.unlocktime(), world.now()) - world.now()) / World::second);
    reply.set_rankhonorcount(honorOfRank(rank));
    for (const int rivalRank : rivalRanks(rank)) {
        const Player rival = playerAt(world, rivalRank);
        ArenaFightData& row = *reply.add_fightlist();
        row.set_teamid(rival.id());
        row.set_teamname(rival.name());
        row.set_rank(rivalRank);
        row.mutable_ability()->set_power(rival.power());
    }
    return reply;
}

/// The reply is not read: the battle comes as its push, with no reward list, and the winner of a higher place takes it.
void challenge(Player player, int rivalRank, std::int64_t rivalTeamId, int ownRank)
{
    World& world = player.world();
    const int rank = arenaRankOf(player);
    // The client sends back the ranks it was shown. If the ladder has moved since, either the
    // player's own rank or the rival at that place no longer matches, and the challenge is refused
    // rather than fought for another place.
    require(ownRank == rank && rivalTeamId != player.id(), Code::BadRequest);
    // Has to come before playerAt, which uses the rank as an index unchecked.
    require(rivalRank >= 1 && rivalRank <= ladderOf(world).ranks_size(), Code::NotFound);
    require(playerAt(world, rivalRank).id() == rivalTeamId, Code::NotFound);

    ArenaState& day = arenaDayOf(player);
    require(day.used() < arenaChallengesADay, Code::NoAttemptsLeft);
    require(day.unlocktime() <= world.now(), Code::CoolingDown);
    // The attempt and the cooldown are spent before the battle is decided, so a defeat costs as
    // much as a win.
    day.set_used(day.used() + 1);
    day.set_unlocktime(world.now() + cooldownSeconds * World::second);

    const Player rival = world.player(rivalTeamId);
    const Battle battle = decideBattle(world, armyOf(player), armyOf(rival));
    showBattle(player, battle);
    player.report(Deed::ArenaFight);
    if (!battle.won)
        return;
    // Paid for each win, also one over a rival further down the ladder.
    player.grant(fragments, winnersFragments);
    player.report(Deed::ArenaWin);
    // Only the two fighters trade places: when rank 120 beats rank 112, ranks 113 to 119 stay as
    // they are. Beating someone lower moves nobody.
    if (rivalRank < rank) {
        auto& ranks = *ladderOf(world).mutable_ranks();
        std::swap(ranks[rivalRank - 1], ranks[rank - 1]);
    }
}

ArenaRankMain showRanking(Player player)
{
    World& world = player.world();
    ArenaRankMain reply;
    const int shown = std::min(rankingSize, ladderOf(world).ranks_size());
    for (int rank = 1; rank <= shown; ++rank) {
        const Player entry = playerAt(world, rank);
        ArenaRankData& row = *reply.add_ranks();
        row.set_rank(rank);
        row.set_logo(entry.logo());
        row.set_name(entry.name());
        row.set_power(entry.power());
    }
    return reply;
}

// Built anew from the world's heroes on each call, for the display as well as for a purchase, so
// both see the same heroes and prices.
std::vector<PVPShopData> offersOf(World& world)
{
    std::vector<PVPShopData> list;
    for (const Offer& offer : offers) {
        const auto& heroes = heroesOfQuality(world, offer.quality);
        // A quality with too few heroes loses the offer, as the serial would otherwise index past
        // the end of its list.
        if (offer.serial >= std::ssize(heroes))
            continue;
        PVPShopData& row = list.emplace_back();
        row.set_propid(heroes[offer.serial]);
        row.set_honor(offer.honor);
        row.set_medal(offer.medal);
    }
    return list;
}

PVPShopMainData showShop(Player player)
{
    PVPShopMainData reply;
    for (const PVPShopData& offer : offersOf(player.world()))
        *reply.add_proplist() = offer;
    return reply;
}

void buyHero(Player player, int heroId, int count)
{
    require(count >= 1 && count <= 99, Code::BadRequest);
    const auto list = offersOf(player.world());
    // The price comes from the server's own list; the client names only the hero and the count.
    const auto offer = std::ranges::find(list, heroId, &PVPShopData::propid);
    require(offer != list.end(), Code::NotFound);
    player.requireRoomForHeroes(count);
    // Prices are for one hero: three from an offer of 600 and 200 cost 1800 fragments and 600
    // medals.
    player.pay({{fragments, std::int64_t{offer->honor()} * count}, {medals, std::int64_t{offer->medal()} * count}});
    player.grant(heroId, count);
}

/// The bots hold the ladder from the strongest down.
void setUpLadder(World& world)
{
    auto& ranks = *ladderOf(world).mutable_ranks();
    // A ladder that already has entries is kept, or every start would undo the places won so far.
    if (!ranks.empty())
        return;
    // Nothing is sorted here: the ladder takes over the order in which world.bots() lists them.
    for (const Player bot : world.bots())
        ranks.Add(bot.id());
}

/// At nine in the evening every person on the ladder gets the day's reward of his rank by mail.
void payRanks(World& world)
{
    ArenaLadder& ladder = ladderOf(world);
    const std::int64_t today = world.today();
    // Any check from 21:00 to the end of the day will do, so a server started at 23:00 still pays.
    // The stored day keeps the later checks from paying twice.
    if (ladder.paidday() == today || world.now() < world.startOfDay(today) + payoutHour * 3600 * World::second)
        return;
    ladder.set_paidday(today);
    for (int rank = 1; rank <= ladder.ranks_size(); ++rank) {
        const Player player = playerAt(world, rank);
        if (player.isBot())
            continue;
        deliver(player,
            {.title = "竞技场排名奖励",
                .text = fmt::format("今日竞技场结算，主公位列第{}名，奖励已随信附上。", rank),
                .attachments = {{fragments, honorOfRank(rank)}}});
    }
}

} // namespace

int arenaRankOf(Player player)
{
    // The search runs through the whole ladder and turns the position into a rank counted from 1.
    // After an append the new size is the newcomer's rank, such as 201 on a ladder that had 200
    // entries.
    auto& ranks = *ladderOf(player.world()).mutable_ranks();
    const auto found = std::ranges::find(ranks, player.id());
    if (found != ranks.end())
        return static_cast<int>(std::distance(ranks.begin(), found)) + 1;
    ranks.Add(player.id());
    return ranks.size();
}

// The count is reset on first access in a new day and not by a timer, so callers must come through
// here instead of reading the state directly. The unlock time is left alone, and a cooldown
// therefore runs on past midnight.
ArenaState& arenaDayOf(Player player)
{
    ArenaState& day = player.state<ArenaState>();
    if (day.day() != player.world().today()) {
        day.set_day(player.world().today());
        day.set_used(0);
    }
    return day;
}

void installArena(Registry& registry)
{
    registry.serve(ServerID::Arena, showArena);
    registry.serve(ServerID::ArenaPK, challenge);
    registry.serve(ServerID::ArenaRank, showRanking);
    registry.serve(ServerID::ShopPkEty, showShop);
    registry.serve(ServerID::ShopPkBuy, buyHero);
    registry.onStart([](World& world) {
        // Must run before any player is ranked: one entry is enough for setUpLadder to leave the
        // ladder without its bots.
        setUpLadder(world);
        // The timer keeps a reference to the world, which must outlive it.
        world.every(secondsBetweenPayoutChecks, [&world] { payRanks(world); });
    });
}

} // namespace annals::standin
