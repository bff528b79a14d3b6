/*
 * Reads hero figures from the config tables and applies the server's hero pushes to the team's
 * list. The getters are plain lookups by hero, level, awakening or strengthening, and
 * `getHeroAbility` combines them into one power value. A push enters at `csistHeros`: additions go
 * through `gain` and `welcome`, which also announce them, while removals and replacements change
 * the list silently. Owned heroes are told apart by `id`, kinds of hero by `heroid`, and the two
 * must not be mixed up.
 */
#include "Game/Common/Data/HeroDataProxy.h"

#include "Define/Logging.h"
#include "Game/Common/Client.h"
#include "Game/Common/Config.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Common/UI/ViewUtil.h"

namespace annals {
namespace {

constexpr int lastRoleRow = 2;

std::vector<ItemCount> costOf(Row row)
{
    std::vector<ItemCount> items;
    // "12:3,15:1" gives 3 of item 12 and 1 of item 15. A piece that does not split into exactly
    // two parts is dropped, so an empty column costs nothing.
    for (const std::string& item : split(row.text("props"), ","))
        if (const auto parts = split(item, ":"); parts.size() == 2)
            items.push_back({toInteger(parts[0]), toInteger(parts[1])});
    return items;
}

} // namespace

HeroDataProxy::HeroDataProxy(Client& client)
    : client_(client)
{
}

HeroConfig HeroDataProxy::getHeroCfgById(std::int64_t heroId) const
{
    return HeroConfig(client_.config.getHerosData().row(heroId));
}

int HeroDataProxy::allHeroNum() const
{
    const auto collectable = [](const Table::Entry& hero) {
        // Both bounds are exclusive: rows 1 and 2 are not counted, nor is `const_MaxHeroId`
        // itself.
        return hero.id > lastRoleRow && hero.id < const_MaxHeroId;
    };
    return static_cast<int>(std::ranges::count_if(client_.config.getHerosData().entries(), collectable));
}

std::string_view HeroDataProxy::qualityName(int quality)
{
    return quality >= 1 && quality <= std::ssize(heroQua) ? heroQua[static_cast<std::size_t>(quality - 1)] : "";
}

std::int64_t HeroDataProxy::getHeroAbility(std::int64_t heroId, int level, int wiseup, int strengthen) const
{
    // The server computes the same in the same order; another order rounds differently.
    const HeroConfig hero = getHeroCfgById(heroId);
    // With a level power of 150, an awakening power of 50 and a growth of 80, this is 160. On a
    // base of 40 and a strengthening of 50, the result is 1.5 * 200 = 300.
    const double growth = (getHeroLvlPower(level) + getHeroWakePower(wiseup)) * hero.getHeroGrown() / 100;
    return GetIntPart((1 + getHeroStrongPower(strengthen) / 100) * (hero.getHeroBasePower() + growth));
}

std::int64_t HeroDataProxy::getHeroAbility(const HeroData& hero) const
{
    return getHeroAbility(hero.heroid(), hero.level(), hero.wiseup(), hero.strengthen());
}

double HeroDataProxy::getHeroLvlPower(int level) const
{
    return client_.config.getHeroLvlupSubLvlup().row(level).real("base_power");
}

double HeroDataProxy::getHeroWakePower(int wiseup) const
{
    return client_.config.getHeroLvlupSubWake().row(wiseup).real("base_power");
}

double HeroDataProxy::getHeroStrongPower(int strengthen) const
{
    return client_.config.getHeroLvlupSubStrong().row(strengthen).real("base_power");
}

std::int64_t HeroDataProxy::getHeroLvlDeltaExp(std::int64_t level) const
{
    return std::max<std::int64_t>(client_.config.getHeroLvlupSubLvlup().row(level).integer("exp"), 0);
}

int HeroDataProxy::getHeroWiseByLvl(std::int64_t level) const
{
    // The fallback of -1 keeps a level without a row from matching a real awakening stage, which
    // `getHeroShowLvl` relies on when it asks for the level after the last.
    return clampToInt(client_.config.getHeroLvlupSubLvlup().row(level).integer("#wise_show", -1));
}

std::string HeroDataProxy::getHeroShowLvl(int level, int wiseup) const
{
    const std::int64_t shown = client_.config.getHeroLvlupSubLvlup().row(level).integer("#lv_show");
    // The last level of a stage is shown as 1 when the hero already has the awakening that the
    // next level's row names.
    const bool awakenedAlready = shown == levelsPerStage && wiseup == getHeroWiseByLvl(std::int64_t{level} + 1);
    return std::to_string(awakenedAlready ? 1 : shown);
}

std::int64_t HeroDataProxy::getHeroWakeupGold(std::int64_t stage) const
{
    return client_.config.getHeroLvlupSubWake().row(stage).integer("gold");
}

std::vector<ItemCount> HeroDataProxy::getHeroWiseupProps(int stage) const
{
    // Takes the stage the hero is at and reads the row of the next one. `getHeroWakeupGold` reads
    // the row of the very stage it is given.
    return costOf(client_.config.getHeroLvlupSubWake().row(std::int64_t{stage} + 1));
}

std::vector<ItemCount> HeroDataProxy::getHeroStrongProps(std::int64_t level) const
{
    return costOf(client_.config.getHeroLvlupSubStrong().row(level));
}

double HeroDataProxy::getHeroStrongPer(std::int64_t level) const
{
    return client_.config.getHeroLvlupSubStrong().row(level).real("probility");
}

bool HeroDataProxy::isEverGet(std::int64_t heroId) const
{
    // Asks about the kind, not about ownership: removing a hero from the team leaves `gotHeros` as
    // it was.
    return client_.teamData.gotHeros.contains(heroId);
}

void HeroDataProxy::csistHeros(const PushHeroData& push)
{
    // Until the player is loaded, pushes are dropped, not queued.
    if (!client_.playerData.isLoaded())
        return;
    if (push.status() == "ADD")
        return gain(push);

    for (const HeroData& hero : push.herolist()) {
        // A replacement needs an owned hero; without that check `addMyHero` would add an unknown
        // one. Any other status changes nothing.
        if (push.status() == "DEL")
            removeMyHero(hero.id());
        else if (push.status() == "REP" && client_.teamData.getMyHeroDataById(hero.id()))
            addMyHero(hero);
    }
}

void HeroDataProxy::addMyHero(HeroData hero)
{
    // Must come before the append: afterwards, the search by `id` could find and erase the new
    // entry. A replaced hero thus moves to the end of the list.
    removeMyHero(hero.id());
    *client_.teamData.team().add_heros() = std::move(hero);
}

void HeroDataProxy::removeMyHero(std::int64_t id)
{
    auto& heroes = *client_.teamData.team().mutable_heros();
    const auto found =
        std::find_if(heroes.begin(), heroes.end(), [=](const HeroData& hero) { return hero.id() == id; });
    if (found != heroes.end())
        heroes.erase(found);
}

void HeroDataProxy::gain(const PushHeroData& push)
{
    std::vector<HeroData> added;
    for (const HeroData& hero : push.herolist()) {
        // Heroes are added one by one, so this also catches an `id` that occurs twice in the same
        // push. A duplicate is reported and skipped, and the rest still go in.
        if (client_.teamData.getMyHeroDataById(hero.id())) {
            client_.viewUtil.showMsg("id重复");
            error(client_.host, "Hero %d (%d) is owned already", hero.id(), hero.heroid());
            continue;
        }
        addMyHero(hero);
        added.push_back(hero);
    }
    if (!added.empty())
        welcome(added);
}

void HeroDataProxy::welcome(const std::vector<HeroData>& added)
{
    std::vector<std::int64_t> heroIds;
    for (const HeroData& hero : added) {
        heroIds.push_back(hero.heroid());
        if (!isEverGet(hero.heroid()))
            newHeroList.add(hero);
    }

    // One hero of a new kind gets the view for new heroes; several at once, or a single known
    // kind, are shown together.
    if (heroIds.size() == 1 && !isEverGet(heroIds.front()))
        client_.viewUtil.showNewHeros();
    else
        client_.viewUtil.ShowHeros(heroIds);

    // Marked as known only at the end, since both checks above would otherwise find no new kind.
    for (const std::int64_t heroId : heroIds)
        if (!isEverGet(heroId))
            client_.teamData.setAlreadyGotHeros({heroId});
}

} // namespace annals
