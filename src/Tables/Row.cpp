/*
 * Finds cells by a linear search, where the first cell of a name wins, and parses their text anew
 * on each call. A missing row or column reads as an empty text, which is no numeral, and so ends
 * in the fallback.
 */
#include "Tables/Row.h"

#include "Tables/Numeral.h"

#include <cmath>

namespace annals {

const std::string& Row::text(std::string_view column) const
{
    static const std::string none;
    const Cell* cell = find(column);
    return cell ? cell->text : none;
}

std::optional<double> Row::number(std::string_view column) const
{
    const auto value = parseNumeral<double>(text(column));
    // from_chars also accepts "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::int64_t Row::integer(std::string_view column, std::int64_t fallback) const
{
    // Tried first, because a double would round whole numbers beyond 2^53. "2.7" fails here and
    // becomes 2 below.
    if (const auto whole = parseNumeral<std::int64_t>(text(column)))
        return *whole;

    // Just under the largest int64, about 9.22e18, since casting a double out of range is
    // undefined.
    constexpr double wholeLimit = 9e18;
    const auto value = number(column);
    return value && std::abs(*value) < wholeLimit ? static_cast<std::int64_t>(*value) : fallback;
}

std::span<const std::string> Row::list(std::string_view column) const
{
    const Cell* cell = find(column);
    return cell ? cell->items : std::span<const std::string>();
}

const Row::Cell* Row::find(std::string_view column) const
{
    if (!cells_)
        return nullptr;
    for (const Cell& cell : *cells_) {
        if (cell.column == column)
            return &cell;
    }
    return nullptr;
}

} // namespace annals
