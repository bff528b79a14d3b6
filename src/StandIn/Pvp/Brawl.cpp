// The free-for-all brawl, and the PvP hub that shows it beside the arena.

#include "Records/Arena.pb.h"
#include "Records/Funzion.pb.h"
#include "StandIn/Feature.h"
#include "StandIn/Pvp/Pvp.h"

namespace annals::standin {
namespace {

constexpr int opponentCount = 10;
constexpr int candidateCount = 20;
constexpr std::int64_t periodSeconds = std::int64_t{2} * 3600;
constexpr std::int64_t refreshPrice = 100;
constexpr char winnersPrize[] = "1061:30,1062:10";
// Extra for the first, fourth and tenth win of a period.
constexpr std::pair<int, std::string_view> extraPrizes[] = {{1, "1062:20"}, {4, "1062:60"}, {10, "1062:200"}};
// And for each of the day's first ten wins.
constexpr int rewardedWinsADay = 10;
constexpr char dailyPrize[] = "1061:20";

/// Bots from around the player's strength, in a random order.
void deal(Player player, BrawlState& brawl)
{
    World& world = player.world();
    std::vector<Player> bots = world.bots();
    const std::int64_t power = player.power();
    // Sorts by distance from the player's power, weaker or stronger alike, so that the cut below
    // keeps the nearest 20.
    std::ranges::sort(bots, {}, [power](Player bot) { return std::abs(bot.power() - power); });
    if (bots.size() > candidateCount)
        bots.erase(bots.begin() + candidateCount, bots.end());

    brawl.clear_opponents();
    // The period runs from the moment of dealing, not by the clock: a deal at 10:20 lasts until
    // 12:20.
    brawl.set_periodend(world.now() + periodSeconds * World::second);
    // With fewer than ten bots to choose from, the list simply ends up shorter.
    while (brawl.opponents_size() < opponentCount && !bots.empty()) {
        const Player pick = world.dice().pick(bots);
        // Taking the pick out of the local list keeps a bot from being dealt twice.
        std::erase(bots, pick);
        brawl.add_opponents()->set_teamid(pick.id());
    }
}

// Counts the wins of the current deal only, so it is back at 0 after every new one. The day's wins
// are kept apart in daywins.
int winsOf(const BrawlState& brawl)
{
    return static_cast<int>(std::ranges::count_if(brawl.opponents(), &BrawlState::Opponent::beaten));
}

FunzionMainData showBrawl(Player player)
{
    World& world = player.world();
    // brawlOf replaces a period that has run out, which keeps the remaining seconds below from
    // going negative.
    const BrawlState& brawl = brawlOf(player);
    FunzionMainData reply;
    reply.set_fightcount(brawlChallengesADay - brawl.used());
    reply.set_refreshsecond((brawl.periodend() - world.now()) / World::second);
    for (const BrawlState::Opponent& opponent : brawl.opponents()) {
        const Player other = world.player(opponent.teamid());
        FunzionOpponentData& row = *reply.add_opponentslist();
        row.set_status(opponent.beaten() ? 1 : 0);
        row.set_teamid(other.id());
        row.set_teamname(other.name());
        row.set_power(other.power());
    }
    return reply;
}

void challenge(Player player, int index)
{
    BrawlState& brawl = brawlOf(player);
    // The index is a position in the dealt list, and the lines below use it unchecked.
    require(index >= 0 && index < brawl.opponents_size(), Code::BadRequest);
    require(!brawl.opponents(index).beaten(), Code::AlreadyClaimed);
    require(brawl.used() < brawlChallengesADay, Code::NoAttemptsLeft);
    brawl.set_used(brawl.used() + 1);

    World& world = player.world();
    const Battle battle = decideBattle(world, armyOf(player), armyOf(world.player(brawl.opponents(index).teamid())));
    // A defeat has used up an attempt but leaves the opponent unbeaten, so he can be challenged
    // again.
    if (!battle.won)
        return showBattle(player, battle);

    // Must come before the prizes are worked out, because winsOf has to count this win. The fourth
    // win of a period brings 1061:30 and 1062:10, then 1062:60 as the extra, and 1061:20 if it is
    // among the day's first ten.
    brawl.mutable_opponents(index)->set_beaten(true);
    GoodsList prize = parseGoods(winnersPrize);
    // The match is exact, so each extra falls due at one win of a deal and not at the later ones.
    for (const auto& [wins, extra] : extraPrizes)
        if (winsOf(brawl) == wins)
            std::ranges::copy(parseGoods(extra), std::back_inserter(prize));
    brawl.set_daywins(brawl.daywins() + 1);
    if (brawl.daywins() <= rewardedWinsADay)
        std::ranges::copy(parseGoods(dailyPrize), std::back_inserter(prize));
    // The prize is handed over with the battle; no separate grant is made here, unlike in the
    // arena.
    showBattle(player, battle, prize);
    player.report(Deed::BrawlWin);
}

/// Always answered with a DefaultData, for the client asks for the brawl again on any reply.
void refresh(Player player)
{
    player.pay(item::diamonds, refreshPrice);
    // The new deal brings unbeaten opponents and a full period, while the day's used attempts and
    // wins stay as they are.
    deal(player, brawlOf(player));
}

PVPMainData showHub(Player player)
{
    World& world = player.world();
    const BrawlState& brawl = brawlOf(player);
    PVPMainData reply;
    reply.set_arenarank(arenaRankOf(player));
    // This counts the challenges already used, whereas the brawl's count below is of those left.
    reply.set_arenacount(arenaDayOf(player).used());
    reply.set_arenarefreshsecond((world.startOfDay(world.today() + 1) - world.now()) / World::second);
    reply.set_funzioncount(brawlChallengesADay - brawl.used());
    reply.set_funzionrefreshsecond((brawl.periodend() - world.now()) / World::second);
    return reply;
}

} // namespace

BrawlState& brawlOf(Player player)
{
    World& world = player.world();
    BrawlState& brawl = player.state<BrawlState>();
    // Only the counters follow the day. Opponents and their beaten marks last until their period
    // ends, even past midnight.
    if (brawl.day() != world.today()) {
        brawl.set_day(world.today());
        brawl.set_used(0);
        brawl.set_daywins(0);
    }
    // A new state has a period end of 0, which lies in the past, so the first access deals at
    // once.
    if (brawl.periodend() <= world.now())
        deal(player, brawl);
    return brawl;
}

void installBrawl(Registry& registry)
{
    registry.serve(ServerID::WB, showBrawl);
    registry.serve(ServerID::WBPK, challenge);
    registry.serve(ServerID::WBRefresh, refresh);
    registry.serve(ServerID::PVP, showHub);
}

} // namespace annals::standin
