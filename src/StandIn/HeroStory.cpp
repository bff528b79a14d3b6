/*
 * Serves the hero roads: fights against generated armies at five difficulties, which open one
 * after another and are rationed by tries per day. A road's table row gives its open days, its
 * rival and its reward items, while a RoadProgress in the player's state holds the day's count and
 * the highest difficulty open. Challenges and sweeps both pass through startTry, which makes the
 * checks and takes the try; a won challenge can open the next difficulty, and a sweep pays the
 * reward of a beaten one without a fight.
 */
#include "Records/HeroRoad.pb.h"
#include "StandIn/Feature.h"
#include "StandIn/HeroStoryState.pb.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace annals::standin {
namespace {

// Road ids in requests and in the saved state are the table's row ids plus this: row 7 is road
// 1007.
constexpr int roadIdOffset = 1000;
constexpr int triesPerDay = 2;
constexpr int difficulties = 5;
// Monday, Saturday and Sunday; openToday searches such a text for the single character of the day.
constexpr std::string_view defaultDays = "每周一、六、日";
// Indexed by World::weekday(), so Sunday has to come first.
constexpr std::array<std::string_view, 7> dayWords{"日", "一", "二", "三", "四", "五", "六"};

/// The defenders of a road grow with its difficulty; the first is at home in the middle chapters.
constexpr std::int64_t firstPower = 20'000;
// Each level multiplies the power by this: 20,000 at level 1, 44,000 at level 2, about 468,500 at
// level 5.
constexpr double powerStep = 2.2;
constexpr int defenders = 9;
/// Per difficulty: what one preview item pays, and what a currency pays.
constexpr int itemsPerLevel = 2;
constexpr int currencyPerLevel = 20'000;
constexpr int fragmentsPerLevel = 6;
constexpr int fragments = 1061;

Row roadRow(World& world, int roadId)
{
    const Row row = world.table("heroStory").row(roadId - roadIdOffset);
    require(static_cast<bool>(row), Code::NotFound);
    return row;
}

// A road looked up for the first time gets its record here, at level 1, so even listing the
// progress writes to the player's state.
RoadProgress& progressOf(Player player, int roadId)
{
    World& world = player.world();
    auto& story = player.state<HeroStoryState>();
    auto found = std::ranges::find(*story.mutable_roads(), roadId, &RoadProgress::roadid);
    RoadProgress& road = found != story.mutable_roads()->end() ? *found : *story.add_roads();
    if (!road.has_roadid()) {
        road.set_roadid(roadId);
        road.set_level(1);
    }
    // The count is renewed on lookup, not at midnight, so it is only current when read through
    // this function.
    if (road.day() != world.today()) {
        road.set_day(world.today());
        road.set_count(0);
    }
    return road;
}

bool openToday(World& world, const Row& row)
{
    const std::string& days = row.text("day_limit");
    return (days.empty() ? std::string(defaultDays) : days).find(dayWords.at(world.weekday())) != std::string::npos;
}

/// Takes one of the day's tries of a road that may be played at this difficulty.
RoadProgress& startTry(Player player, int roadId, int level)
{
    World& world = player.world();
    require(openToday(world, roadRow(world, roadId)), Code::NotOpen);
    require(level >= 1 && level <= difficulties, Code::BadRequest);
    RoadProgress& road = progressOf(player, roadId);
    // The stored level is the highest one open. It becomes 6 once the fifth is won, and the range
    // check above keeps 6 from being played.
    require(level <= road.level(), Code::ConditionNotMet);
    require(road.count() < triesPerDay, Code::NoAttemptsLeft);
    // The try is spent before the fight is decided, so a defeat costs one too.
    road.set_count(road.count() + 1);
    return road;
}

GoodsList rewardOf(World& world, int roadId, int level)
{
    GoodsList reward = parseGoods(roadRow(world, roadId).text("#preview"));
    for (Goods& goods : reward) {
        const bool currency = goods.id <= item::contribution;
        // The counts in the preview text are overwritten. At level 3 a currency pays 60,000, the
        // fragments 18 and another item 6.
        goods.count = std::int64_t{level}
            * (currency                     ? currencyPerLevel
                    : goods.id == fragments ? fragmentsPerLevel
                                            : itemsPerLevel);
    }
    return reward;
}

HeroRoadMainData progress(Player player)
{
    World& world = player.world();
    HeroRoadMainData reply;
    for (const Table::Entry& entry : world.table("heroStory").entries()) {
        const RoadProgress& road = progressOf(player, static_cast<int>(entry.id) + roadIdOffset);
        HeroRoadData& shown = *reply.add_heroroadlist();
        shown.set_roadid(road.roadid());
        shown.set_count(road.count());
        shown.set_level(road.level());
    }
    return reply;
}

void challenge(Player player, int roadId, int level)
{
    World& world = player.world();
    RoadProgress& road = startTry(player, roadId, level);
    const auto power = static_cast<std::int64_t>(firstPower * std::pow(powerStep, level - 1));
    const Row row = roadRow(world, roadId);
    std::vector<std::int64_t> heroIds;
    // The first hero is one quality above the other two: 2, 1, 1 at level 1 and 6, 5, 5 at level
    // 5.
    for (const int quality : {level + 1, level, level})
        heroIds.push_back(world.dice().pick(heroesOfQuality(world, std::min(quality, 6))));
    const Army rival = npcArmy(world, row.text("#card_name"), heroIds, defenders, power);

    const Battle battle = decideBattle(world, armyOf(player), rival);
    // Only a win at the highest open difficulty opens another; winning an easier one again leaves
    // the level alone.
    if (battle.won && level == road.level()) {
        road.set_level(level + 1);
        player.report(Deed::RoadCleared);
    }
    // The client learns of its challenge before it is shown the fight.
    showBattle(player, battle, battle.won ? rewardOf(world, roadId, level) : GoodsList(), BattleTiming::AfterReply);
}

DefaultData sweep(Player player, int roadId, int level)
{
    World& world = player.world();
    const RoadProgress& road = startTry(player, roadId, level);
    require(level < road.level(), Code::ConditionNotMet);
    const GoodsList reward = rewardOf(world, roadId, level);
    player.grant(reward);
    std::vector<std::string> entries;
    for (const Goods& goods : reward)
        entries.push_back(fmt::format("{}:{}:0", goods.id, goods.count));
    return success(fmt::to_string(fmt::join(entries, ",")));
}

void reset(Player player, int roadId)
{
    World& world = player.world();
    const Row row = roadRow(world, roadId);
    RoadProgress& road = progressOf(player, roadId);
    // progressOf has already cleared a count left from an earlier day, so only tries used up today
    // can be bought back.
    require(road.count() >= triesPerDay, Code::ConditionNotMet);
    player.pay(item::diamonds, row.integer("diamond_cost"));
    road.set_count(0);
}

} // namespace

void installHeroStory(Registry& registry)
{
    registry.serve(ServerID::HeroStoryEty, progress);
    registry.serve(ServerID::HeroStoryReset, reset);
    registry.serve(ServerID::HeroStoryChge, challenge);
    registry.serve(ServerID::HeroStoryQuickGame, sweep);
}

} // namespace annals::standin
