#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace annals::standin {

/// The ids under which currencies stand in rewards and prices. They never lie in the bag.
namespace item {
inline constexpr int exp = 1001;
inline constexpr int gold = 1002;
inline constexpr int diamonds = 1003;
inline constexpr int power = 1004; ///< the team's lasting bonus
inline constexpr int friendship = 1005;
inline constexpr int contribution = 1006;
} // namespace item

inline constexpr int firstHeroId = 10000;
inline constexpr int weaponSlot = 1; ///< the `type` of a weapon among the equipment

/// So many of a currency, an item, a piece of equipment or (from `firstHeroId`) a hero.
struct Goods {
    int id = 0;
    std::int64_t count = 1;

    bool operator==(const Goods&) const = default;
};

using GoodsList = std::vector<Goods>;

/// From "1002:500,1021:3". An id alone counts once, and "" and "0" are nothing. Other text is a fault of the data.
GoodsList parseGoods(std::string_view text);
std::string toText(const GoodsList& goods);

} // namespace annals::standin
