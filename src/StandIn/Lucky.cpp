/*
 * Serves hero recruiting: draws paid in gold or diamonds, and an altar that sells a daily choice
 * of heroes for fragments. Requests reach the player's LuckyState through luckyOf, which first
 * renews the altar and the gold draw count when a new altar day has begun. A draw checks for room,
 * takes the price, picks the heroes by weighted quality, describes them for the reply and only
 * then grants and announces them.
 */
#include "Records/HeroCall.pb.h"
#include "StandIn/Feature.h"
#include "StandIn/LuckyState.pb.h"

#include <fmt/format.h>

#include <array>

namespace annals::standin {
namespace {

constexpr int fragments = 1061;
constexpr std::int64_t hour = 3600 * World::second;

// The heroes of a role's first gold and first diamond draw, which the tutorial points at.
constexpr int firstGoldHero = 13023;
// Given for the first diamond draw whether it is a single or a ten draw, since both share one
// flag.
constexpr int firstDiamondHero = 14037;

// The values are the draw types the client sends; draw() accepts all but GoldTen.
enum DrawType { GoldOne = 1, DiamondOne = 2, GoldTen = 3, DiamondTen = 4 };
constexpr int tenDraw = 10;

/// Chances in ten thousand of drawing each quality, 1 to 6.
using Rates = std::array<int, 6>;
// Each row sums to 10,000, but drawQuality totals the rates itself, so it also works on part of a
// row.
constexpr Rates goldRates{4500, 3500, 1700, 300, 0, 0};
constexpr Rates diamondRates{0, 0, 6000, 3200, 750, 50};
/// A ten draw holds at least one hero of this quality.
constexpr int tenDrawFloor = 4;
/// A hero of this quality drawn is told to everybody online on the broadcast line.
constexpr int broadcastQuality = 6;

/// What the altar offers each day, by quality, and what one costs.
struct AltarShelf {
    int quality;
    int heroes;
    int fragments;
};
// Nine offers in all when each quality has enough heroes: three at 30 fragments, four at 80 and
// two at 200.
constexpr std::array<AltarShelf, 3> altarShelves{{{3, 3, 30}, {4, 4, 80}, {5, 2, 200}}};

LuckyState& luckyOf(Player player)
{
    World& world = player.world();
    auto& lucky = player.state<LuckyState>();
    // The altar day begins at the configured hour, not at midnight: with a value of 5, a visit at
    // 04:59 still belongs to the day before.
    const std::int64_t day = world.dayOf(world.now() - world.constant("Team_Hero_Call_Time") * hour);
    // The check for offers also fills the altar of a role that has none yet, whatever day is
    // stored.
    if (lucky.altarday() == day && !lucky.offers().empty())
        return lucky;

    lucky.set_altarday(day);
    // The price of a gold draw follows this count, so a new altar day brings it back to the base
    // price.
    lucky.set_golddraws(0);
    lucky.clear_offers();
    for (const AltarShelf& shelf : altarShelves) {
        std::vector<int> heroes = heroesOfQuality(world, shelf.quality);
        world.dice().shuffle(heroes);
        // The minimum keeps resize from padding a short list with hero ids of 0.
        heroes.resize(std::min<std::size_t>(heroes.size(), shelf.heroes));
        for (const int heroId : heroes) {
            AltarOffer& offer = *lucky.add_offers();
            offer.set_heroid(heroId);
            offer.set_count(shelf.fragments);
        }
    }
    // Mixes the three shelves. The order is stored, so the index sent to exchange matches the list
    // that altar showed that day.
    world.dice().shuffle(*lucky.mutable_offers());
    return lucky;
}

AltarExchangeMainData altar(Player player)
{
    const LuckyState& lucky = luckyOf(player);
    AltarExchangeMainData reply;
    for (const AltarOffer& offer : lucky.offers()) {
        AltarExchangeData& shown = *reply.add_herolist();
        shown.set_heroid(offer.heroid());
        shown.set_count(offer.count());
        shown.set_status(offer.taken() ? 1 : 0);
    }
    reply.set_daycount(lucky.golddraws());
    return reply;
}

void exchange(Player player, int index)
{
    auto& lucky = luckyOf(player);
    require(index >= 0 && index < lucky.offers_size(), Code::BadRequest);
    AltarOffer& offer = *lucky.mutable_offers(index);
    require(!offer.taken(), Code::AlreadyClaimed);
    // Room and payment come before the grant, and the offer is marked as taken so that it sells
    // once per altar day.
    player.requireRoomForHeroes(1);
    player.pay(fragments, offer.count());
    player.grantHero(offer.heroid());
    offer.set_taken(true);
    player.report(Deed::AltarExchange);
}

// Picks a quality from lowest up, in proportion to its rate; at least one of those rates must be
// above zero. With the gold rates a roll of 8000 falls to 3500, then 0, then -1700, which gives
// quality 3. From quality 4 up the diamond rates total 4000, so quality 4 comes up in 80 percent
// of such draws.
int drawQuality(World& world, const Rates& rates, int lowest = 1)
{
    int total = 0;
    for (int quality = lowest; quality <= 6; ++quality)
        total += rates[quality - 1];
    int roll = world.dice().between(0, total - 1);
    for (int quality = lowest; quality <= 6; ++quality) {
        roll -= rates[quality - 1];
        // Strictly below zero, so a quality with a rate of 0 can't be drawn.
        if (roll < 0)
            return quality;
    }
    return 6;
}

int drawHero(World& world, const Rates& rates, int lowest = 1)
{
    return world.dice().pick(heroesOfQuality(world, drawQuality(world, rates, lowest)));
}

/// Whether this is the role's first draw of its kind, which it then no longer is.
bool isFirst(LuckyState& lucky, int type)
{
    // Every type but GoldOne counts as a diamond draw. The flag is set by asking, so this may be
    // called only once per draw.
    const bool gold = type == GoldOne;
    const bool first = !(gold ? lucky.golddrawn() : lucky.diamonddrawn());
    gold ? lucky.set_golddrawn(true) : lucky.set_diamonddrawn(true);
    return first;
}

std::vector<int> drawHeroes(Player player, LuckyState& lucky, int type)
{
    World& world = player.world();
    const bool first = isFirst(lucky, type);
    if (type == GoldOne)
        return {first ? firstGoldHero : drawHero(world, goldRates)};
    if (type == DiamondOne)
        return {first ? firstDiamondHero : drawHero(world, diamondRates)};
    std::vector<int> heroes;
    heroes.reserve(tenDraw);
    for (int i = 0; i < tenDraw; ++i)
        heroes.push_back(drawHero(world, diamondRates));
    const auto quality = [&world](int heroId) { return world.table("heros").row(heroId).integer("quality"); };
    // The guarantee replaces the last hero only when all ten fall short, and the first draw's
    // fixed hero takes the front, so neither overwrites the other.
    if (std::ranges::none_of(heroes, [&](int heroId) { return quality(heroId) >= tenDrawFloor; }))
        heroes.back() = drawHero(world, diamondRates, tenDrawFloor);
    if (first)
        heroes.front() = firstDiamondHero;
    return heroes;
}

/// Each drawn hero with 1 when the player never had it before; a hero drawn twice is new only the first time.
std::string describeDraw(Player player, const std::vector<int>& heroes)
{
    std::vector<std::string> entries;
    std::vector<int> seen;
    for (const int heroId : heroes) {
        // everOwned has to be asked before the heroes are granted. A new hero drawn twice is
        // listed with 1 and then with 0.
        const bool isNew = !player.everOwned(heroId) && std::ranges::count(seen, heroId) == 0;
        seen.push_back(heroId);
        entries.push_back(fmt::format("{}:{}", heroId, isNew ? 1 : 0));
    }
    return fmt::to_string(fmt::join(entries, ","));
}

void announce(Player player, const std::vector<int>& heroes)
{
    World& world = player.world();
    for (const int heroId : heroes) {
        const auto& row = world.table("heros").row(heroId);
        if (row.integer("quality") < broadcastQuality)
            continue;
        DefaultData tip = success(fmt::format("恭喜{}招募到{}！", player.name(), row.text("hero_name")));
        // One message per such hero goes to each player online, so two in a ten draw are told
        // separately.
        for (const Player other : world.online())
            other.push(ServerID::GameTip, tip);
    }
}

DefaultData draw(Player player, int type)
{
    World& world = player.world();
    require(type == GoldOne || type == DiamondOne || type == DiamondTen, Code::BadRequest);
    auto& lucky = luckyOf(player);
    const int count = type == DiamondTen ? tenDraw : 1;
    // Room for the whole draw is required before anything is paid.
    player.requireRoomForHeroes(count);

    if (type == GoldOne) {
        // The price doubles with each gold draw of the altar day: one, two, then four times the
        // base. The cap keeps the shift from passing 40 places.
        player.pay(item::gold, world.constant("Team_Hero_Call_Gold") << std::min(lucky.golddraws(), 40));
        lucky.set_golddraws(lucky.golddraws() + 1);
    } else {
        // A ten draw costs exactly ten single ones.
        player.pay(item::diamonds, world.constant("Team_Hero_Call_Diamonds") * count);
    }

    const std::vector<int> heroes = drawHeroes(player, lucky, type);
    const std::string drawn = describeDraw(player, heroes);
    for (const int heroId : heroes)
        player.grantHero(heroId);
    announce(player, heroes);
    player.report(type == GoldOne ? Deed::GoldDraw : Deed::DiamondDraw, count);
    return success(drawn);
}

} // namespace

void installLucky(Registry& registry)
{
    registry.serve(ServerID::Lucky_PropConvertEty, altar);
    registry.serve(ServerID::Lucky_PropConvert, exchange);
    registry.serve(ServerID::Lucky_MnyConvert, draw);
}

} // namespace annals::standin
