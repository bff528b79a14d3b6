#pragma once

#include "Protocol/Records.h"
#include "Records/Hero.pb.h"
#include "Records/Team.pb.h"

#include <cstdint>
#include <set>
#include <vector>

namespace annals {

class Client;

/// Whether a hero stands on any formation page of the record.
bool standsOnPage(const TeamBaseData& team, std::int64_t onlyId);

/// The heroes that may be dismissed: not the role, on no page; the best quality first, then by configuration id and
/// unique id.
std::vector<HeroData> dismissible(Client& client);

/// Who is selected once the dismissed heroes leave `list`: the same hero, else the first one after it that stays,
/// else the nearest before it; 0 for nobody.
std::int64_t selectionAfter(
    const std::vector<std::int64_t>& list, std::int64_t selected, const std::set<std::int64_t>& dismissed);

} // namespace annals
