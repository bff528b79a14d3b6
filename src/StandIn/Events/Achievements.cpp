/*
 * Serves the achievement list and its claims, and raises the red dot when a tier comes within
 * reach. Progress is not stored: it is worked out on demand from the player's heroes, deed tallies
 * and campaign, then held against the target of a table row. The player's state keeps two lists of
 * ids, tiers claimed and tiers already announced. A reported deed triggers a scan for news, and a
 * claim adds to the first list before the red dot is worked out again.
 */
#include "Records/Honor.pb.h"
#include "StandIn/Events/EventsState.pb.h"
#include "StandIn/Feature.h"

#include <algorithm>

namespace annals::standin {
namespace {

// These numbers go to the client as they are, through set_status, so their values are fixed.
enum Status { NotReached = 0, ToClaim = 1, Claimed = 2 };

// The families of the table, by what they count.
namespace family {
constexpr int heroes = 1;
constexpr int heroLevel = 2;
constexpr int strengthening = 3;
constexpr int recruits = 4;
constexpr int arenaWins = 5;
constexpr int relics = 6;
constexpr int gates = 7;
constexpr int friends = 8;
} // namespace family

const Table& achievements(World& world)
{
    return world.table("Achievement");
}

// Takes the getter as a member pointer so that level and strengthening share one loop. Role
// entries do not count, and a team with no other heroes gives 0.
std::int64_t bestOfHeroes(Player player, int (HeroData::*field)() const)
{
    std::int64_t best = 0;
    for (const HeroData& hero : player.peekTeam().heros())
        if (!isRole(hero))
            best = std::max<std::int64_t>(best, (hero.*field)());
    return best;
}

/// A family's progress, from what the player holds or has done.
std::int64_t progressOf(Player player, int family)
{
    switch (family) {
    case family::heroes:
        return std::ranges::count_if(player.peekTeam().heros(), [](auto& hero) { return !isRole(hero); });
    case family::heroLevel: return bestOfHeroes(player, &HeroData::level);
    case family::strengthening: return bestOfHeroes(player, &HeroData::strengthen);
    case family::recruits: return player.tally(Deed::GoldDraw) + player.tally(Deed::DiamondDraw);
    case family::arenaWins: return player.tally(Deed::ArenaWin);
    case family::relics: return player.tally(Deed::RelicDug);
    case family::gates: return Campaign(player).furthestGate();
    case family::friends: return player.tally(Deed::FriendMade);
    default: return 0;
    }
}

bool isClaimed(Player player, std::int64_t id)
{
    return std::ranges::count(player.state<AchievementState>().claimed(), id) > 0;
}

// The claimed list is asked first, so a claimed tier stays claimed even if the progress behind it
// falls later, as it can for families that read the present team.
Status statusOf(Player player, const Table::Entry& tier)
{
    if (isClaimed(player, tier.id))
        return Claimed;
    const Row row = tier.row();
    return progressOf(player, static_cast<int>(row.integer("#show_type"))) >= row.integer("target") ? ToClaim
                                                                                                    : NotReached;
}

bool anythingToClaim(Player player)
{
    const auto& tiers = achievements(player.world()).entries();
    return std::ranges::any_of(tiers, [player](const Table::Entry& tier) { return statusOf(player, tier) == ToClaim; });
}

HonorMainData listAchievements(Player player)
{
    HonorMainData reply;
    for (const Table::Entry& tier : achievements(player.world()).entries()) {
        HonorData& entry = *reply.add_honorlist();
        entry.set_honorid(static_cast<int>(tier.id));
        entry.set_curtarget(progressOf(player, static_cast<int>(tier.row().integer("#show_type"))));
        entry.set_status(statusOf(player, tier));
    }
    return reply;
}

/// Whether a lower tier of the same family is still to be claimed: the tiers are claimed in turn.
bool skipsATier(Player player, const Table::Entry& tier)
{
    // With targets 5, 10 and 20 and a progress of 12, both 5 and 10 read ToClaim, yet 10 is
    // refused until 5 is claimed.
    const Row row = tier.row();
    return std::ranges::any_of(achievements(player.world()).entries(), [&](const Table::Entry& other) {
        const Row lower = other.row();
        return lower.integer("#show_type") == row.integer("#show_type")
            && lower.integer("target") < row.integer("target") && !isClaimed(player, other.id);
    });
}

void claimAchievement(Player player, int honorId)
{
    const Table::Entry* tier = achievements(player.world()).find(honorId);
    require(tier != nullptr, Code::NotFound);
    const Status status = statusOf(player, *tier);
    require(status != Claimed, Code::AlreadyClaimed);
    require(status == ToClaim && !skipsATier(player, *tier), Code::ConditionNotMet);

    player.state<AchievementState>().add_claimed(honorId);
    const Row row = tier->row();
    // A "0" here marks a row whose reward is the single id in equi_id; other texts are parsed as a
    // goods list.
    if (row.text("prop_ids") == "0")
        player.grant(static_cast<int>(row.integer("equi_id")));
    else
        player.grant(parseGoods(row.text("prop_ids")));
    // Must follow add_claimed, or the tier just claimed would keep the dot lit.
    player.status().set_honor(anythingToClaim(player));
}

/// Raises the red dot, with a push, for tiers that have just come within reach.
void announce(Player player)
{
    auto& state = player.state<AchievementState>();
    bool news = false;
    for (const Table::Entry& tier : achievements(player.world()).entries()) {
        // A tier that stays unclaimed is pushed once only, because its id is kept in the announced
        // list.
        if (statusOf(player, tier) != ToClaim || std::ranges::count(state.announced(), tier.id) > 0)
            continue;
        state.add_announced(static_cast<int>(tier.id));
        news = true;
    }
    if (!news)
        return;
    player.status().set_honor(true);
    player.push(ServerID::NewAchievement, player.status());
}

} // namespace

void installAchievements(Registry& registry)
{
    registry.serve(ServerID::Achievement_Ety, listAchievements);
    registry.serve(ServerID::Achievement_Get, claimAchievement);
    // The kind of deed is ignored and the whole table is scanned, so a rise in hero level or gates
    // is noticed at the next deed of whatever kind.
    registry.onDeed([](Player player, Deed, std::int64_t) { announce(player); });
    registry.onVeteran(announce);
}

} // namespace annals::standin
