/*
 * Lets a player choose a formation page, fill it with heroes, and trade heroes for shards. The
 * chosen page is kept in the team's state, and a later confirmation writes to that page.
 * Confirming and firing both take their heroes as a text of ids, which must be neither empty nor
 * repeat an id. A hero who stands on any page cannot be fired until a confirmation has taken him
 * off it.
 */
#include "StandIn/Feature.h"

#include <array>
#include <set>

namespace annals::standin {
namespace {

constexpr int timeShards = 1061;
constexpr std::array<std::string_view, 6> shardsByQuality{"Team_Hero_fire_White_Piece", "Team_Hero_fire_Green_Piece",
    "Team_Hero_fire_Blue_Piece", "Team_Hero_fire_Violet_Piece", "Team_Hero_fire_Golden_Piece",
    "Team_Hero_fire_GoldenFlash_Piece"};

std::vector<std::int64_t> distinctIds(const std::string& text)
{
    auto ids = integers(text);
    require(!ids.empty(), Code::BadRequest);
    // A set drops repeats, so a smaller set means an id came twice, and one hero could otherwise
    // fill two slots.
    require(std::set(ids.begin(), ids.end()).size() == ids.size(), Code::BadRequest);
    return ids;
}

bool standsOnAPage(Player player, std::int64_t uniqueId)
{
    return std::ranges::any_of(player.peekTeam().heroindexs(),
        [&](const TeamHeroIndexData& page) { return std::ranges::count(integers(page.heroids()), uniqueId) > 0; });
}

std::int64_t shardsFor(World& world, const HeroData& hero)
{
    const Row row = world.table("heros").row(hero.heroid());
    // A hero without a row counts as quality 1, and the clamp keeps the index inside the array: a
    // quality of 9 is treated as 6 and reads entry 5.
    const auto quality = std::clamp<std::int64_t>(row ? row.integer("quality", 1) : 1, 1, shardsByQuality.size());
    return world.constant(shardsByQuality[static_cast<std::size_t>(quality - 1)], 1);
}

void selectPage(Player player, int page)
{
    require(page >= 1 && page <= Player::pageCount, Code::BadRequest);
    player.team().set_curinedx(page);
}

/// The page is the one last selected. It holds owned heroes only, the role among them, and no more than the slots.
void confirmPage(Player player, std::string onlyIds)
{
    const auto ids = distinctIds(onlyIds);
    require(std::ssize(ids) <= Campaign(player).formationSlots(), Code::AtMaximum);
    bool withRole = false;
    // The hero lookup stands left of the || so that it runs for every id. With withRole first, ids
    // after the role would no longer be looked up.
    for (const std::int64_t id : ids)
        withRole = isRole(player.hero(id)) || withRole;
    require(withRole, Code::ConditionNotMet);
    // A player who has never selected a page has 0 stored here, which the clamp turns into page 1.
    player.setPage(std::clamp(player.peekTeam().curinedx(), 1, Player::pageCount), ids);
}

/// Grants the shards; the client takes the heroes off its own list.
void fireHeroes(Player player, std::string onlyIds)
{
    std::int64_t shards = 0;
    for (const std::int64_t id : distinctIds(onlyIds)) {
        const HeroData& hero = player.hero(id);
        require(!isRole(hero), Code::NoRight);
        require(!standsOnAPage(player, id), Code::ConditionNotMet);
        // The reference belongs to the hero about to be removed, so his shards must be counted
        // first.
        shards += shardsFor(player.world(), hero);
        player.removeHero(id);
    }
    player.grant(timeShards, shards);
}

} // namespace

void installRoster(Registry& registry)
{
    registry.serve(ServerID::CampSelectPage, selectPage);
    registry.serve(ServerID::CampConfirm, confirmPage);
    registry.serve(ServerID::BatFire_FireHero, fireHeroes);
}

} // namespace annals::standin
