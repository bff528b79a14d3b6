#pragma once

#include <cstdint>
#include <iterator>

namespace annals {

/// What a level of the guild's badge adds to the team's four properties, and the funds that the next level costs.
struct BadgeLevel {
    int xg = 0;
    int fy = 0;
    int sb = 0;
    int wz = 0;
    std::int64_t nextLevelCost = 0;
};

/// From level 1 on.
inline constexpr BadgeLevel badgeInfo[] = {
    {1, 0, 0, 0, 6'000'000},
    {1, 1, 0, 0, 9'000'000},
    {1, 1, 1, 0, 15'000'000},
    {1, 1, 1, 1, 21'000'000},
    {2, 1, 1, 1, 24'000'000},
    {2, 2, 1, 1, 30'000'000},
    {2, 2, 2, 1, 45'000'000},
    {2, 2, 2, 2, 60'000'000},
    {3, 2, 2, 2, 90'000'000},
    {3, 2, 2, 3, 0},
};
inline constexpr int maxBadgeLevel = std::size(badgeInfo);

/// All zeros for a level that does not exist.
constexpr BadgeLevel badgeAt(int level)
{
    return level >= 1 && level <= maxBadgeLevel ? badgeInfo[level - 1] : BadgeLevel{};
}

} // namespace annals
