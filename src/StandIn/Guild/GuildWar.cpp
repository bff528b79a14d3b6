// The guild war. Under the preset "war" a war against a bot guild runs through its phases on a short schedule:
// the lobby ten seconds after login; the draw, which first waits for an opponent and then finds one; the deployment
// and the battlefield of the preliminaries' first round, after which the deployment shows each field's result; the
// notices of the two rounds that follow, which are fought without the player; the end of the preliminaries; the
// final's first round, the break before its second and its end; and then the player goes free. Elsewhere only the
// lobby and the sign-up are served.

#include "Records/Default.pb.h"
#include "Records/LeagueFight.pb.h"
#include "StandIn/Core/Battle.h"
#include "StandIn/Feature.h"
#include "StandIn/Guild/Guild.h"
#include "StandIn/Guild/GuildState.pb.h"

#include <map>
#include <span>

namespace annals::standin {
namespace {

enum class Phase {
    None,
    Lobby,
    Waiting, // signed up, without an opponent yet
    Preliminaries,
    Deployment,
    Battlefield,
    Results, // the deployment again, with each field decided
    FirstRoundOver,
    SecondRoundOver,
    PreliminariesOver,
    Final,
    FinalBreak, // between the final's two rounds
    Over,
};

/// A phase that follows the one before after so many seconds.
struct Step {
    Phase phase;
    double seconds;
};

constexpr int daysToTheWar = 2;
constexpr std::int64_t eightInTheEvening = 20LL * 3600 * 1000;
constexpr Step beforeTheMatch[] = {{Phase::Lobby, 10}, {Phase::Waiting, 15}, {Phase::Preliminaries, 5}};
constexpr Step afterTheBattlefield[] = {{Phase::Results, 90}, {Phase::FirstRoundOver, 5}, {Phase::SecondRoundOver, 5},
    {Phase::PreliminariesOver, 5}, {Phase::Final, 5}, {Phase::FinalBreak, 10}, {Phase::Over, 10}};
constexpr std::int64_t deploymentSeconds = 15;
constexpr double secondsBetweenMarches = 5;
constexpr int fieldCount = 3;
constexpr int slotCount = 10;
constexpr int columns = 7;
constexpr int rows = 19;
constexpr int chestRows[] = {17, 13, 9, 5, 1};
constexpr int chestColumn = 3;
constexpr std::string_view chestPrize = "1002:50000";
constexpr int enemies = 4;

/// One war of one player's guild; it need not outlive the server.
struct War {
    Phase phase = Phase::None;
    std::int64_t rival = 0;                              // a bot guild
    std::map<int, std::int64_t> slots;                   // slot key to team id
    std::map<std::int64_t, std::pair<int, int>> squares; // team id to (x, y), in each guild's own columns
    std::vector<int> chestsOpened;
    bool won = false;
    std::vector<bool> fieldsWon; // once the round is decided
};

using Wars = std::map<std::int64_t, War>; // by the player's team id

War& warOf(Player player)
{
    return player.world().transient<Wars>()[player.id()];
}

Guild rivalOf(Player player, const War& war)
{
    return *Guild::find(player.world(), war.rival);
}

LeagueFightDefaultMainData lobbyOf(Guild guild, bool over)
{
    World& world = guild.world();
    LeagueFightDefaultMainData lobby;
    // The strongest bots' guild won the last war.
    const Guild champion = Guild::all(world).front();
    lobby.set_leaguename(champion.name());
    lobby.set_leaguelogo(champion.badge());
    lobby.set_nexttime(world.startOfDay(world.today() + daysToTheWar) + eightInTheEvening);
    lobby.set_stage(over ? 3 : 0);
    lobby.set_status(guild.state<GuildWarState>().signedup() ? 1 : 0);
    return lobby;
}

/// 0 and the round to come, or 3 and the round fought last: after the third, the final is still to come.
std::pair<int, int> scheduleOf(Phase phase)
{
    switch (phase) {
    case Phase::FirstRoundOver: return {3, 1};
    case Phase::SecondRoundOver: return {3, 2};
    case Phase::PreliminariesOver: return {3, 3};
    default: return {0, 1};
    }
}

LeagueFightPreelectionMainData preliminariesOf(Player player, const War& war)
{
    const auto [waitStatus, round] = scheduleOf(war.phase);
    LeagueFightPreelectionMainData pre;
    const Guild own = guildOf(player);
    const std::vector<Guild> guilds{own, rivalOf(player, war)};
    for (int rank = 1; const Guild guild : guilds) {
        LeagueFightRankData& row = *pre.add_ranklist();
        row.set_name(guild.name());
        row.set_power(guild.power());
        row.set_rank(rank++);
        row.set_amount(0);
    }
    // A guild that did not sign up watches the standings without an opponent.
    const bool signedUp = own.state<GuildWarState>().signedup();
    pre.set_status(signedUp ? 1 : 0);
    pre.set_leaguename(signedUp && war.phase != Phase::Waiting ? rivalOf(player, war).name() : "");
    pre.set_waitsatus(waitStatus);
    pre.set_round(round);
    return pre;
}

LeagueFightBattleMainData deploymentOf(Player player, const War& war)
{
    LeagueFightBattleMainData board;
    board.set_otherleaguename(rivalOf(player, war).name());
    board.set_leaguename(guildOf(player).name());
    // Once the round is decided, nobody is placed and nothing is counted down.
    board.set_second(war.fieldsWon.empty() ? deploymentSeconds : 0);
    for (int field = 0; field < fieldCount; ++field) {
        LeagueFightBattleFieldData& entry = *board.add_battlelist();
        entry.set_status(war.fieldsWon.empty() ? 0 : 1);
        if (!war.fieldsWon.empty())
            entry.set_iswin(war.fieldsWon.at(field));
        for (const auto& [key, teamId] : war.slots)
            if (key / slotCount == field) {
                LeagueFightBattleTeamData& team = *entry.add_teamlist();
                team.set_teamid(teamId);
                team.set_pkindex(key % slotCount);
                team.set_name(player.world().player(teamId).name());
            }
    }
    return board;
}

LeagueFightBattlePKTeamData teamOn(Player team, std::pair<int, int> square, bool ally)
{
    LeagueFightBattlePKTeamData entry;
    entry.mutable_position()->set_teamid(team.id());
    entry.mutable_position()->set_x(square.first);
    entry.mutable_position()->set_y(square.second);
    entry.set_heroid(team.logo());
    entry.set_name(team.name());
    entry.set_myleauge(ally);
    return entry;
}

LeagueFightBattlePKMainData battlefieldOf(Player player, const War& war)
{
    LeagueFightBattlePKMainData ground;
    for (const int chest : war.chestsOpened)
        ground.add_boxlist(chest);
    const std::optional<Guild> own = Guild::of(player);
    for (const auto& [teamId, square] : war.squares) {
        const Player team = player.world().player(teamId);
        *ground.add_teamlist() = teamOn(team, square, Guild::of(team) == own);
    }
    return ground;
}

/// The final's status and round: 1 while the first round is to be fought, 3 in the break before the second, 0 once it
/// is over.
std::pair<int, int> finalScheduleOf(Phase phase)
{
    switch (phase) {
    case Phase::Final: return {1, 1};
    case Phase::FinalBreak: return {3, 2};
    default: return {0, 3};
    }
}

LeagueFightFinalMainData finalOf(Player player, const War& war)
{
    const bool decided = war.phase != Phase::Final;
    const auto [status, round] = finalScheduleOf(war.phase);
    LeagueFightFinalMainData final;
    final.set_status(status);
    final.set_curround(round);
    const Guild own = guildOf(player);
    const Guild rival = rivalOf(player, war);
    LeagueFightPairData& pair = *final.add_leaguelist();
    pair.set_homename(own.name());
    pair.set_homelogo(own.badge());
    pair.set_awayname(rival.name());
    pair.set_awaylogo(rival.badge());
    pair.set_winname(decided ? (war.won ? own.name() : rival.name()) : "");
    return final;
}

void pushPhase(Player player)
{
    War& war = warOf(player);
    switch (war.phase) {
    case Phase::None:
    case Phase::Lobby:
        if (const std::optional<Guild> guild = Guild::of(player))
            player.push(ServerID::LeaguePVP, lobbyOf(*guild, false));
        return;
    case Phase::Over:
        if (const std::optional<Guild> guild = Guild::of(player))
            player.push(ServerID::LeaguePVP, lobbyOf(*guild, true));
        return;
    case Phase::Waiting:
    case Phase::Preliminaries:
    case Phase::FirstRoundOver:
    case Phase::SecondRoundOver:
    case Phase::PreliminariesOver: return player.push(ServerID::LeaguePVPPre, preliminariesOf(player, war));
    case Phase::Deployment:
    case Phase::Results: return player.push(ServerID::LeaguePVPReadyFight, deploymentOf(player, war));
    case Phase::Battlefield: return player.push(ServerID::LeaguePVPFighting, battlefieldOf(player, war));
    case Phase::Final:
    case Phase::FinalBreak: return player.push(ServerID::LeaguePVPFinal, finalOf(player, war));
    }
}

/// The player's own field is decided by the battlefield: won once an enemy has been beaten there. Each other field is
/// fought by its first team against one of the rival's, and lost when none of the guild stands on it.
void decideFields(Player player, War& war)
{
    World& world = player.world();
    const std::vector<Player> foes = rivalOf(player, war).members();
    const auto own = std::ranges::find(war.slots, player.id(), &std::pair<const int, std::int64_t>::second);
    const int ownField = own == war.slots.end() ? 0 : own->first / slotCount;
    war.fieldsWon.assign(fieldCount, false);
    for (int field = 0; field < fieldCount; ++field) {
        if (field == ownField) {
            war.fieldsWon[field] = war.won;
            continue;
        }
        const auto first =
            std::ranges::find_if(war.slots, [&](const auto& slot) { return slot.first / slotCount == field; });
        if (first != war.slots.end() && !foes.empty())
            war.fieldsWon[field] =
                decideBattle(world, armyOf(world.player(first->second)), armyOf(foes[field % foes.size()])).won;
    }
}

void enterPhase(Player player, War& war, Phase phase)
{
    war.phase = phase;
    switch (phase) {
    // The draw, and then the match: the client asks for the screen of the war, which is now the preliminaries'.
    case Phase::Waiting:
    case Phase::Preliminaries: return player.push(ServerID::LeaguePVPMatched);
    case Phase::Results: decideFields(player, war); break;
    case Phase::Over:
        player.push(ServerID::LeaguePVPFinal, finalOf(player, war));
        // The war is over: the guild may sign up for the next one.
        if (const std::optional<Guild> guild = Guild::of(player))
            guild->state<GuildWarState>().set_signedup(false);
        return;
    default: break;
    }
    pushPhase(player);
}

/// The war moves on step by step, for a player who is still in a guild and online.
void proceed(World& world, std::int64_t teamId, Phase from, std::span<const Step> steps)
{
    if (steps.empty())
        return;
    world.after(steps.front().seconds, [&world, teamId, from, steps] {
        const Player player = world.player(teamId);
        War& war = warOf(player);
        if (war.phase != from || !Guild::of(player) || !player.isOnline())
            return;
        enterPhase(player, war, steps.front().phase);
        proceed(world, teamId, steps.front().phase, steps.subspan(1));
    });
}

/// The guild's members on the fields, a bot guild's on the far side of the battlefield.
void drawUp(Player player, War& war)
{
    const Guild own = guildOf(player);
    int placed = 0;
    for (const Player member : own.members())
        if (member != player && placed < fieldCount * slotCount) {
            war.slots[placed % fieldCount * slotCount + placed / fieldCount] = member.id();
            ++placed;
        }
    const std::vector<Guild> guilds = Guild::all(player.world());
    war.rival = guilds.at(1).id();
}

void takeTheField(Player player, War& war)
{
    war.squares.clear();
    war.squares[player.id()] = {chestColumn, 0};
    const std::vector<Player> allies = guildOf(player).members();
    for (int i = 0; i < std::min<int>(3, std::ssize(allies)); ++i)
        if (allies[i] != player)
            war.squares[allies[i].id()] = {i * 2, 1};
    const std::vector<Player> foes = rivalOf(player, war).members();
    for (int i = 0; i < std::min<int>(enemies, std::ssize(foes)); ++i)
        war.squares[foes[i].id()] = {i * 2, 2 + i * 3};
}

/// Where a team stands, in the frame of the player's guild.
std::pair<int, int> seenBy(Player player, std::int64_t teamId, std::pair<int, int> square)
{
    if (Guild::of(player.world().player(teamId)) == Guild::of(player))
        return square;
    return {columns - 1 - square.first, square.second};
}

/// Every few seconds one of the rival's teams, in turn, steps towards the player's end of the battlefield, or back
/// when that square is taken, and the player sees it move.
void march(World& world, std::int64_t teamId, std::size_t turn)
{
    world.after(secondsBetweenMarches, [&world, teamId, turn] {
        const Player player = world.player(teamId);
        War& war = warOf(player);
        if (war.phase != Phase::Battlefield || !player.isOnline())
            return;
        march(world, teamId, turn + 1);
        std::vector<std::int64_t> foes;
        for (const auto& [id, square] : war.squares)
            if (Guild::of(world.player(id)) != Guild::of(player))
                foes.push_back(id);
        if (foes.empty())
            return;
        const std::int64_t foe = foes[turn % foes.size()];
        const auto [x, y] = war.squares.at(foe);
        const auto taken = [&](int row) {
            return row < 0 || row >= rows || std::ranges::any_of(war.squares, [&](const auto& team) {
                return seenBy(player, team.first, team.second) == seenBy(player, foe, {x, row});
            });
        };
        const int row = !taken(y - 1) ? y - 1 : !taken(y + 1) ? y + 1 : y;
        if (row == y)
            return;
        war.squares[foe] = {x, row};
        LeagueFightBattleTeamPositionData position;
        position.set_teamid(foe);
        position.set_x(x);
        position.set_y(row);
        player.push(ServerID::LeaguePVPFightingPositionChange, position);
    });
}

void enterWar(Player player)
{
    guildOf(player);
    pushPhase(player);
}

void signUp(Player leader)
{
    const Guild guild = guildLedBy(leader);
    require(!guild.state<GuildWarState>().signedup(), Code::AlreadyClaimed);
    guild.state<GuildWarState>().set_signedup(true);
}

/// Moving into the next battle; the answer is the push of the screen that follows.
void joinBattle(Player player)
{
    War& war = warOf(player);
    require(Guild::of(player).has_value(), GuildCode::NotInGuild);
    // Without an opponent there is no battle to join.
    require(war.phase != Phase::Waiting, Code::ConditionNotMet);
    if (war.phase == Phase::Preliminaries) {
        require(guildOf(player).state<GuildWarState>().signedup(), Code::ConditionNotMet);
        war.phase = Phase::Deployment;
    } else if (war.phase == Phase::Deployment) {
        war.phase = Phase::Battlefield;
        takeTheField(player, war);
        march(player.world(), player.id(), 0);
        proceed(player.world(), player.id(), Phase::Battlefield, afterTheBattlefield);
    }
    pushPhase(player);
}

DefaultData moveTeam(Player player, std::int64_t teamId, int field, int slot)
{
    War& war = warOf(player);
    const Guild guild = guildOf(player);
    require(war.phase == Phase::Deployment, Code::NotOpen);
    require(field >= 0 && field < fieldCount && slot >= 0 && slot < slotCount, Code::BadRequest);
    const std::int64_t moving = teamId == 0 ? player.id() : teamId;
    require(moving == player.id() || guild.leader() == player, Code::NoRight);
    const std::optional<Player> team = player.world().findPlayer(moving);
    require(team && Guild::of(*team) == guild, Code::NotFound);

    LeagueFightBattleTeamDataPush changed;
    const auto report = [&](int key, std::int64_t occupant) {
        LeagueFightBattleTeamDataEntry& entry = *changed.add_teamdatas();
        entry.set_teamid(occupant);
        entry.set_name(occupant == 0 ? "" : player.world().player(occupant).name());
        entry.set_index(key / slotCount);
        entry.set_pkindex(key % slotCount);
    };
    const int target = field * slotCount + slot;
    const auto from = std::ranges::find(war.slots, moving, &std::pair<const int, std::int64_t>::second);
    const std::optional<std::int64_t> displaced =
        war.slots.contains(target) ? std::optional(war.slots.at(target)) : std::nullopt;
    // A team that stands nowhere yet has no slot to give the one it would push out.
    require(!displaced || from != war.slots.end(), Code::ConditionNotMet);
    if (from != war.slots.end()) {
        const int origin = from->first;
        war.slots.erase(from);
        // Two teams change places.
        if (displaced)
            war.slots[origin] = *displaced;
        report(origin, displaced.value_or(0));
    }
    war.slots[target] = moving;
    report(target, moving);
    // The slot push only, never the deployment again: the client would place itself once more.
    player.push(ServerID::LeaguePVPRFChoose, changed);
    return success();
}

void quitDeployment(Player player)
{
    War& war = warOf(player);
    // A decided board stays as it was fought.
    if (war.phase != Phase::Deployment)
        return;
    std::erase_if(war.slots, [&](const auto& slot) { return slot.second == player.id(); });
}

bool besides(std::pair<int, int> a, std::pair<int, int> b)
{
    return std::abs(a.first - b.first) + std::abs(a.second - b.second) == 1;
}

LeagueFightBattleTeamPositionData step(Player player, int direction)
{
    War& war = warOf(player);
    require(war.phase == Phase::Battlefield, Code::NotOpen);
    require(direction >= 0 && direction <= 3, Code::BadRequest);
    auto [x, y] = war.squares.at(player.id());
    constexpr std::pair<int, int> moves[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    const std::pair<int, int> to{x + moves[direction].first, y + moves[direction].second};
    // An enemy's square is not entered but challenged: the team stays where it is.
    const bool barred = std::ranges::any_of(war.squares, [&](const auto& team) {
        return Guild::of(player.world().player(team.first)) != Guild::of(player)
            && seenBy(player, team.first, team.second) == to;
    });
    if (to.first >= 0 && to.first < columns && to.second >= 0 && to.second < rows && !barred)
        war.squares[player.id()] = to;
    LeagueFightBattleTeamPositionData position;
    position.set_teamid(player.id());
    position.set_x(war.squares[player.id()].first);
    position.set_y(war.squares[player.id()].second);
    return position;
}

void openChest(Player player, int chest)
{
    War& war = warOf(player);
    require(war.phase == Phase::Battlefield, Code::NotOpen);
    require(chest >= 1 && chest <= std::ssize(chestRows), Code::BadRequest);
    require(std::ranges::count(war.chestsOpened, chest) == 0, Code::AlreadyClaimed);
    require(besides(war.squares.at(player.id()), {chestColumn, chestRows[chest - 1]}), Code::ConditionNotMet);
    war.chestsOpened.push_back(chest);
    player.grant(parseGoods(chestPrize));
    DefaultData gone = success();
    gone.set_code(chest);
    guildOf(player).push(ServerID::LeaguePVPFightingChestChange, gone);
}

void challenge(Player player, std::int64_t enemyId)
{
    War& war = warOf(player);
    require(war.phase == Phase::Battlefield, Code::NotOpen);
    require(war.squares.contains(enemyId), Code::NotFound);
    const Player enemy = player.world().player(enemyId);
    require(Guild::of(enemy) != Guild::of(player), Code::BadRequest);
    // The enemy's column is in the frame of its own guild.
    const auto [ex, ey] = war.squares.at(enemyId);
    require(besides(war.squares.at(player.id()), {columns - 1 - ex, ey}), Code::ConditionNotMet);
    // A victory lists no rewards: leaving its panel must not ask to join again.
    const Battle battle = fight(player, armyOf(enemy));
    if (battle.won) {
        war.squares.erase(enemyId);
        war.won = true;
    }
}

void startOnLogin(Player player)
{
    if (player.world().preset() != Preset::War || !Guild::of(player))
        return;
    War& war = warOf(player);
    if (war.phase != Phase::None)
        return;
    drawUp(player, war);
    proceed(player.world(), player.id(), Phase::None, beforeTheMatch);
}

} // namespace

void installGuildWar(Registry& registry)
{
    registry.serve(ServerID::LeaguePVP_Ety, enterWar);
    registry.serve(ServerID::LeaguePVPApply, signUp);
    registry.serve(ServerID::LeaguePVPJoin, joinBattle);
    registry.serve(ServerID::LeaguePVPRFMove, moveTeam);
    registry.serve(ServerID::LeaguePVPRFQuit, quitDeployment);
    registry.serve(ServerID::LeaguePVPFightMove, step);
    registry.serve(ServerID::LeaguePVPOpenChest, openChest);
    registry.serve(ServerID::LeaguePVPFightEnemy, challenge);
    // A veteran's guild is founded with the role, after the login has begun.
    registry.onVeteran(startOnLogin);
    registry.onLogin(startOnLogin);
}

} // namespace annals::standin
