#pragma once

#include "Game/Common/Data/ConfigRows.h"
#include "Protocol/Records.h"
#include "Records/Hero.pb.h"

#include <vector>

namespace annals {

class Client;

/// A hero of a list, with the values that it is filtered and sorted by.
struct ListedHero {
    HeroData data;
    int quality = 0;
    std::string prefabName;
    std::int64_t power = 0;
    int wiseup = 0;
    int level = 1;
    int configuredQuality = 1; ///< what the filter compares: 1 without a row
};

ListedHero listed(Client& client, const HeroData& hero);

/// The quality filter and the sort key of a hero list, and the rules that order it.
class HeroList {
public:
    enum SortType { Quality = 0, Power = 1, Awakening = 2, Level = 3, Faction = 4 };
    enum Area { Filter = 0, Sort = 1 };

    /// 0 for all heroes, or a quality from 1 to 6.
    int sortCond = 0;
    int sortType = Quality;
    std::vector<ListedHero> heroList;

    /// Applies a choice; true when the filter or the key changed.
    bool choose(std::optional<int> sortArea, int sortIndex);
    /// Filters the source in its order and sorts it by the key.
    void rebuild(std::vector<ListedHero> source);

    bool isSameCond(const ListedHero& hero) const;
    /// Stable: equal entries keep the order of the source.
    static void sortGridByType(std::vector<ListedHero>& heroes, int sortType);
};

} // namespace annals
