#pragma once

#include "Game/Common/Tools/ItemCount.h"

#include <string>
#include <string_view>
#include <vector>

namespace annals {

/// One row of an event's configuration string: "step:target:id=count;id=count", and for some events a fourth field.
struct ActRowCfg {
    /// Its place among all rows of the string, from 0: the server's claim states follow it.
    int position = 0;
    std::int64_t step = 0;
    /// The second field: a ladder's target, or the exchange's token.
    std::int64_t target = 0;
    /// As written, for the condition text.
    std::string targetText;
    std::vector<ItemCount> rewards;
    std::vector<ItemCount> extra;
};

/// The rows that a pane can show. A string without all four levels has none; a row without a numeric step and second
/// field, or without a third field, is left out, and so is an item without two numbers.
std::vector<ActRowCfg> parseActRows(std::string_view config);

} // namespace annals
