/*
 * Parses an event's config text into ladder rows by splitting at ever finer separators: commas for
 * rows, colons for fields, semicolons for goods and equals signs for id and count.
 */
#include "StandIn/Events/Ladder.h"

#include "Tables/Numeral.h"

#include <ranges>
#include <string>

namespace annals::standin {
namespace {

std::vector<std::string> piecesOf(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    for (const auto piece : std::views::split(text, separator)) {
        std::string_view part(piece.begin(), piece.end());
        // Dropping blanks shifts what follows: in "1:5::9=1" the empty third field vanishes, and
        // 9=1 becomes the rewards instead of the prize.
        if (part.find_first_not_of(" \t\r\n") != std::string_view::npos)
            pieces.emplace_back(part);
    }
    return pieces;
}

std::int64_t numberOf(std::string_view text)
{
    // Text that is not a number counts as 0 and does not fail the row.
    return parseNumeral<std::int64_t>(text).value_or(0);
}

GoodsList goodsOf(std::string_view field)
{
    GoodsList goods;
    for (const std::string& item : piecesOf(field, ';')) {
        const std::vector<std::string> values = piecesOf(item, '=');
        // A piece without both id and count is skipped.
        if (values.size() >= 2)
            goods.push_back({static_cast<int>(numberOf(values[0])), numberOf(values[1])});
    }
    return goods;
}

} // namespace

std::vector<LadderRow> parseLadder(std::string_view config)
{
    std::vector<LadderRow> rows;
    for (const std::string& text : piecesOf(config, ',')) {
        const std::vector<std::string> fields = piecesOf(text, ':');
        if (fields.size() < 2)
            continue;
        LadderRow row{static_cast<int>(numberOf(fields[0])), numberOf(fields[1]), {}, {}};
        if (fields.size() > 2)
            row.rewards = goodsOf(fields[2]);
        if (fields.size() > 3)
            row.prize = goodsOf(fields[3]);
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace annals::standin
