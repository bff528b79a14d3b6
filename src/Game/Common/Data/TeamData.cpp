/*
 * Works directly on the team inside PlayerData's login record, so changes made here and by pushes
 * meet in the same data. A formation page exists twice, as text in the record and as a list in
 * camp_. GetHerosByIndex reads the text, while GetRestHeros and the power functions ask the cache
 * first, so the two can differ after DelCampOnlyId until SetCampByIndex writes both. New has to
 * follow each new record, or the cache and the chosen page would still belong to the former one.
 */
#include "Game/Common/Data/TeamData.h"

#include "Game/Common/Client.h"
#include "Game/Common/Data/HeroDataProxy.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Data/Refreshable.h"
#include "Host/Scene/Node.h"

namespace annals {
namespace {

// Gives a copy of the first match, so the result outlives later changes to the records.
template <class Records, class Test>
std::optional<typename Records::value_type> firstOf(const Records& records, Test test)
{
    const auto found = std::find_if(records.begin(), records.end(), test);
    return found == records.end() ? std::nullopt : std::optional(*found);
}

int validPage(int page)
{
    // Pages 1 to 5 pass; 0 or 6 becomes 1.
    return page >= 1 && page <= TeamData::pageCount ? page : 1;
}

} // namespace

TeamData::TeamData(Client& client)
    : client_(client)
{
}

void TeamData::New()
{
    gotHeros.clear();
    camp_.clear();
    // Without a chosen page, GetCurPageIndex falls back on the one in the new record.
    curPageIndex_.reset();
}

TeamBaseData& TeamData::team()
{
    return *client_.playerData.playerData().mutable_team();
}

const TeamBaseData& TeamData::team() const
{
    return client_.playerData.playerData().team();
}

std::string TeamData::GetRoleLogo() const
{
    return client_.heroDataProxy.getHeroCfgById(team().logo()).getHeroAtlasName();
}

void TeamData::AddGold(std::int64_t amount)
{
    if (amount > 0)
        team().mutable_teammoney()->set_gold(saturatingAdd(GetGold(), amount));
}

void TeamData::AddExp(std::int64_t amount)
{
    if (amount > 0)
        team().mutable_teammoney()->set_exp(saturatingAdd(GetExp(), amount));
}

std::vector<HeroData> TeamData::GetAllHeros() const
{
    return client_.playerData.getHeroList();
}

std::vector<HeroData> TeamData::GetAllHerosNoRole() const
{
    auto heroes = GetAllHeros();
    std::erase_if(heroes, isRoleHero);
    return heroes;
}

std::vector<HeroData> TeamData::GetRestHeros()
{
    const Ids onPage = GetCampByIndex(GetCurPageIndex());
    auto heroes = GetAllHerosNoRole();
    std::erase_if(heroes, [&](const HeroData& hero) { return std::ranges::count(onPage, hero.id()) > 0; });
    return heroes;
}

std::optional<HeroData> TeamData::getMyHeroDataById(std::int64_t id) const
{
    return firstOf(team().heros(), [=](const HeroData& hero) { return hero.id() == id; });
}

std::optional<HeroData> TeamData::getMyRoleHeroData() const
{
    // Narrower than isRoleHero, which accepts every heroid up to 10.
    return firstOf(team().heros(), [](const HeroData& hero) { return hero.heroid() == 1 || hero.heroid() == 2; });
}

bool TeamData::IsRecruitedHero(std::int64_t heroId) const
{
    return firstOf(team().heros(), [=](const HeroData& hero) { return hero.heroid() == heroId; }).has_value();
}

std::optional<std::int64_t> TeamData::IsFightHero(std::int64_t heroId) const
{
    for (const HeroData& hero : GetHerosByIndex(GetCurPageIndex()))
        if (hero.has_heroid() && hero.heroid() == heroId)
            return hero.id();
    return std::nullopt;
}

void TeamData::updateHeroInfo(const HeroGrowth& growth)
{
    HeroData* hero = findHero(growth.onlyId);
    if (!hero)
        return;
    hero->set_level(growth.level);
    hero->set_wiseup(growth.wiseup);
    hero->set_strengthen(growth.strengthen);
    hero->set_soldiers(growth.soldiers);
    // Comes last, because the power is computed from the hero's record and has to see the values
    // set above.
    hero->set_power(client_.heroDataProxy.getHeroAbility(*hero));
}

void TeamData::updateGridHeros(const Ref<Node>& grid)
{
    for (const Ref<Node>& child : grid->children())
        if (auto* cell = child->sourceObj<Refreshable>())
            cell->refresh();
}

int TeamData::GetCurPageIndex() const
{
    // A page chosen in this session wins over the one in the record.
    return curPageIndex_.value_or(validPage(team().curinedx()));
}

void TeamData::SetCurPageIndex(int page)
{
    curPageIndex_ = validPage(page);
}

std::vector<HeroData> TeamData::GetHerosByIndex(int page) const
{
    std::vector<HeroData> heroes;
    const TeamHeroIndexData stored = GetHeroOnlyIds(page).value_or(TeamHeroIndexData());
    // Ids that are not owned and repeated ids are skipped: with 301 and 187 owned,
    // "301,999,187,301" gives 301 and 187.
    for (const std::int64_t id : splitIntegers(stored.heroids(), ",")) {
        const auto hero = getMyHeroDataById(id);
        if (hero && std::ranges::count(heroes, id, &HeroData::id) == 0)
            heroes.push_back(*hero);
    }
    // A page without a role hero gets one at the end, so the result is never empty.
    if (std::ranges::none_of(heroes, isRoleHero))
        heroes.push_back(roleOrStandIn());
    return heroes;
}

std::optional<TeamHeroIndexData> TeamData::GetHeroOnlyIds(int page) const
{
    return firstOf(team().heroindexs(), [=](const TeamHeroIndexData& entry) { return entry.index() == page; });
}

void TeamData::SetHeroOnlyIds(int page, const std::string& onlyIds)
{
    // Only an existing entry is changed; a page that the record lacks is not created.
    for (TeamHeroIndexData& entry : *team().mutable_heroindexs())
        if (entry.index() == page)
            entry.set_heroids(onlyIds);
}

TeamData::Ids TeamData::GetCampByIndex(int page)
{
    // An empty cache counts as not filled, even when DelCampOnlyId has taken its last id, so the
    // stored text is then read again.
    if (const Ids& cached = camp_[page]; !cached.empty())
        return cached;
    if (const auto stored = GetHeroOnlyIds(page))
        SetCampByIndex(page, splitIntegers(stored->heroids(), ","));
    return {};
}

void TeamData::SetCampByIndex(int page, const Ids& onlyIds)
{
    if (onlyIds.empty())
        return;
    camp_[page] = onlyIds;

    // The cache keeps ids of 0 or less, but the text leaves them out: the list 301, 0, 187 is
    // stored as "301,187".
    Ids filled = onlyIds;
    std::erase_if(filled, [](std::int64_t id) { return id <= 0; });
    SetHeroOnlyIds(page, join(filled, ","));
}

void TeamData::DelCampOnlyId(int page, std::int64_t onlyId)
{
    // Only the cache loses the id; the stored text keeps it until SetCampByIndex is called.
    Ids& cached = camp_[page];
    if (const auto found = std::ranges::find(cached, onlyId); found != cached.end())
        cached.erase(found);
}

std::string TeamData::getMyCurTeamHeros() const
{
    // The leading comma frames the first id as well, so a search for ",301," cannot hit part of a
    // longer id.
    std::string text = ",";
    for (const HeroData& hero : GetHerosByIndex(GetCurPageIndex()))
        text += std::to_string(hero.id()) + ',';
    return text;
}

std::int64_t TeamData::getMyCurTotalAbility()
{
    // Not const, because asking for the fighting heroes may fill the page's cache.
    const std::int64_t ofHeroes = powerOf(fightingHeroes());
    return saturatingAdd(ofHeroes, team().teamability().power());
}

std::int64_t TeamData::GetCurRolePower()
{
    // Starts from the same heroes as the total, but leaves out the team's bonus.
    auto heroes = fightingHeroes();
    std::erase_if(heroes, std::not_fn(isRoleHero));
    return powerOf(heroes);
}

std::vector<EquiInfoData> TeamData::GetRoleEquiList() const
{
    const auto& pieces = team().equi().equilist();
    return {pieces.begin(), pieces.end()};
}

std::optional<EquiInfoData> TeamData::getRoleEqui(std::int64_t equId) const
{
    return firstOf(team().equi().equilist(), [=](const EquiInfoData& piece) { return piece.equid() == equId; });
}

void TeamData::putRoleEqui(const EquiInfoData& piece)
{
    if (client_.playerData.isLoaded())
        *team().mutable_equi()->add_equilist() = piece;
}

void TeamData::setRoleEquiStatus(std::int64_t equId, int status)
{
    if (!client_.playerData.isLoaded())
        return;
    // Goes through the whole list without stopping at a match, since putRoleEqui can list a piece
    // more than once.
    for (EquiInfoData& piece : *team().mutable_equi()->mutable_equilist())
        if (piece.equid() == equId)
            piece.set_status(status);
}

HeroData* TeamData::findHero(std::int64_t id)
{
    // The pointer leads into the login record, so it must be used before anything replaces or
    // changes the hero list.
    for (HeroData& hero : *team().mutable_heros())
        if (hero.id() == id)
            return &hero;
    return nullptr;
}

HeroData TeamData::roleOrStandIn() const
{
    // The role comes first, then the first owned hero, and an empty record only when there are no
    // heroes.
    if (const auto role = firstOf(team().heros(), isRoleHero))
        return *role;
    return team().heros().empty() ? HeroData() : team().heros(0);
}

std::vector<HeroData> TeamData::fightingHeroes()
{
    const Ids cached = GetCampByIndex(GetCurPageIndex());
    // Also taken on the call that has just filled the cache, because GetCampByIndex still returns
    // an empty list then.
    if (cached.empty())
        return GetHerosByIndex(GetCurPageIndex());

    std::vector<HeroData> heroes;
    // Ids without an owned hero, such as 0, are passed over, and no role is added here, unlike in
    // GetHerosByIndex.
    for (const std::int64_t id : cached)
        if (const auto hero = getMyHeroDataById(id))
            heroes.push_back(*hero);
    return heroes;
}

std::int64_t TeamData::powerOf(const std::vector<HeroData>& heroes) const
{
    // Each hero's power is worked out anew through HeroDataProxy, and the sum saturates instead of
    // overflowing.
    std::int64_t power = 0;
    for (const HeroData& hero : heroes)
        power = saturatingAdd(power, client_.heroDataProxy.getHeroAbility(hero));
    return power;
}

} // namespace annals
