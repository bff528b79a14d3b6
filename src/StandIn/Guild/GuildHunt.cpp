// The guild's boss hunt: three bosses that the members wear down together, the damage ranking, the chests and the
// loot that goes to whoever queued first.

#include "Records/LeagueHunt.pb.h"
#include "StandIn/Core/Battle.h"
#include "StandIn/Feature.h"
#include "StandIn/Guild/Guild.h"
#include "StandIn/Guild/GuildState.pb.h"

namespace annals::standin {
namespace {

using Boss = GuildHuntState::Boss;

// Runs the guild's shared boss hunt from the first look at it to the handing out of loot. A member
// joins a boss, fights it from there, and the damage goes through one function that lowers the
// boss's life, credits the hunter, tells the guild and, when the last boss falls, gives out the
// loot. The hunt's state is stored per guild and is created on first use, while the daily attempts
// are stored per player. A timer lets bot members join and strike by the same path, without
// attempts or simulated battles.
enum class HuntCode { AttemptsBought = 80084 };

constexpr std::int64_t bossLife = 10'000'000;
// The ids, names and figures are matched by position, so a new boss needs an entry in all three
// arrays. The chests follow the same order.
constexpr std::int64_t bossIds[] = {1, 2, 3};
constexpr std::string_view bossNames[] = {"赤焰兽", "玄冰兽", "雷霆兽"};
constexpr std::int64_t bossFigures[][3] = {{20011, 20005, 20006}, {20012, 20005, 20002}, {20011, 20012, 20006}};
constexpr int attemptsADay = 5;
constexpr int extraAttemptsADay = 5;
constexpr Goods extraAttemptPrice{item::diamonds, 100};
// Turns battle damage into boss life: 45'000 dealt in a battle takes 450'000 from the boss.
constexpr int damageScale = 10;
// Shared by the whole guild, per chest: with up to 30 members, those who come after the tenth
// opener get nothing from it.
constexpr int chestOpenings = 10;
constexpr std::string_view chestPrizes[] = {"1002:20000", "1003:10", "1021:2"};
// The item ids must differ, because queueFor picks a prize by its id alone.
constexpr std::string_view loot[] = {"1041:1", "1042:2", "1043:1", "1044:3"};
constexpr double secondsBetweenBots = 20;
constexpr int finishedStatus = 2;
constexpr int runningStatus = 1;

// Clearing removes the bosses, damage, queues, chest openings and loot log of the previous round.
// Whether the reset was used is carried over, or a hunt that was reset could be reset again.
void startHunt(GuildHuntState& hunt, World& world)
{
    const bool resetUsed = hunt.resetused();
    hunt.Clear();
    hunt.set_started(true);
    hunt.set_resetused(resetUsed);
    for (const std::int64_t id : bossIds) {
        Boss& boss = *hunt.add_bosses();
        boss.set_npcid(id);
        boss.set_life(bossLife);
    }
    for (const std::string_view prize : loot) {
        const Goods goods = parseGoods(prize).at(0);
        GuildHuntState::Gift& gift = *hunt.add_gifts();
        gift.set_itemid(goods.id);
        gift.set_count(static_cast<int>(goods.count));
    }
    for (int i = 0; i < std::ssize(bossIds); ++i)
        hunt.add_chests()->set_time(world.now());
}

// The way for requests to reach the hunt: it makes sure that bosses, gifts and chests exist before
// anyone reads them. Even a plain status request therefore starts a guild's first hunt.
GuildHuntState& huntOf(Guild guild)
{
    auto& hunt = guild.state<GuildHuntState>();
    if (!hunt.started())
        startHunt(hunt, guild.world());
    return hunt;
}

// Holds for an empty list of bosses too, so it makes sense only for a hunt that has been started.
bool isOver(const GuildHuntState& hunt)
{
    return std::ranges::all_of(hunt.bosses(), [](const Boss& boss) { return boss.life() <= 0; });
}

// The pointer leads into the stored hunt, so changes through it last; it must not be kept across
// startHunt, which clears the bosses.
Boss* bossOf(GuildHuntState& hunt, std::int64_t npcId)
{
    for (Boss& boss : *hunt.mutable_bosses())
        if (boss.npcid() == npcId)
            return &boss;
    return nullptr;
}

// A player waits at one boss at most, because both places that add him call leaveBoss first. The
// first match is therefore the whole answer.
Boss* waitingAt(GuildHuntState& hunt, Player player)
{
    for (Boss& boss : *hunt.mutable_bosses())
        if (std::ranges::count(boss.waiting(), player.id()) > 0)
            return &boss;
    return nullptr;
}

LeagueHuntNPCTeamData teamAt(const Boss& boss, Player player)
{
    LeagueHuntNPCTeamData team;
    team.set_npcid(boss.npcid());
    team.set_teamname(player.name());
    team.set_heroid(player.logo());
    return team;
}

/// To every member but the one who moved.
void tellOthers(Guild guild, Player mover, ServerID service, const google::protobuf::Message& record)
{
    for (const Player member : guild.members())
        if (member != mover)
            member.push(service, record);
}

// Does nothing for a player who waits nowhere, so callers need not check first. The others are
// told, but the player himself is not.
void leaveBoss(Guild guild, GuildHuntState& hunt, Player player)
{
    Boss* boss = waitingAt(hunt, player);
    if (!boss)
        return;
    auto& waiting = *boss->mutable_waiting();
    waiting.erase(std::ranges::find(waiting, player.id()));
    tellOthers(guild, player, ServerID::LeaguePVERmv, teamAt(*boss, player));
}

// Renews the attempts at the first use on a new day. They belong to the player, so neither a reset
// of the hunt nor another guild gives them back.
GuildHunterState& hunterOf(Player player)
{
    auto& hunter = player.state<GuildHunterState>();
    if (hunter.day() != player.world().today()) {
        hunter.set_day(player.world().today());
        hunter.set_used(0);
        hunter.set_bought(0);
    }
    return hunter;
}

// Adds a row with no damage at a player's first hit, so the rows stand in the order of first hits.
// The rankings use that order to settle ties.
GuildHuntState::Damage& damageOf(GuildHuntState& hunt, Player player)
{
    for (GuildHuntState::Damage& damage : *hunt.mutable_damage())
        if (damage.teamid() == player.id())
            return damage;
    GuildHuntState::Damage& damage = *hunt.add_damage();
    damage.set_teamid(player.id());
    return damage;
}

/// The loot goes to the head of each queue once the last boss has fallen.
void handOutLoot(Guild guild, GuildHuntState& hunt)
{
    // Prizes that nobody queued for stay where they are. Those given out have their queue emptied,
    // so going through the gifts again would not grant them twice.
    for (GuildHuntState::Gift& gift : *hunt.mutable_gifts()) {
        if (gift.queue().empty())
            continue;
        const Player winner = guild.world().player(gift.queue(0));
        winner.grant(static_cast<int>(gift.itemid()), gift.count());
        GuildHuntState::Given& given = *hunt.add_given();
        // The name is stored as it is now, so the log does not depend on the winner staying in the
        // guild.
        given.set_name(winner.name());
        given.set_itemid(gift.itemid());
        given.set_time(guild.world().now());
        gift.clear_queue();
    }
}

// Callers pass a boss that is still alive; striking a fallen one would put a new name in place of
// its killer.
void strike(Guild guild, GuildHuntState& hunt, Boss& boss, Player hunter, std::int64_t damage)
{
    // Damage beyond the remaining life is not credited: a hit of 500'000 on a boss with 300'000
    // left counts as 300'000. What the ranking adds up to is thus the life the bosses have lost.
    const std::int64_t dealt = std::min(damage, boss.life());
    boss.set_life(boss.life() - dealt);
    GuildHuntState::Damage& total = damageOf(hunt, hunter);
    total.set_hurt(total.hurt() + dealt);
    if (boss.life() <= 0)
        boss.set_killer(hunter.name());

    PushLeagueHuntBossBloodData life;
    life.set_index(boss.npcid());
    life.set_blood(boss.life());
    life.set_killname(boss.killer());
    guild.push(ServerID::LeaguePVEBossLife, life);
    // Checked after the life has been lowered, so the hit that fells the last boss also hands out
    // the loot.
    if (isOver(hunt))
        handOutLoot(guild, hunt);
}

// The text says whether the reset has been used, the code whether all bosses have fallen; together
// they are what resetHunt checks.
DefaultData huntStatus(Player player)
{
    const GuildHuntState& hunt = huntOf(guildOf(player));
    DefaultData reply = success(hunt.resetused() ? "1" : "0");
    reply.set_code(isOver(hunt) ? 1 : 0);
    return reply;
}

void resetHunt(Player leader)
{
    const Guild guild = guildLedBy(leader);
    GuildHuntState& hunt = huntOf(guild);
    require(isOver(hunt), Code::ConditionNotMet);
    require(!hunt.resetused(), Code::NoAttemptsLeft);
    // Must be set before startHunt, which reads the flag in order to keep it.
    hunt.set_resetused(true);
    startHunt(hunt, guild.world());
}

LeagueHuntMainData map(Player player)
{
    GuildHuntState& hunt = huntOf(guildOf(player));
    LeagueHuntMainData reply;
    reply.set_status(isOver(hunt) ? finishedStatus : runningStatus);

    // Sorted as a copy, so the stored rows keep their order of first hits; the stable sort then
    // puts the earlier hunter ahead when the damage is equal.
    std::vector<GuildHuntState::Damage> ranking(hunt.damage().begin(), hunt.damage().end());
    std::ranges::stable_sort(ranking, std::greater{}, &GuildHuntState::Damage::hurt);
    const auto mine = std::ranges::find(ranking, player.id(), &GuildHuntState::Damage::teamid);
    const GuildHunterState& hunter = hunterOf(player);
    LeagueHuntPlayerData& me = *reply.mutable_player();
    me.set_hurt(mine == ranking.end() ? 0 : mine->hurt());
    // Ranks start at 1, and -1 stands for a player who has not hit a boss yet.
    me.set_rank(mine == ranking.end() ? -1 : static_cast<int>(mine - ranking.begin()) + 1);
    // Bought attempts are subtracted, so that it can be held against the fixed 5 a day: 6 used and
    // 2 bought give 4, which leaves one. It is negative when attempts were bought but not yet
    // used.
    me.set_count(hunter.used() - hunter.bought());

    for (const Boss& boss : hunt.bosses()) {
        LeagueHuntNPCInfoData& npc = *reply.add_npcs();
        npc.set_npcid(boss.npcid());
        npc.set_boold(boss.life());
        npc.set_playercount(boss.waiting_size());
        npc.set_lastname(boss.killer());
    }
    return reply;
}

// Moves the player to the end of the boss's list, and the reply shows that list with him in it.
LeagueHuntNPCData join(Player player, std::int64_t npcId)
{
    const Guild guild = guildOf(player);
    GuildHuntState& hunt = huntOf(guild);
    Boss* boss = bossOf(hunt, npcId);
    require(boss != nullptr, Code::NotFound);
    // Checked before he leaves his old boss, so a refused request does not lose him his place.
    require(boss->life() > 0, Code::ConditionNotMet);

    leaveBoss(guild, hunt, player);
    boss = bossOf(hunt, npcId);
    boss->add_waiting(player.id());
    tellOthers(guild, player, ServerID::LeaguePVEAdd, teamAt(*boss, player));
    player.report(Deed::HuntJoined);

    LeagueHuntNPCData reply;
    reply.set_status(0);
    for (const std::int64_t teamId : boss->waiting()) {
        const Player waiting = player.world().player(teamId);
        LeagueHuntNPCPlayerData& slot = *reply.add_players();
        slot.set_teamname(waiting.name());
        slot.set_heroid(waiting.logo());
    }
    return reply;
}

// Needs a join to the same boss first. The attempt is spent before the battle is decided, whatever
// its outcome.
void hunt(Player player, std::int64_t npcId)
{
    const Guild guild = guildOf(player);
    GuildHuntState& state = huntOf(guild);
    Boss* boss = waitingAt(state, player);
    require(boss != nullptr && boss->npcid() == npcId, Code::ConditionNotMet);
    // Needed although join checks it too: others may have felled the boss while the player waited,
    // and its waiting list is not emptied then.
    require(boss->life() > 0, Code::ConditionNotMet);
    GuildHunterState& hunter = hunterOf(player);
    // Each bought attempt raises the limit by one: with 2 bought, the seventh fight of the day
    // passes and the eighth is refused.
    require(hunter.used() < attemptsADay + hunter.bought(), Code::NoAttemptsLeft);
    hunter.set_used(hunter.used() + 1);

    // Always found, because the stored bosses were made from this very array.
    const auto index = std::ranges::find(bossIds, npcId) - std::begin(bossIds);
    Army army = npcArmy(player.world(), std::string(bossNames[index]),
        {std::begin(bossFigures[index]), std::end(bossFigures[index])}, 3, boss->life());
    // The boss fights with the hunter's own power, so it is a match for weak and strong members
    // alike; what the guild shares is its remaining life.
    army.strength = player.power();
    const Battle battle = decideBattle(player.world(), armyOf(player), army);
    // At least 1, so a battle without any damage still wears the boss down and puts the hunter in
    // the ranking.
    strike(guild, state, *boss, player, std::max<std::int64_t>(1, battle.damageDealt * damageScale));
    showBattle(player, battle);
}

void buyAttempt(Player player)
{
    // Called for its refusal of players without a guild; the result is not needed.
    guildOf(player);
    GuildHunterState& hunter = hunterOf(player);
    require(hunter.bought() < extraAttemptsADay, HuntCode::AttemptsBought);
    player.pay(extraAttemptPrice.id, extraAttemptPrice.count);
    hunter.set_bought(hunter.bought() + 1);
}

void leaveMap(Player player)
{
    const Guild guild = guildOf(player);
    leaveBoss(guild, huntOf(guild), player);
}

LeagueHuntBoxMainData chests(Player player)
{
    const GuildHuntState& hunt = huntOf(guildOf(player));
    LeagueHuntBoxMainData reply;
    for (const GuildHuntState::Opening& opening : hunt.openings()) {
        LeagueHuntBoxLogData& log = *reply.add_logs();
        log.set_name(opening.name());
        log.set_num(opening.count());
        log.set_pid(opening.itemid());
    }
    for (const GuildHuntState::Chest& chest : hunt.chests()) {
        LeagueHuntBoxData& box = *reply.add_boxs();
        box.set_time(chest.time());
        box.set_maxcount(chestOpenings);
        box.set_count(chest.openers_size());
    }
    return reply;
}

/// A chest opens once its boss has fallen, for each member once.
void openChest(Player player, int number)
{
    // Chests are numbered from 1 and share their position with the bosses: chest 2 is chests(1)
    // and needs bosses(1) to have fallen. The range check has to come before either is indexed.
    GuildHuntState& hunt = huntOf(guildOf(player));
    require(number >= 1 && number <= hunt.chests_size(), Code::BadRequest);
    GuildHuntState::Chest& chest = *hunt.mutable_chests(number - 1);
    require(hunt.bosses(number - 1).life() <= 0, Code::ConditionNotMet);
    require(chest.openers_size() < chestOpenings, Code::NoAttemptsLeft);
    require(std::ranges::count(chest.openers(), player.id()) == 0, Code::AlreadyClaimed);
    chest.add_openers(player.id());

    const Goods prize = parseGoods(player.world().dice().pick(chestPrizes)).at(0);
    player.grant(prize.id, prize.count);
    GuildHuntState::Opening& opening = *hunt.add_openings();
    opening.set_name(player.name());
    opening.set_itemid(prize.id);
    opening.set_count(static_cast<int>(prize.count));
}

// The rows carry no rank; their order, highest damage first, is the ranking. Names are looked up
// by id for each request, so they are current.
LeagueHuntHurtMainData ranking(Player player)
{
    const Guild guild = guildOf(player);
    std::vector<GuildHuntState::Damage> damage(huntOf(guild).damage().begin(), huntOf(guild).damage().end());
    std::ranges::stable_sort(damage, std::greater{}, &GuildHuntState::Damage::hurt);
    LeagueHuntHurtMainData reply;
    for (const GuildHuntState::Damage& entry : damage) {
        LeagueHuntHurtData& row = *reply.add_hurtlist();
        row.set_name(guild.world().player(entry.teamid()).name());
        row.set_hurt(entry.hurt());
    }
    return reply;
}

LeagueHuntGiftMainData gifts(Player player)
{
    const GuildHuntState& hunt = huntOf(guildOf(player));
    LeagueHuntGiftMainData reply;
    // Zero means that the player is in no queue; otherwise it is the item id of the one prize he
    // queued for.
    reply.set_myapply(0);
    for (const GuildHuntState::Gift& gift : hunt.gifts()) {
        LeagueHuntGiftData& entry = *reply.add_giftlist();
        entry.set_propid(gift.itemid());
        entry.set_num(gift.count());
        entry.set_teamcount(gift.queue_size());
        if (std::ranges::count(gift.queue(), player.id()) > 0)
            reply.set_myapply(gift.itemid());
    }
    return reply;
}

LeagueHuntGiftLogMainData given(Player player)
{
    const World& world = player.world();
    LeagueHuntGiftLogMainData reply;
    for (const GuildHuntState::Given& gift : huntOf(guildOf(player)).given()) {
        LeagueHuntGiftLogData& entry = *reply.add_giftloglist();
        entry.set_teamname(gift.name());
        entry.set_propid(gift.itemid());
        // The board reads the hour of the day at which the loot was given.
        entry.set_time(gift.time() - world.startOfDay(world.dayOf(gift.time())));
    }
    return reply;
}

/// One queue at a time.
void queueFor(Player player, std::int64_t itemId)
{
    GuildHuntState& hunt = huntOf(guildOf(player));
    // The loot is handed out as the last boss falls, so a later entry in a queue would wait for
    // nothing.
    require(!isOver(hunt), Code::NotOpen);
    GuildHuntState::Gift* wanted = nullptr;
    for (GuildHuntState::Gift& gift : *hunt.mutable_gifts()) {
        // Covers the wanted prize as well as the others, so joining the same queue twice is
        // refused. Entry waits until the loop has seen all gifts.
        require(std::ranges::count(gift.queue(), player.id()) == 0, Code::AlreadyClaimed);
        if (gift.itemid() == itemId)
            wanted = &gift;
    }
    require(wanted != nullptr, Code::NotFound);
    wanted->add_queue(player.id());
}

void leaveQueue(Player player)
{
    GuildHuntState& hunt = huntOf(guildOf(player));
    for (GuildHuntState::Gift& gift : *hunt.mutable_gifts()) {
        auto& queue = *gift.mutable_queue();
        // Returning at once is enough, as a player stands in one queue at most. It also avoids
        // touching the list through an iterator that the erasure has made invalid.
        if (const auto found = std::ranges::find(queue, player.id()); found != queue.end())
            return void(queue.erase(found));
    }
    refuse(Code::NotFound);
}

/// Somebody of each guild that has a player online moves to a boss, or hits the one that he waits at.
void huntForBots(World& world)
{
    for (const Player player : world.online()) {
        const std::optional<Guild> guild = Guild::of(player);
        // The started flag is read directly, because huntOf would start a hunt that no member has
        // opened yet.
        if (!guild || guild->peek().members_size() < 2 || !guild->state<GuildHuntState>().started())
            continue;
        GuildHuntState& hunt = huntOf(*guild);
        std::vector<Player> bots = guild->members();
        std::erase_if(bots, [](Player member) { return !member.isBot(); });
        // The pointers stay good while a bot moves, since leaving a boss changes its waiting list
        // and not the list of bosses.
        std::vector<Boss*> living;
        for (Boss& boss : *hunt.mutable_bosses())
            if (boss.life() > 0)
                living.push_back(&boss);
        if (bots.empty() || living.empty())
            continue;

        const Player bot = world.dice().pick(bots);
        // Bots hit without a battle and spend no attempts. At 200'000 to 600'000 a hit, a fresh
        // boss takes 17 to 50 of them. A bot whose boss has fallen goes on to a living one.
        if (Boss* boss = waitingAt(hunt, bot); boss && boss->life() > 0)
            strike(*guild, hunt, *boss, bot, world.dice().between<std::int64_t>(200'000, 600'000));
        else {
            leaveBoss(*guild, hunt, bot);
            Boss* chosen = world.dice().pick(living);
            chosen->add_waiting(bot.id());
            tellOthers(*guild, bot, ServerID::LeaguePVEAdd, teamAt(*chosen, bot));
        }
    }
}

} // namespace

void installGuildHunt(Registry& registry)
{
    registry.serve(ServerID::LeaguePVEHunt, huntStatus);
    registry.serve(ServerID::LeaguePVEReset, resetHunt);
    registry.serve(ServerID::LeaguePVEMap, map);
    registry.serve(ServerID::LeaguePVEJoin, join);
    registry.serve(ServerID::LeaguePVEFight, hunt);
    registry.serve(ServerID::LeaguePVEHuntAdd, buyAttempt);
    registry.serve(ServerID::LeaguePVEExit, leaveMap);
    registry.serve(ServerID::LeaguePVEChest, chests);
    registry.serve(ServerID::LeaguePVEOpenBox, openChest);
    registry.serve(ServerID::LeaguePVERank, ranking);
    registry.serve(ServerID::LeaguePVEReward, gifts);
    registry.serve(ServerID::LeaguePVERecord, given);
    registry.serve(ServerID::LeaguePVERewardApply, queueFor);
    registry.serve(ServerID::LeaguePVERewardCancel, leaveQueue);
    registry.onStart([](World& world) { world.every(secondsBetweenBots, [&world] { huntForBots(world); }); });
}

} // namespace annals::standin
