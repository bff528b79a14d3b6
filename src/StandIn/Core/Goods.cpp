/*
 * Turns the goods lists of the data tables from text into ids with counts, and back.
 */
#include "StandIn/Core/Goods.h"

#include "StandIn/Core/Arguments.h"

#include <fmt/format.h>

namespace annals::standin {

GoodsList parseGoods(std::string_view text)
{
    GoodsList goods;
    for (const std::string_view entry : split(text, ",")) {
        if (entry.empty() || entry == "0")
            continue;
        // Without a colon, substr takes the whole entry and the count is 1: "1002:500,1021" gives
        // 500 of 1002 and one of 1021. An entry such as "1002:" has no numeral for its count and
        // throws.
        const auto colon = entry.find(':');
        const auto id = parseNumeral<int>(entry.substr(0, colon));
        const auto count = parseNumeral<std::int64_t>(colon == std::string_view::npos ? "1" : entry.substr(colon + 1));
        if (!id || !count)
            throw std::runtime_error(fmt::format("\"{}\" is no list of goods", text));
        goods.push_back({*id, *count});
    }
    return goods;
}

std::string toText(const GoodsList& goods)
{
    std::string text;
    for (const auto& [id, count] : goods)
        text += fmt::format("{}{}:{}", text.empty() ? "" : ",", id, count);
    return text;
}

} // namespace annals::standin
