/*
 * Runs the events whose rows stand in the event table: reward ladders, exchanges, a collection
 * gift and red packets, with gift codes beside them. Deeds raise a count in the player's progress
 * for each running event they concern, and a claim compares that count with a row parsed from the
 * event's config. Claimed steps, the last exchange day, grabbed drops and used codes are kept per
 * player, while the red packet pool is shared by the world. The event services check the event
 * kind first and then that the event runs.
 */
#include "Records/Active.pb.h"
#include "StandIn/Events/EventsState.pb.h"
#include "StandIn/Events/Ladder.h"
#include "StandIn/Feature.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace annals::standin {
namespace {

namespace kind {
// These ids are the keys of the event table and also the values that requests carry, so a change
// here must be matched in both.
constexpr int login = 1;
constexpr int arena = 2;
constexpr int diamondDraw = 3;
constexpr int redPacket = 4;
constexpr int exchange = 6;
constexpr int hangUp = 7;
constexpr int collection = 8;
constexpr int friendGift = 9;
constexpr int mineBoss = 10;
constexpr int comeback = 12;
} // namespace kind

// One of each piece is paid for one hangUpReward.
constexpr std::array hangUpSet{2066, 2067, 2068, 2069};
constexpr Goods hangUpReward{2070, 1};
constexpr std::array collected{14042, 14043, 14045, 14046};

// The red packets: two drops an evening, each open for an hour.
constexpr std::array redPacketHours{20, 22};
// The pool belongs to one drop and not to one player. At 88 diamonds a grab it serves at least 228
// grabs before less than the least packet remains.
constexpr std::int64_t redPacketTotal = 20'000;
constexpr std::int64_t redPacketLeast = 8;
constexpr std::int64_t redPacketMost = 88;
constexpr double redPacketCheck = 30;

const Table& events(World& world)
{
    return world.table("StandIn/Events");
}

// An event runs as long as its row is in the table; taking the row out closes its services and
// stops its counting, but leaves the players' progress in place.
bool isRunning(World& world, int eventKind)
{
    return events(world).find(eventKind) != nullptr;
}

// Adds an empty entry when the player has none for this kind, so even a request that only reads
// may change the state. The result refers into that state, and edits through it are kept.
EventProgress& progressOf(Player player, int eventKind)
{
    auto& state = player.state<EventsState>();
    for (EventProgress& progress : *state.mutable_events())
        if (progress.kind() == eventKind)
            return progress;
    EventProgress& added = *state.add_events();
    added.set_kind(eventKind);
    return added;
}

bool isClaimed(const EventProgress& progress, int step)
{
    return std::ranges::count(progress.claimed(), step) > 0;
}

std::vector<LadderRow> rowsOf(World& world, int eventKind)
{
    return parseLadder(events(world).row(eventKind).text("config"));
}

/// The claim state of every row, as the client reads it.
std::string claimStates(const EventProgress& progress, std::size_t rows)
{
    // A flag's place is its step number counted from 0, not the step written in the row. Flags and
    // rows therefore line up only while a config numbers its steps 0, 1, 2 and so on: with steps 0
    // and 2 claimed out of four, the text is "1,0,1,0".
    std::vector<int> states;
    for (std::size_t step = 0; step < rows; ++step)
        states.push_back(isClaimed(progress, static_cast<int>(step)) ? 1 : 0);
    return fmt::format("{}", fmt::join(states, ","));
}

GameActiveMain runningEvents(Player player)
{
    GameActiveMain reply;
    for (const Table::Entry& entry : events(player.world()).entries()) {
        GameActiveData& event = *reply.add_activelist();
        event.set_id(static_cast<int>(entry.id));
        // An event without a config is still listed, by its id alone.
        if (const std::string& config = entry.row().text("config"); !config.empty())
            event.mutable_config()->set_config(config);
    }
    return reply;
}

// The reward ladders.

void requireLadder(Player player, int eventKind, const std::vector<int>& served)
{
    // The served list ties a service to its own events. Without it, a request to one ladder could
    // name the kind of another event and claim from that event's config.
    require(std::ranges::count(served, eventKind) > 0, Code::BadRequest);
    require(isRunning(player.world(), eventKind), Code::NotOpen);
}

template <class Reply>
Reply ladderProgress(Player player, int eventKind, const std::vector<int>& served)
{
    requireLadder(player, eventKind, served);
    const EventProgress& progress = progressOf(player, eventKind);
    Reply reply;
    // The reply types differ in where they carry the count; the compiler picks set_day where the
    // type has it and set_count otherwise.
    if constexpr (requires { reply.set_day(0); })
        reply.set_day(static_cast<int>(progress.count()));
    else
        reply.set_count(static_cast<int>(progress.count()));
    reply.set_gifts(claimStates(progress, rowsOf(player.world(), eventKind).size()));
    return reply;
}

// The count is compared and never spent, so a count of 6 allows the rows with targets 3 and 6
// both, in whichever order. What stops a second claim is the step in the claimed list.
void claimLadderRow(Player player, int eventKind, int step, const std::vector<int>& served)
{
    requireLadder(player, eventKind, served);
    const std::vector<LadderRow> rows = rowsOf(player.world(), eventKind);
    const auto row = std::ranges::find(rows, step, &LadderRow::step);
    require(row != rows.end(), Code::BadRequest);

    EventProgress& progress = progressOf(player, eventKind);
    require(!isClaimed(progress, step), Code::AlreadyClaimed);
    require(progress.count() >= row->target, Code::ConditionNotMet);
    progress.add_claimed(step);
    player.grant(row->rewards);
}

/// The services of one ladder, which may serve more than one event.
template <class Reply>
void serveLadder(Registry& registry, ServerID progress, ServerID claim, std::vector<int> served)
{
    // Both handlers copy the served list, since they are called long after this function's
    // parameter is gone.
    registry.serve(
        progress, [served](Player player, int eventKind) { return ladderProgress<Reply>(player, eventKind, served); });
    registry.serve(
        claim, [served](Player player, int eventKind, int step) { claimLadderRow(player, eventKind, step, served); });
}

void count(Player player, std::initializer_list<int> eventKinds, std::int64_t amount)
{
    // A deed done while its event is not running is lost to that event; nothing is made up when
    // the event opens.
    for (const int eventKind : eventKinds)
        if (isRunning(player.world(), eventKind))
            progressOf(player, eventKind).set_count(progressOf(player, eventKind).count() + amount);
}

void countDeed(Player player, Deed deed, std::int64_t amount)
{
    switch (deed) {
    // One login raises two counts, each only if its own event is running.
    case Deed::DailyLogin: return count(player, {kind::login, kind::comeback}, amount);
    case Deed::ArenaWin: return count(player, {kind::arena}, amount);
    case Deed::DiamondDraw: return count(player, {kind::diamondDraw}, amount);
    case Deed::GiftSent: return count(player, {kind::friendGift}, amount);
    case Deed::MineBossDefeated: return count(player, {kind::mineBoss}, amount);
    default: return;
    }
}

// The hero exchange and the idle-play gift share their services.

ExchangeActiveMain exchangeProgress(Player player, int eventKind)
{
    require(eventKind == kind::exchange || eventKind == kind::hangUp, Code::BadRequest);
    require(isRunning(player.world(), eventKind), Code::NotOpen);
    const EventProgress& progress = progressOf(player, eventKind);
    ExchangeActiveMain reply;
    // The idle-play gift has no rows to report, only whether it was taken today: ",1" once it was,
    // ",0" otherwise. The state stands after the comma, with the first place left blank.
    if (eventKind == kind::hangUp)
        reply.set_source(fmt::format(",{}", progress.lastday() == player.world().today() ? 1 : 0));
    else
        reply.set_source(claimStates(progress, rowsOf(player.world(), eventKind).size()));
    return reply;
}

// Reads the ladder row in its own way: target is the id of the goods to pay with, not a count to
// reach, and the amount comes from the event's price column. Each step can be exchanged once.
void exchangeForHero(Player player, int step)
{
    World& world = player.world();
    const std::vector<LadderRow> rows = rowsOf(world, kind::exchange);
    const auto row = std::ranges::find(rows, step, &LadderRow::step);
    require(row != rows.end(), Code::BadRequest);
    EventProgress& progress = progressOf(player, kind::exchange);
    require(!isClaimed(progress, step), Code::AlreadyClaimed);

    progress.add_claimed(step);
    // Room is asked for one hero per reward entry, whatever the count in the entry, and before
    // payment is taken.
    player.requireRoomForHeroes(static_cast<int>(row->rewards.size()));
    player.pay(static_cast<int>(row->target), events(world).row(kind::exchange).integer("price"));
    player.grant(row->rewards);
}

// Limited by the day and not by the claimed list, so the exchange opens again when today()
// changes. The four pieces are paid one by one, and lacking a single one must keep the reward from
// being granted.
void exchangeHangUpSet(Player player, int step)
{
    require(step == 0, Code::BadRequest);
    EventProgress& progress = progressOf(player, kind::hangUp);
    require(progress.lastday() != player.world().today(), Code::AlreadyClaimed);
    progress.set_lastday(player.world().today());
    for (const int piece : hangUpSet)
        player.pay(piece, 1);
    player.grant(GoodsList{hangUpReward});
}

void exchange(Player player, int eventKind, int step)
{
    require(eventKind == kind::exchange || eventKind == kind::hangUp, Code::BadRequest);
    require(isRunning(player.world(), eventKind), Code::NotOpen);
    if (eventKind == kind::exchange)
        return exchangeForHero(player, step);
    exchangeHangUpSet(player, step);
}

// The collection gift.

bool owns(Player player, int heroId)
{
    // Looks at the heroes now in the team, so a hero that has left it no longer counts towards the
    // collection.
    return std::ranges::count(player.peekTeam().heros(), heroId, &HeroData::heroid) > 0;
}

CollectActiveMain collectionProgress(Player player, int eventKind)
{
    require(eventKind == kind::collection, Code::BadRequest);
    require(isRunning(player.world(), eventKind), Code::NotOpen);
    std::vector<std::string> owned;
    // Only the heroes held are named: with the first and third of the set, the text is
    // "14042=1;14045=1".
    for (const int heroId : collected)
        if (owns(player, heroId))
            owned.push_back(fmt::format("{}=1", heroId));
    CollectActiveMain reply;
    reply.set_gifts(isClaimed(progressOf(player, eventKind), 0) ? 1 : 0);
    reply.set_source(fmt::format("{}", fmt::join(owned, ";")));
    return reply;
}

void claimCollection(Player player, int eventKind, int step)
{
    require(eventKind == kind::collection && step == 0, Code::BadRequest);
    require(isRunning(player.world(), eventKind), Code::NotOpen);
    EventProgress& progress = progressOf(player, eventKind);
    require(!isClaimed(progress, 0), Code::AlreadyClaimed);
    // The heroes are a condition and not a price: they stay with the player.
    require(
        std::ranges::all_of(collected, [player](int heroId) { return owns(player, heroId); }), Code::ConditionNotMet);

    const std::vector<LadderRow> rows = rowsOf(player.world(), eventKind);
    // The gift is the fourth field of the first config row. A config without it is reported as a
    // server fault before the gift is marked as claimed.
    require(!rows.empty() && !rows.front().prize.empty(), Code::ServerFault);
    progress.add_claimed(0);
    player.requireRoomForHeroes(1);
    player.grant(rows.front().prize);
}

// The red packets.

/// The drop open now, or -1.
int openDrop(World& world)
{
    // Division drops the minutes, so 20:59 gives 20 and drop 0, 21:00 gives 21 and no drop, and
    // 22:00 opens drop 1. The place in redPacketHours is the number of the drop.
    const std::int64_t hour = (world.now() - world.startOfDay(world.today())) / (3600 * World::second);
    const auto found = std::ranges::find(redPacketHours, hour);
    return found == redPacketHours.end() ? -1 : static_cast<int>(found - redPacketHours.begin());
}

RedPacketActiveMain redPacketProgress(Player player, int eventKind)
{
    require(eventKind == kind::redPacket, Code::BadRequest);
    require(isRunning(player.world(), eventKind), Code::NotOpen);
    RedPacketActiveMain reply;
    reply.set_step(openDrop(player.world()));
    return reply;
}

DefaultData grabRedPacket(Player player, int eventKind)
{
    World& world = player.world();
    require(eventKind == kind::redPacket, Code::BadRequest);
    require(isRunning(world, eventKind), Code::NotOpen);
    const int drop = openDrop(world);
    require(drop >= 0, Code::NotOpen);

    // Numbers the drops without a gap or a clash: day 100 has 200 and 201, day 101 begins at 202.
    // The factor 2 must equal the number of hours in redPacketHours.
    const std::int64_t dropId = world.today() * 2 + drop;
    auto& grabbed = *player.state<EventsState>().mutable_redpackets();
    require(std::ranges::count(grabbed, dropId) == 0, Code::AlreadyClaimed);
    auto& pool = world.state<RedPacketState>();
    // The first grab of a new drop resets the pool, so what the last drop left over is not carried
    // on.
    if (pool.drop() != dropId) {
        pool.set_drop(dropId);
        pool.set_handedout(0);
    }
    const std::int64_t left = redPacketTotal - pool.handedout();
    // Stopping below the least packet means that the min below cannot hand out a scrap: with 8
    // left the player gets 8, with 7 left the drop is over.
    require(left >= redPacketLeast, Code::NoAttemptsLeft);

    const std::int64_t diamonds = std::min(left, world.dice().between(redPacketLeast, redPacketMost));
    pool.set_handedout(pool.handedout() + diamonds);
    grabbed.Add(dropId);
    player.grant(item::diamonds, diamonds);
    return success(fmt::format("{}", diamonds));
}

/// Tells those in the game to ask for the events again when a drop opens or closes.
void announceDrops(World& world)
{
    // Holds the last drop state seen: 1 for closed, 2 and 3 for the two drops. It only changes at
    // a check, so the push may come up to one check period after the hour.
    int& shown = world.transient<int>();
    const int now = openDrop(world) + 2; // so that 0 stands for "not yet looked"
    if (shown == now)
        return;
    const bool first = shown == 0;
    shown = now;
    // The first look only records the state, so a start in the middle of a drop does not count as
    // an opening.
    if (!first)
        for (const Player& player : world.online())
            player.push(ServerID::ActNewData);
}

// Gift codes.

void redeemGiftCode(Player player, const std::optional<std::string>& code)
{
    const Row gift = player.world().table("StandIn/GiftCodes").row(code.value_or(""));
    require(static_cast<bool>(gift) && !code->empty(), Code::NotFound);
    // Used codes are kept with the player, so one code serves many players but each of them once.
    auto& used = *player.state<EventsState>().mutable_giftcodes();
    require(std::ranges::count(used, *code) == 0, Code::AlreadyClaimed);
    used.Add(std::string(*code));
    player.grant(parseGoods(gift.text("reward")));
}

/// Gives a veteran something to claim in every ladder.
void startVeteran(Player player)
{
    // These go through count like real deeds, so events that are not running get nothing.
    count(player, {kind::arena}, 6);
    count(player, {kind::diamondDraw}, 12);
    count(player, {kind::friendGift}, 5);
    count(player, {kind::mineBoss}, 3);
}

} // namespace

void installEvents(Registry& registry)
{
    registry.serve(ServerID::Act_AllData, runningEvents);
    serveLadder<LoginActiveMain>(
        registry, ServerID::Act_LoginRwd_Ety, ServerID::Act_LoginRwd_Get, {kind::login, kind::comeback});
    serveLadder<ArenaActiveMain>(registry, ServerID::Act_Arena_Ety, ServerID::Act_Arena_Get, {kind::arena});
    serveLadder<HeroDiamondsCallActiveMain>(
        registry, ServerID::Act_Diamond_Ety, ServerID::Act_Diamond_Get, {kind::diamondDraw});
    serveLadder<FriendGiftActiveMain>(
        registry, ServerID::Act_FriendGift_Ety, ServerID::Act_FriendGift_Get, {kind::friendGift});
    serveLadder<ArcFightActiveMain>(
        registry, ServerID::Act_ExploreFightBoss_Ety, ServerID::Act_ExploreFightBoss_Get, {kind::mineBoss});
    registry.serve(ServerID::Act_Exchange_Ety, exchangeProgress);
    registry.serve(ServerID::Act_Exchange_Get, exchange);
    registry.serve(ServerID::Act_Collect_Ety, collectionProgress);
    registry.serve(ServerID::Act_Collect_Get, claimCollection);
    registry.serve(ServerID::Act_RedPacket_Ety, redPacketProgress);
    registry.serve(ServerID::Act_RedPacket_Get, grabRedPacket);
    registry.serve(ServerID::Act_CDKEY_Get, redeemGiftCode);

    registry.onDeed(countDeed);
    registry.onVeteran(startVeteran);
    // Only the push depends on this timer. Progress and grabs work out the open drop from the
    // clock themselves.
    registry.onStart([](World& world) { world.every(redPacketCheck, [&world] { announceDrops(world); }); });
}

} // namespace annals::standin
