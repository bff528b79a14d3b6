/*
 * Adds, finds and removes a player's heroes and turns the current page into the lineup that team
 * power is summed from. The team record owns the heroes, while pages hold just their unique ids as
 * comma-separated text. Removing a hero therefore has to strip its id from the pages, and lineup
 * passes over ids that match nobody. The role must stay first in the hero list, because roleHero
 * and lineup take it from there.
 */
#include "StandIn/Core/Arguments.h"
#include "StandIn/Core/CoreState.pb.h"
#include "StandIn/Core/Player.h"
#include "StandIn/Core/Power.h"

#include <fmt/format.h>

namespace annals::standin {
namespace {

constexpr int lastRoleId = 10;
constexpr int firstEnemyId = 20000;

// Taking `auto&` lets one search serve the mutable record, the read-only one and the vector in
// lineup. It returns the end when there is no match.
auto findHero(auto& heroes, std::int64_t uniqueId)
{
    return std::find_if(heroes.begin(), heroes.end(), [&](const HeroData& hero) { return hero.id() == uniqueId; });
}

} // namespace

bool isRole(const HeroData& hero)
{
    return hero.heroid() <= lastRoleId;
}

const std::vector<int>& heroesOfQuality(World& world, int quality)
{
    struct Index {
        std::map<std::int64_t, std::vector<int>> byQuality;
    };
    auto& byQuality = world.transient<Index>().byQuality;
    // The index is built on first use and keeps the table's order within a quality. Ids from
    // firstEnemyId up are left out.
    if (byQuality.empty()) {
        for (const Table::Entry& entry : world.table("heros").entries()) {
            if (entry.id >= firstHeroId && entry.id < firstEnemyId)
                byQuality[entry.row().integer("quality")].push_back(static_cast<int>(entry.id));
        }
    }
    return byQuality[quality];
}

HeroData& Player::hero(std::int64_t uniqueId) const
{
    auto& heroes = *team().mutable_heros();
    const auto found = findHero(heroes, uniqueId);
    require(found != heroes.end(), Code::NoSuchHero);
    return *found;
}

HeroData& Player::roleHero() const
{
    // It is the first hero that a role gets, and never leaves.
    return *team().mutable_heros(0);
}

HeroData& Player::grantHero(int heroId) const
{
    if (!world_->table("heros").row(heroId))
        throw std::runtime_error(fmt::format("there is no hero {}", heroId));

    HeroData& hero = *team().add_heros();
    hero.set_id(world_->newId());
    hero.set_heroid(heroId);
    hero.set_level(1);
    hero.set_wiseup(0);
    hero.set_strengthen(0);
    // Comes after the other fields, because powerOf reads the hero id, level, awakening and
    // strengthening.
    hero.set_power(powerOf(*world_, hero));
    // The role is neither noted as ever owned nor reported as a gained hero.
    if (isRole(hero))
        return hero;

    // Keeps the list free of duplicates when the same hero is gained again.
    if (!everOwned(heroId))
        edit().add_heroeseverowned(heroId);
    report(Deed::HeroGained);
    return hero;
}

int Player::roomForHeroes() const
{
    // The role takes up a place as well. The result can be negative, since grantHero does not look
    // at the limit.
    return static_cast<int>(world_->constant("Max_Hero_Count", 1)) - peekTeam().heros_size();
}

void Player::requireRoomForHeroes(int count) const
{
    require(count <= roomForHeroes(), Code::TooManyHeroes);
}

void Player::removeHero(std::int64_t uniqueId) const
{
    // hero() refuses an unknown id, so the search below is sure to find something to erase.
    require(!isRole(hero(uniqueId)), Code::NoRight);
    auto& heroes = *team().mutable_heros();
    heroes.erase(findHero(heroes, uniqueId));

    for (const TeamHeroIndexData& page : peekTeam().heroindexs()) {
        auto ids = integers(page.heroids());
        std::erase(ids, uniqueId);
        setPage(page.index(), ids);
    }
}

std::vector<int> Player::heroesEverOwned() const
{
    const auto& heroIds = peek().heroeseverowned();
    return {heroIds.begin(), heroIds.end()};
}

bool Player::everOwned(int heroId) const
{
    return std::ranges::count(peek().heroeseverowned(), heroId) > 0;
}

std::vector<HeroData> Player::lineup() const
{
    const TeamBaseData& own = peekTeam();
    std::vector<HeroData> heroes;
    // The page number is forced into 1 to 5 and then turned into an index, so a stored 0 reads the
    // first page.
    for (const std::int64_t id : integers(own.heroindexs(std::clamp(own.curinedx(), 1, pageCount) - 1).heroids())) {
        const auto found = findHero(own.heros(), id);
        // Drops ids of heroes that are gone, and the second mention of the same one.
        if (found != own.heros().end() && findHero(heroes, id) == heroes.end())
            heroes.push_back(*found);
    }
    if (std::ranges::none_of(heroes, isRole))
        heroes.push_back(own.heros(0));
    // These are copies: the fresh power goes to the caller and the stored heroes keep theirs.
    for (HeroData& hero : heroes)
        hero.set_power(powerOf(*world_, hero));
    return heroes;
}

void Player::setPage(int page, const std::vector<std::int64_t>& uniqueIds) const
{
    require(page >= 1 && page <= pageCount, Code::BadRequest);
    // Ids 7 and 9 become "7,9". Whether they are owned is not checked, and the page entry must
    // exist already, as foundTeam sees to.
    team().mutable_heroindexs(page - 1)->set_heroids(fmt::format("{}", fmt::join(uniqueIds, ",")));
}

std::int64_t Player::power() const
{
    // The team's own power is the currency item::power, to which the heroes of the lineup are
    // added.
    std::int64_t total = peekTeam().teamability().power();
    for (const HeroData& hero : lineup())
        total += hero.power();
    return total;
}

} // namespace annals::standin
