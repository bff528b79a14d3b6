/*
 * Decides which owned heroes may be offered for dismissal and in what order, and where the
 * selection goes once some of them are gone.
 */
#include "Game/Hero/Logic/FireRules.h"

#include "Define/Text.h"
#include "Game/Common/Client.h"
#include "Game/Common/Data/HeroDataProxy.h"
#include "Game/Common/Data/TeamData.h"

#include <algorithm>
#include <tuple>

namespace annals {

bool standsOnPage(const TeamBaseData& team, std::int64_t onlyId)
{
    // Commas round both the id and the page's list make only whole ids match: ",12," is not found
    // in ",112,7,".
    const std::string item = "," + std::to_string(onlyId) + ",";
    return std::ranges::any_of(team.heroindexs(),
        [&](const TeamHeroIndexData& page) { return ("," + page.heroids() + ",").find(item) != std::string::npos; });
}

std::vector<HeroData> dismissible(Client& client)
{
    constexpr int maleRole = 1;
    constexpr int femaleRole = 2;
    auto heroes = client.teamData.getMyHeros();
    std::erase_if(heroes, [&](const HeroData& hero) {
        return hero.heroid() == maleRole || hero.heroid() == femaleRole
            || standsOnPage(client.teamData.team(), hero.id());
    });
    // Quality is negated so that the ascending sort puts the highest first; the unique id comes
    // last to settle ties between copies of one hero.
    const auto key = [&](const HeroData& hero) {
        return std::tuple(
            -client.heroDataProxy.getHeroCfgById(hero.heroid()).getHeroQuality(), hero.heroid(), hero.id());
    };
    std::ranges::sort(heroes, [&](const HeroData& a, const HeroData& b) { return key(a) < key(b); });
    return heroes;
}

std::int64_t selectionAfter(
    const std::vector<std::int64_t>& list, std::int64_t selected, const std::set<std::int64_t>& dismissed)
{
    if (!dismissed.contains(selected))
        return selected;
    const auto at = std::ranges::find(list, selected);
    const auto stays = [&](std::int64_t id) { return !dismissed.contains(id); };
    // From 1, 2, 3, 4 with 3 selected and 3 and 4 dismissed, nothing after 3 stays, so the
    // backward search gives 2.
    if (const auto after = std::find_if(at, list.end(), stays); after != list.end())
        return *after;
    // The reverse iterator starts at the element before the selected one. A selected id that is
    // not in the list makes this search run from the list's end.
    const auto before = std::find_if(std::make_reverse_iterator(at), list.rend(), stays);
    return before != list.rend() ? *before : 0;
}

} // namespace annals
