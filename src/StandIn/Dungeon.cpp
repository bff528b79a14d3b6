/*
 * Keeps the clocks of the stages a team idles on, fills chests from them, and works out the prize
 * of a won gate. The requests for a chapter, for idling and for chests all call settle first, so
 * that what they show or hand out is up to date. While the team idles on a stage, its chest time
 * is derived from a starting time; leave turns that into an elapsed time, and the next settle
 * turns it back. Lookups for display go through knownClock, which creates nothing.
 */
#include "StandIn/Dungeon.h"
#include "StandIn/Core/Population.h"
#include "StandIn/DungeonState.pb.h"
#include "StandIn/Feature.h"

#include <fmt/format.h>

namespace annals::standin {
namespace {

constexpr int maxChests = 3;

using GateClock = DungeonState::GateClock;

// Adds a clock when the stage has none, so it needs the editable state.
GateClock& clockOf(DungeonState& state, Stage stage)
{
    for (GateClock& clock : *state.mutable_gates())
        if (clock.gateid() == stage.gateId && clock.difficulty() == stage.difficulty)
            return clock;
    GateClock& clock = *state.add_gates();
    clock.set_gateid(stage.gateId);
    clock.set_difficulty(stage.difficulty);
    return clock;
}

std::int64_t chestPeriod(World& world, Stage stage, const GateClock& clock)
{
    const Row row = rowOf(world, stage);
    // The first chest of a stage has its own waiting time; all later ones share the other.
    return row.integer(clock.totalboxcount() > 0 ? "box_other_time" : "box_first_time") * World::second;
}

/// One of the gate's chest rewards.
std::string chestReward(World& world, Stage stage)
{
    const GoodsList goods = parseGoods(rowOf(world, stage).text("box_props"));
    // A stage that lists no chest goods still gives one gold.
    if (goods.empty())
        return fmt::format("{}:1", item::gold);
    return toText({world.dice().pick(goods)});
}

/// Brings the clocks of the stage idled on up to now: starts its lock, and fills chests while fewer than three wait.
/// With three waiting, a new period begins at every look, so nothing is owed once one is opened.
GateClock& settle(Player player)
{
    World& world = player.world();
    const Stage idle = Campaign(player).idleStage();
    auto& state = player.state<DungeonState>();
    GateClock& clock = clockOf(state, idle);
    const std::int64_t now = world.now();
    // Set once: leave does not touch it, so the lock runs on while the team idles elsewhere.
    if (!clock.has_locksince())
        clock.set_locksince(now);
    if (!clock.has_chestsince())
        clock.set_chestsince(now - clock.chestelapsed());

    // The period is read again in each round because it changes after the first chest. With 60
    // seconds for the first and 300 for others, 400 seconds give two chests, at 60 and 360, and
    // leave 40 for the third. A period of 0 gives none; without that check it would fill every
    // free place at once.
    for (std::int64_t period = chestPeriod(world, idle, clock); period > 0; period = chestPeriod(world, idle, clock)) {
        if (state.chests_size() >= maxChests) {
            clock.set_chestsince(now);
            break;
        }
        if (now - clock.chestsince() < period)
            break;
        // Moves on by one period and not to now, or the 40 seconds left over would be lost.
        clock.set_chestsince(clock.chestsince() + period);
        clock.set_totalboxcount(clock.totalboxcount() + 1);
        state.add_chests(chestReward(world, idle));
    }
    return clock;
}

/// Stops the chest period of the stage left, to go on when the team comes back.
void leave(Player player, Stage stage)
{
    GateClock& clock = clockOf(player.state<DungeonState>(), stage);
    if (clock.has_chestsince()) {
        // Expects settle to have run just before, so that chests already due are handed out and
        // not carried along as elapsed time.
        clock.set_chestelapsed(player.world().now() - clock.chestsince());
        clock.clear_chestsince();
    }
}

std::int64_t secondsOfChest(Player player, const GateClock& clock)
{
    // A stage that was left shows the time it had reached, which stands still.
    if (!clock.has_chestsince())
        return clock.chestelapsed() / World::second;
    return player.world().secondsSince(clock.chestsince());
}

const GateClock* knownClock(Player player, Stage stage)
{
    for (const GateClock& clock : player.world().peek<DungeonState>(player.id()).gates())
        if (clock.gateid() == stage.gateId && clock.difficulty() == stage.difficulty)
            return &clock;
    return nullptr;
}

/// The seconds of the stage's lock that have run: all of them once it is cleared, none before the team idles there.
std::int64_t lockElapsed(Player player, Stage stage, const GateClock* known)
{
    const std::int64_t lock = rowOf(player.world(), stage).integer("gate_lock_time");
    if (Campaign(player).isCleared(stage))
        return lock;
    // Capped at the lock's length, however long ago it started.
    if (known && known->has_locksince())
        return std::min(lock, player.world().secondsSince(known->locksince()));
    return 0;
}

GateInfoData gateInfo(Player player, Stage stage)
{
    const Campaign campaign(player);
    const Stage frontier = campaign.frontier(stage.chapter());
    GateInfoData info;
    info.set_gateid(stage.gateId);
    // With the frontier at gate 5 on difficulty 2, gate 3 gets 2, while gates 5 and 8 get 1. On
    // difficulty 1 the maximum keeps the level from falling to 0.
    info.set_curlevel(std::max(1, stage.gate() < frontier.gate() ? frontier.difficulty : frontier.difficulty - 1));

    const GateClock* known = knownClock(player, stage);
    if (const std::int64_t elapsed = lockElapsed(player, stage, known); elapsed > 0)
        info.set_gatesecond(static_cast<std::int32_t>(elapsed));
    if (known) {
        info.set_totalboxcount(known->totalboxcount());
        info.set_boxsecond(static_cast<std::int32_t>(secondsOfChest(player, *known)));
    }
    return info;
}

TeamDungeonsData chapterOf(Player player, int serverId, int difficulty)
{
    const Campaign campaign(player);
    // 103 asks for chapter 3.
    const int chapter = serverId - 100;
    require(campaign.isChapterOpen(chapter), Code::NotOpen);
    const auto difficulties = static_cast<int>(player.world().table("gates").rows(Stage::at(chapter, 1).gateId).size());
    // The chapter's first gate has one row per difficulty and so sets the upper limit. The inner
    // maximum is needed because clamp is undefined when its upper bound is below the lower.
    difficulty = std::clamp(difficulty, 1, std::max(1, difficulties));

    settle(player);
    TeamDungeonsData reply = campaign.record(chapter);
    for (int gate = 1; gate <= Stage::gatesPerChapter; ++gate)
        *reply.add_infodatalist() = gateInfo(player, Stage::at(chapter, gate, difficulty));
    return reply;
}

DefaultData idleOn(Player player, int gateId, int difficulty)
{
    const Stage stage{gateId, difficulty};
    const Campaign campaign(player);
    const Stage before = campaign.idleStage();
    // Choosing the same stage again does not interrupt its chest period.
    if (stage != before) {
        settle(player);
        leave(player, before);
    }
    // Only after the old stage is settled and left, because settle works on whichever stage the
    // campaign names as idle.
    campaign.idleAt(stage);
    const GateClock& clock = settle(player);
    // Seconds into the period, chests so far on this stage, chests waiting on all stages:
    // "40,2,2", say.
    return success(fmt::format("{},{},{}", secondsOfChest(player, clock), clock.totalboxcount(),
        player.world().peek<DungeonState>(player.id()).chests_size()));
}

DefaultData waitingChests(Player player)
{
    settle(player);
    const auto& chests = player.world().peek<DungeonState>(player.id()).chests();
    return success(fmt::format("{}", fmt::join(chests, ",")));
}

void openChests(Player player)
{
    // Adds the chests that fell due since the last look. If three are waiting, it also restarts
    // the period, so the full time runs from this opening.
    settle(player);
    auto& state = player.state<DungeonState>();
    GoodsList goods;
    for (const std::string& chest : state.chests())
        for (const Goods& one : parseGoods(chest))
            goods.push_back(one);
    state.clear_chests();
    player.grant(goods);
}

} // namespace

// A stage without lock time is never locked, as 0 < 0 is false. One that has a lock stays locked
// until the team has idled there long enough or cleared it.
bool isGateLocked(Player player, Stage stage)
{
    return lockElapsed(player, stage, knownClock(player, stage))
        < rowOf(player.world(), stage).integer("gate_lock_time");
}

GoodsList gatePrize(Player player, Stage stage)
{
    World& world = player.world();
    GoodsList prize = parseGoods(rowOf(world, stage).text("win_props"));
    // Until the tutorial is over there are no hero drops, only the fixed prize.
    if (player.peekTeam().helpindex() < tutorialOver)
        return prize;

    // Counted down here, since the heroes in the prize are not yet in the team. When room runs
    // short, the drops listed first win.
    int room = player.roomForHeroes();
    for (const Goods& drop : parseGoods(chapterRow(world, stage.chapter()).text("heros"))) {
        // The count of a drop is its chance in 10000.
        if (drop.id >= firstHeroId && world.dice().chance(static_cast<double>(drop.count) / 10'000) && room > 0) {
            prize.push_back({drop.id, 1});
            --room;
        }
    }
    return prize;
}

void installDungeon(Registry& registry)
{
    registry.serve(ServerID::FB, chapterOf);
    registry.serve(ServerID::Gate, idleOn);
    registry.serve(ServerID::ChestRewards, waitingChests);
    registry.serve(ServerID::GainRewards, openChests);
    // The clocks of the first gate idled on start with the role.
    registry.onRoleCreated([](Player player) { settle(player); });
    // Runs after makeVeteran, so if that moved the team to another stage, the clocks of this one
    // start as well.
    registry.onVeteran([](Player player) { settle(player); });
}

} // namespace annals::standin
