#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace annals {

class Client;
class Log;
class Table;

/// A hero that stands on the page, as the totals see it.
struct CampHero {
    std::int64_t onlyId = 0;
    std::int64_t heroId = 0;
    std::vector<std::int64_t> skills;
    int xg = 0;
    int fy = 0;
    int sb = 0;
    int wz = 0;
};

/// The page's four properties, raised by combination skills and the guild badge, and the chance that a skill comes
/// off, from 0 to 1.
struct CampTotals {
    int xg = 0;
    int fy = 0;
    int sb = 0;
    int wz = 0;
    double chance = 0;
};

CampTotals campTotals(const std::vector<CampHero>& page, const Table& skills, int badgeLevel, Log& log);

/// The chance as the board shows it: "35%", "12.5%".
std::string chanceText(double chance);

} // namespace annals
