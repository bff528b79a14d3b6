#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace annals {

/// A view of one row, valid while its table lives. The empty row has no columns, so reading a row that is missing
/// gives the fallbacks. A number may be written as a JSON number or as a text.
class Row {
public:
    struct Cell {
        std::string column;
        std::string text;
        std::vector<std::string> items;
    };

    Row() = default;
    explicit Row(const std::vector<Cell>& cells)
        : cells_(&cells)
    {
    }

    explicit operator bool() const { return cells_ != nullptr; }
    bool operator==(const Row&) const = default;

    bool has(std::string_view column) const { return find(column) != nullptr; }
    /// A number gives its digits, a missing column "".
    const std::string& text(std::string_view column) const;
    /// Nothing when the column is missing or not numeric.
    std::optional<double> number(std::string_view column) const;
    /// A fraction is cut toward zero.
    std::int64_t integer(std::string_view column, std::int64_t fallback = 0) const;
    double real(std::string_view column, double fallback = 0) const { return number(column).value_or(fallback); }
    /// The items of a column that holds an array.
    std::span<const std::string> list(std::string_view column) const;

private:
    const Cell* find(std::string_view column) const;

    const std::vector<Cell>* cells_ = nullptr;
};

} // namespace annals
