#pragma once

#include "StandIn/Core/Goods.h"

#include <string_view>
#include <vector>

namespace annals::standin {

/// A row of an event's configuration: "step:target:id=count;id=count:id=count". Which fields an event uses is its own.
struct LadderRow {
    int step = 0;
    std::int64_t target = 0;
    GoodsList rewards;
    GoodsList prize; ///< the fourth field
};

/// Blank pieces are dropped, as the client drops them. A row without a step is left out.
std::vector<LadderRow> parseLadder(std::string_view config);

} // namespace annals::standin
