/*
 * Turns hero records into list entries and keeps the list filtered and sorted. choose() only
 * stores a new filter or sort type and reports whether anything changed; the list itself changes
 * in rebuild(), which takes a full set of entries, drops those that fail the filter and sorts the
 * rest.
 */
#include "Game/Hero/Logic/HeroList.h"

#include "Game/Common/Client.h"
#include "Game/Common/Data/HeroDataProxy.h"

#include <algorithm>

namespace annals {
namespace {

constexpr int highestQuality = 6;

// Whether `a` goes before `b`.
bool precedes(const ListedHero& a, const ListedHero& b, int sortType)
{
    switch (sortType) {
    // Equal qualities fall back to the prefab name in ascending order; the other sort types leave
    // ties undecided.
    case HeroList::Quality: return a.quality != b.quality ? a.quality > b.quality : a.prefabName < b.prefabName;
    case HeroList::Power: return a.power > b.power;
    case HeroList::Awakening: return a.wiseup > b.wiseup;
    case HeroList::Level: return a.level > b.level;
    default: return false;
    }
}

} // namespace

ListedHero listed(Client& client, const HeroData& hero)
{
    const HeroConfig config = client.heroDataProxy.getHeroCfgById(hero.heroid());
    ListedHero entry{.data = hero};
    // Without a configuration this quality, which the sort uses, is 0; the filter compares
    // configuredQuality instead.
    entry.quality = config ? config.getHeroQuality() : 0;
    entry.configuredQuality = config.getHeroQuality();
    entry.prefabName = config.getHeroAtlasName();
    entry.level = hero.has_level() ? hero.level() : 1;
    entry.wiseup = hero.wiseup();
    entry.power = client.heroDataProxy.getHeroAbility(hero.heroid(), entry.level, entry.wiseup, hero.strengthen());
    return entry;
}

bool HeroList::choose(std::optional<int> sortArea, int sortIndex)
{
    int cond = sortCond;
    int type = sortType;
    // Filter replaces the condition and any other area the sort type. With no area both stay, and
    // the result is false.
    if (sortArea)
        (*sortArea == Filter ? cond : type) = sortIndex;
    if (cond == sortCond && type == sortType)
        return false;
    sortCond = cond;
    sortType = type;
    return true;
}

void HeroList::rebuild(std::vector<ListedHero> source)
{
    std::erase_if(source, [this](const ListedHero& hero) { return !isSameCond(hero); });
    sortGridByType(source, sortType);
    heroList = std::move(source);
}

bool HeroList::isSameCond(const ListedHero& hero) const
{
    if (sortCond == 0)
        return true;
    // A condition outside 1 to 6 matches no hero, so the list comes out empty; 0 lets everyone
    // through.
    return sortCond >= 1 && sortCond <= highestQuality && sortCond == hero.configuredQuality;
}

void HeroList::sortGridByType(std::vector<ListedHero>& heroes, int sortType)
{
    // Stability matters: heroes that tie, or a sort type that precedes() does not know, keep the
    // order of the source.
    std::ranges::stable_sort(
        heroes, [sortType](const ListedHero& a, const ListedHero& b) { return precedes(a, b, sortType); });
}

} // namespace annals
