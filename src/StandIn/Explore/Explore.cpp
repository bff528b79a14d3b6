/*
 * Runs the exploration maps, where teams walk over squares, uncover them and dig up relics, and
 * may rob each other or face an uprising. A map's explored squares and relics are shared by the
 * teams on it, while position, dig, supply and uprising belong to each team's own state. A
 * player's move checks and pays for the step, step uncovers the square and may start a dig, and
 * claim ends that dig through finishDig. Bots follow the same path from a timer, but without
 * paying supply or being granted relics. Changes of position are pushed to the other players on
 * the map.
 */
#include "Records/Archaeological.pb.h"
#include "StandIn/Explore/ExploreState.pb.h"
#include "StandIn/Feature.h"

#include <algorithm>
#include <cmath>

namespace annals::standin {
namespace {

// A row of squares is kept as the bits of one 32-bit number, so 31 columns are the most that mask
// can serve without touching the sign bit.
constexpr int columns = 31;
constexpr int rows = 40;
constexpr int maxSupply = 5;
constexpr int firstLevel = 1;
constexpr int lastLevel = 4;
constexpr int relicGift = 1000; ///< above this a gift id is a relic
constexpr int lootLimit = 5;    ///< a tent may be robbed while its count is 1 to this
constexpr int pacifyCost = 100;
constexpr int claimsPerUprising = 2;
constexpr double secondsBetweenBotSteps = 3;
// Indexed by level minus firstLevel, so it needs one entry for each map.
constexpr int botsPerMap[] = {4, 2, 1, 1};

struct Square {
    int x = 0;
    int y = 0;
};

bool inside(Square square)
{
    return square.x >= 0 && square.x < columns && square.y >= 0 && square.y < rows;
}

std::int32_t mask(int x)
{
    // Column 0 is bit 30 and column 30 is bit 0. An x outside that range would be an invalid
    // shift, which is why callers test inside first.
    return std::int32_t{1} << (30 - x);
}

int terrainOf(World& world, int level, Square square)
{
    const std::string& text = world.table("explore_map").row(level).text("map_poins");
    // The terrain text runs column by column: square (2, 5) is at 2 * 40 + 5 = 85. The explored
    // bitmap runs the other way, with one number for each y.
    const auto index = static_cast<std::size_t>(std::int64_t{square.x} * rows + square.y);
    // A square beyond the text, or with something other than a digit, counts as terrain 0.
    if (index >= text.size() || text[index] < '0' || text[index] > '9')
        return 0;
    return text[index] - '0';
}

std::span<const Row> relicRowsOf(World& world, int terrain)
{
    return world.table("explore_prop").rows(terrain);
}

int costOf(World& world, int level, Square square)
{
    // The first relic row of a terrain sets the price for the whole terrain. A terrain that yields
    // no relics costs nothing.
    const auto relics = relicRowsOf(world, terrainOf(world, level, square));
    return relics.empty() ? 0 : static_cast<int>(relics.front().integer("supply"));
}

double digSeconds(World& world, int giftId)
{
    // Searches all terrains, as the gift id alone does not tell which one it came from; the first
    // match counts. An unknown id gives 0, a dig that is over at once.
    for (const Table::Entry& terrain : world.table("explore_prop").entries())
        for (const Row& row : terrain.rows)
            if (row.integer("prop_id") == giftId)
                return row.real("prop_second");
    return 0;
}

bool explored(const ExploreMapState& map, Square square)
{
    return inside(square) && (map.rows(square.y) & mask(square.x)) != 0;
}

void explore(ExploreMapState& map, Square square)
{
    if (inside(square))
        map.set_rows(square.y, map.rows(square.y) | mask(square.x));
}

const ExploreRelic* relicAt(const ExploreMapState& map, Square square)
{
    const auto found = std::ranges::find_if(
        map.relics(), [square](const ExploreRelic& relic) { return relic.x() == square.x && relic.y() == square.y; });
    return found == map.relics().end() ? nullptr : &*found;
}

void removeRelic(ExploreMapState& map, Square square)
{
    auto& relics = *map.mutable_relics();
    const auto found = std::ranges::find_if(
        relics, [square](const ExploreRelic& relic) { return relic.x() == square.x && relic.y() == square.y; });
    if (found != relics.end())
        relics.erase(found);
}

/// The teams on a map, bots first.
std::vector<Player> teamsOn(World& world, int level)
{
    std::vector<Player> teams;
    for (const Player player : world.players()) {
        const auto& team = world.peek<ExploreTeamState>(player.id());
        if (team.joined() && team.level() == level)
            teams.push_back(player);
    }
    return teams;
}

bool occupied(World& world, int level, Square square, const Player& except)
{
    // The exception is the team that asks, so that its own square does not block it.
    return std::ranges::any_of(teamsOn(world, level), [&](const Player& other) {
        const auto& team = world.peek<ExploreTeamState>(other.id());
        return other != except && team.x() == square.x && team.y() == square.y;
    });
}

/// Scatters relics over the squares that nobody has entered, each of a kind that its terrain yields.
std::vector<ExploreRelic> scatterRelics(World& world, int level, ExploreMapState& map, int count)
{
    std::vector<ExploreRelic> placed;
    // The number of attempts is bounded, so a crowded or barren map yields fewer relics than asked
    // for instead of looping on. For 25 relics there are at most 500 tries.
    for (int attempt = 0; attempt < count * 20 && std::ssize(placed) < count; ++attempt) {
        const Square square{world.dice().between(0, columns - 1), world.dice().between(0, rows - 1)};
        const auto kinds = relicRowsOf(world, terrainOf(world, level, square));
        // The empty test guards the pick below, and relicAt also sees the relics placed earlier in
        // this loop, so no two share a square.
        if (kinds.empty() || explored(map, square) || relicAt(map, square))
            continue;
        ExploreRelic& relic = *map.add_relics();
        relic.set_x(square.x);
        relic.set_y(square.y);
        relic.set_giftid(static_cast<int>(world.dice().pick(kinds).integer("prop_id")));
        placed.push_back(relic);
    }
    return placed;
}

ExploreMapState& mapOf(World& world, int level)
{
    auto& map = world.state<ExploreMapState>(level);
    // A map is made at its first use and kept from then on. The rows must be sized before relics
    // are scattered, because explored reads them by index.
    if (!map.made()) {
        map.set_made(true);
        map.mutable_rows()->Resize(rows, 0);
        const int count = static_cast<int>(world.table("explore_produce").row(level).integer("relic_count", 100));
        scatterRelics(world, level, map, count);
    }
    return map;
}

/// Counts the refill up to now. While supply is full the period stays complete, so that the first point spent comes
/// back at once, as the client counts it.
void refill(World& world, ExploreTeamState& team)
{
    // With a constant of 59 the period is 60 seconds. A team with 3 points whose period began 130
    // seconds ago gets 2 and keeps the remaining 10 seconds towards the next.
    const std::int64_t period = (world.constant("Explore_BuJiAddTime", 59) + 1) * World::second;
    while (team.supply() < maxSupply && world.now() - team.supplysince() >= period) {
        team.set_supply(team.supply() + 1);
        team.set_supplysince(team.supplysince() + period);
    }
    // A team that has been full for 300 seconds has its start moved to one period ago. Without
    // this limit, the idle time would be saved up and refill several spent points at once.
    if (team.supply() >= maxSupply)
        team.set_supplysince(std::max(team.supplysince(), world.now() - period));
}

double secondsLeft(World& world, const ExploreTeamState& team)
{
    // A digends of 0 means that no dig is under way. A dig that has run out but is not yet claimed
    // keeps its end time, and the limit below makes it read 0 instead of a negative number.
    if (team.digends() == 0)
        return 0;
    return std::max<double>(0, static_cast<double>(team.digends() - world.now()) / World::second);
}

ArcMapPoinData positionOf(World& world, const ExploreTeamState& team)
{
    ArcMapPoinData position;
    position.set_x(team.x());
    position.set_y(team.y());
    const bool digging = team.digends() > 0;
    // The status stays 2 until the dig is finished by claim or finishDig, even when its time is
    // up; 1 means standing and -1, from refused, a request turned down.
    position.set_status(digging ? 2 : 1);
    position.set_giftid(digging ? team.giftid() : 0);
    position.set_second(secondsLeft(world, team));
    position.set_lootcount(team.lootcount());
    return position;
}

PushArcMapPoinData entryOf(Player player)
{
    PushArcMapPoinData entry;
    entry.set_teamid(player.id());
    *entry.mutable_position() = positionOf(player.world(), player.state<ExploreTeamState>());
    return entry;
}

/// Tells the other people on the map; the team that moved knows already.
void tellOthers(Player mover, int level, ServerID service, const google::protobuf::Message& record)
{
    // Bots are passed over because there is nobody behind them to read the push.
    for (const Player other : teamsOn(mover.world(), level))
        if (other != mover && !other.isBot())
            other.push(service, record);
}

ArcMapPoinData refused(double second = 0)
{
    ArcMapPoinData reply;
    reply.set_status(-1);
    reply.set_second(second);
    return reply;
}

void startDig(World& world, ExploreTeamState& team, int giftId)
{
    team.set_giftid(giftId);
    team.set_digends(world.now() + static_cast<std::int64_t>(std::llround(digSeconds(world, giftId) * World::second)));
}

void placeOnMap(Player player, int level)
{
    World& world = player.world();
    ExploreMapState& map = mapOf(world, level);
    Square square;
    // Looks for a free square without a relic, at least two squares from the edges. After 200
    // tries the last one is taken as it is, so placing cannot hang.
    for (int attempt = 0; attempt < 200; ++attempt) {
        square = {world.dice().between(2, columns - 3), world.dice().between(2, rows - 3)};
        if (!occupied(world, level, square, player) && !relicAt(map, square))
            break;
    }
    explore(map, square);

    auto& team = player.state<ExploreTeamState>();
    team.set_joined(true);
    team.set_level(level);
    team.set_x(square.x);
    team.set_y(square.y);
    // A dig under way is dropped without a reward. Its relic stays on the old map, on an explored
    // square, where a team can take it up through dig.
    team.set_digends(0);
    team.set_giftid(0);
    // Must come after the fields are set, since both entryOf and the list of teams read them.
    tellOthers(player, level, ServerID::ExplorePushPlayersMove, entryOf(player));
}

void join(Player player)
{
    auto& team = player.state<ExploreTeamState>();
    // Makes repeated calls harmless: supply and place are given once, and a returning team keeps
    // both.
    if (team.joined())
        return;
    team.set_supply(maxSupply);
    team.set_supplysince(player.world().now());
    placeOnMap(player, firstLevel);
}

ArcMapMainData mapRecord(Player player)
{
    World& world = player.world();
    auto& team = player.state<ExploreTeamState>();
    // Supply is brought up to date before it is reported, because no timer does so; refill runs
    // only on a request such as this or a move.
    refill(world, team);
    const ExploreMapState& map = mapOf(world, team.level());

    ArcMapMainData record;
    record.set_mapid(team.level());
    record.set_maplevel(team.level());
    record.mutable_activationmap()->Add(map.rows().begin(), map.rows().end());
    for (const ExploreRelic& relic : map.relics()) {
        ArcMapPoinData& point = *record.add_specialpoin();
        point.set_x(relic.x());
        point.set_y(relic.y());
        point.set_giftid(relic.giftid());
        // Relics on squares not yet explored are sent as well, marked with 0, and are not held
        // back from the client.
        const bool seen = explored(map, {relic.x(), relic.y()});
        point.set_status(seen ? 1 : 0);
        point.set_second(digSeconds(world, relic.giftid()));
    }
    ArcTeamData& own = *record.mutable_team();
    own.set_supply(team.supply());
    own.set_maxsupply(maxSupply);
    const std::int64_t period = (world.constant("Explore_BuJiAddTime", 59) + 1) * World::second;
    // Sends the time already passed in the current period, limited to a full one.
    own.set_supplysecond(static_cast<double>(std::min(world.now() - team.supplysince(), period)) / World::second);
    own.set_npclevel(team.npclevel());
    own.set_maxnpclevel(10);
    own.set_npcstatus(team.npcstatus());
    for (const Player other : teamsOn(world, team.level())) {
        ArcTeamMapData& entry = *record.add_teams();
        entry.set_teamid(other.id());
        *entry.mutable_position() = positionOf(world, world.state<ExploreTeamState>(other.id()));
    }
    return record;
}

void enter(Player player)
{
    join(player);
    player.push(ServerID::ExploreMapPanel, mapRecord(player));
}

/// A team steps onto a square: it is explored, and a relic that nobody had found starts being dug there.
ArcMapPoinData step(Player player, Square to)
{
    World& world = player.world();
    auto& team = player.state<ExploreTeamState>();
    ExploreMapState& map = mapOf(world, team.level());
    // Has to be read before the square is marked, or every square would look explored and no dig
    // would start.
    const bool wasExplored = explored(map, to);
    explore(map, to);
    team.set_x(to.x);
    team.set_y(to.y);

    ArcMapPoinData reply;
    reply.set_x(to.x);
    reply.set_y(to.y);
    reply.set_status(1);
    if (const ExploreRelic* relic = relicAt(map, to)) {
        reply.set_giftid(relic->giftid());
        // Walking onto an explored square that still holds a relic only reports the gift; the dig
        // there must be asked for separately.
        if (!wasExplored) {
            startDig(world, team, relic->giftid());
            reply.set_status(2);
            reply.set_second(secondsLeft(world, team));
        }
    }
    tellOthers(player, team.level(), ServerID::ExplorePushPlayersMove, entryOf(player));
    return reply;
}

ArcMapPoinData move(Player player, int direction)
{
    World& world = player.world();
    auto& team = player.state<ExploreTeamState>();
    // A team stays put while it digs. finishDig relies on this, as it removes the relic at the
    // team's present position.
    if (!team.joined() || team.digends() > 0 || direction < 1 || direction > 4)
        return refused();
    // Directions 1 to 4 are y - 1, y + 1, x - 1 and x + 1. stepBot has the same four, but their
    // order matters only here, where the request names one by number.
    static constexpr Square offsets[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    const Square to{team.x() + offsets[direction - 1].x, team.y() + offsets[direction - 1].y};
    if (!inside(to) || occupied(world, team.level(), to, player))
        return refused();

    refill(world, team);
    const ExploreMapState& map = mapOf(world, team.level());
    // An explored square is free. During an uprising npcstatus is 1 and the shift doubles the
    // price, so a square of 2 costs 4.
    const int cost = explored(map, to) ? 0 : costOf(world, team.level(), to) << team.npcstatus();
    if (cost > team.supply())
        return refused();
    team.set_supply(team.supply() - cost);
    return step(player, to);
}

// Takes up a relic that lies where the team stands, without costing supply. Digs usually start in
// step; this serves relics left behind on explored squares.
ArcMapPoinData dig(Player player)
{
    World& world = player.world();
    auto& team = player.state<ExploreTeamState>();
    if (!team.joined() || team.digends() > 0)
        return refused();
    const ExploreRelic* relic = relicAt(mapOf(world, team.level()), {team.x(), team.y()});
    if (!relic)
        return refused();
    startDig(world, team, relic->giftid());
    tellOthers(player, team.level(), ServerID::ExplorePushPlayersMove, entryOf(player));
    return positionOf(world, team);
}

/// Relics run short: new ones are placed, and everyone on the map is told.
void replenish(World& world, int level)
{
    ExploreMapState& map = mapOf(world, level);
    const auto wanted = world.table("explore_produce").row(level).integer("relic_count", 100);
    // With 100 wanted, 50 relics are still enough; at 49 another 25 are scattered. Adding a
    // quarter at a time fills the map in portions.
    if (std::int64_t{map.relics_size()} * 2 >= wanted)
        return;
    PushArcMapPoinEndData pushed;
    for (const ExploreRelic& relic : scatterRelics(world, level, map, static_cast<int>(wanted / 4))) {
        ArcMapPoinData& point = *pushed.add_poins();
        point.set_x(relic.x());
        point.set_y(relic.y());
        point.set_giftid(relic.giftid());
    }
    for (const Player other : teamsOn(world, level))
        if (!other.isBot())
            other.push(ServerID::ExplorePushSpecialResource, pushed);
}

/// Ends a team's dig: the relic leaves the map.
int finishDig(Player player)
{
    World& world = player.world();
    auto& team = player.state<ExploreTeamState>();
    // Kept aside because the field is cleared below, while lastrelic and the caller still need it.
    const int giftId = team.giftid();
    removeRelic(mapOf(world, team.level()), {team.x(), team.y()});
    team.set_digends(0);
    team.set_giftid(0);
    team.set_lastrelic(giftId);
    // Each finished dig makes the team worth one more robbery, and lastrelic is what the robber
    // may win.
    team.set_lootcount(team.lootcount() + 1);
    team.set_claims(team.claims() + 1);
    // Runs after the relic is removed, so that the count it checks is the new one.
    replenish(world, team.level());
    return giftId;
}

ArcMapPoinData claim(Player player)
{
    World& world = player.world();
    auto& team = player.state<ExploreTeamState>();
    if (team.digends() == 0 || team.giftid() <= relicGift)
        return refused();
    // Too early a claim is answered with the seconds still to wait, rounded up: 12.3 left gives
    // 13, so that a retry after that time is not early again.
    if (world.now() < team.digends())
        return refused(std::ceil(secondsLeft(world, team)));

    ArcMapPoinData reply;
    reply.set_x(team.x());
    reply.set_y(team.y());
    reply.set_status(1);
    // Finishing clears the dig and yields the gift id, so this must come before the grant and
    // before others are told, who then see the team standing.
    reply.set_giftid(finishDig(player));
    player.grant(reply.giftid());
    tellOthers(player, team.level(), ServerID::ExplorePushPlayersMove, entryOf(player));

    // The second, fourth, sixth claim and so on starts an uprising, unless one is still going on.
    // One that is going on at the fourth claim and settled after the fifth is followed by the next
    // at the sixth.
    if (team.claims() % claimsPerUprising == 0 && team.npcstatus() == 0) {
        team.set_npcstatus(1);
        // The first uprising lifts the level from 0 to 1; later ones keep the level that the last
        // fight or payment left.
        team.set_npclevel(std::max(team.npclevel(), 1));
        DefaultData level;
        level.set_code(team.npclevel());
        player.pushAfterReply(ServerID::ExplorePushNPCLvl, level);
    }
    return reply;
}

void rob(Player player, std::int64_t fightTeamId)
{
    World& world = player.world();
    const Player rival = world.player(fightTeamId);
    const auto& own = player.state<ExploreTeamState>();
    auto& other = rival.state<ExploreTeamState>();
    require(rival != player && own.joined() && other.joined() && other.level() == own.level(), Code::BadRequest);
    // A count above the limit protects a team as much as a count of 0 does.
    require(other.lootcount() >= 1 && other.lootcount() <= lootLimit, Code::ConditionNotMet);
    const int relic = other.lastrelic();
    // A rival that has dug nothing, such as a bot just seated with a loot count, has no relic to
    // give, so the fight is fought for an empty list.
    const Battle battle = fight(player, armyOf(rival), relic > relicGift ? GoodsList{{relic, 1}} : GoodsList{});
    // The rival loses a chance to be robbed, not the relic: lastrelic stays and may be won again
    // while the count lasts.
    if (battle.won)
        other.set_lootcount(other.lootcount() - 1);
}

/// The reply goes first and the battle after it: the battle closes the map, whose panel waits for the reply.
DefaultData challenge(Player player)
{
    World& world = player.world();
    auto& team = player.state<ExploreTeamState>();
    require(team.npclevel() > 0 && team.npcstatus() > 0, Code::ConditionNotMet);
    // The rebels have 60% of the player's power at level 1, an equal share at level 5 and more
    // beyond. Multiplying before dividing keeps the whole-number result exact to the unit: 2000 at
    // level 3 gives 1600.
    const std::int64_t power = player.power() * (5 + team.npclevel()) / 10;
    const Army rebels = npcArmy(world, "起义乡勇", {20001, 20002, 20003}, 3 + team.npclevel(), power);
    const Battle battle = decideBattle(world, armyOf(player), rebels);
    // The handler captures copies, since it runs after this function has returned.
    world.after(0, [player, battle] { showBattle(player, battle); });
    // A defeat leaves the uprising and its level as they are, so the player can fight again or
    // pay.
    if (!battle.won) {
        DefaultData lost;
        lost.set_code(static_cast<int>(Code::ConditionNotMet));
        return lost;
    }
    team.set_npclevel(team.npclevel() + 1);
    team.set_npcstatus(0);
    return success();
}

void pacify(Player player)
{
    auto& team = player.state<ExploreTeamState>();
    require(team.npclevel() > 0 && team.npcstatus() > 0, Code::ConditionNotMet);
    player.pay(item::diamonds, pacifyCost);
    // Paying ends the uprising as a victory does, but sets the level back to 1, which makes the
    // next rebels weak again.
    team.set_npclevel(1);
    team.set_npcstatus(0);
}

void chooseMap(Player player, int level)
{
    require(level >= firstLevel && level <= lastLevel, Code::BadRequest);
    auto& team = player.state<ExploreTeamState>();
    // A newcomer is first put on map 1, so the comparison below has a level to look at; asking for
    // map 1 then ends there.
    join(player);
    if (team.level() == level)
        return;
    DefaultData gone;
    gone.set_bignum(player.id());
    // Must go out before placeOnMap changes the level, as it is addressed to the people on the old
    // map.
    tellOthers(player, team.level(), ServerID::ExplorePushRemovePlayer, gone);
    placeOnMap(player, level);
}

void stepBot(Player bot)
{
    World& world = bot.world();
    auto& team = bot.state<ExploreTeamState>();
    // A digging bot does nothing else until its time is up, and then spends the turn on finishing.
    // It calls finishDig directly, so it gets no goods and sets off no uprising.
    if (team.digends() > 0) {
        if (world.now() >= team.digends()) {
            finishDig(bot);
            tellOthers(bot, team.level(), ServerID::ExplorePushPlayersMove, entryOf(bot));
        }
        return;
    }
    static constexpr Square offsets[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    const Square offset = world.dice().pick(offsets);
    const Square to{team.x() + offset.x, team.y() + offset.y};
    // A blocked direction is not replaced by another; the bot waits for its next turn. Calling
    // step directly skips the supply that move would charge.
    if (inside(to) && !occupied(world, team.level(), to, bot))
        step(bot, to);
}

void walkBots(World& world)
{
    for (const Player bot : world.bots())
        if (world.peek<ExploreTeamState>(bot.id()).joined() && world.dice().chance(0.5))
            stepBot(bot);
}

void seatBots(World& world)
{
    const std::vector<Player> bots = world.bots();
    // Bots are taken from the end of the list, each once. The four maps want 4 + 2 + 1 + 1 = 8;
    // with fewer bots the later maps go short.
    std::size_t next = bots.size();
    for (int level = firstLevel; level <= lastLevel; ++level)
        for (int n = 0; n < botsPerMap[level - firstLevel] && next > 0; ++n) {
            const Player bot = bots[--next];
            auto& team = bot.state<ExploreTeamState>();
            team.set_supply(maxSupply);
            // Gives the bots something to be robbed of from the start, before their first dig is
            // done.
            team.set_lootcount(world.dice().between(0, 3));
            placeOnMap(bot, level);
        }
}

} // namespace

void installExplore(Registry& registry)
{
    registry.serve(ServerID::ExploreEty, enter);
    registry.serve(ServerID::ExplorePlayersMove, move);
    registry.serve(ServerID::ExploreDigProps, dig);
    registry.serve(ServerID::ExploreGetRwd, claim);
    registry.serve(ServerID::ExploreRobResource, rob);
    registry.serve(ServerID::ExploreChallenge, challenge);
    registry.serve(ServerID::ExploreResetStandup, pacify);
    registry.serve(ServerID::ExploreSltMap, chooseMap);
    // Bots are seated for a new world only, while the timer that moves them is set up at each
    // start.
    registry.onNewWorld(seatBots);
    registry.onStart([](World& world) { world.every(secondsBetweenBotSteps, [&world] { walkBots(world); }); });
}

} // namespace annals::standin
