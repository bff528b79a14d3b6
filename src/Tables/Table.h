#pragma once

#include "Tables/Row.h"

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace annals {

/// A table that is missing or damaged. The message is one line that names the file.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A configuration table: a JSON object whose values are rows or lists of rows. An array of them counts as keyed from
/// "1". It never changes, and copies share their rows.
class Table {
public:
    struct Entry {
        std::string key;
        std::int64_t id = 0; ///< The key as a number; 0 when it is none.
        bool isList = false; ///< Written as a list of rows, and not as one row.
        std::vector<Row> rows;

        Row row() const { return rows.empty() ? Row() : rows.front(); }
    };

    Table();
    static Table load(const std::filesystem::path& file);
    /// `name` stands for the file in an error. A blank text or `null` is an empty table.
    static Table parse(std::string_view json, std::string_view name = "table");

    /// The row of a key, or the first of its list; the empty row when there is none.
    Row row(std::string_view key) const;
    Row row(std::int64_t id) const;
    /// All rows of a key; none when it is missing.
    std::span<const Row> rows(std::string_view key) const;
    std::span<const Row> rows(std::int64_t id) const;
    const Entry* find(std::string_view key) const;
    const Entry* find(std::int64_t id) const;

    /// In file order.
    std::span<const Entry> entries() const;
    std::size_t size() const { return entries().size(); }

private:
    struct Content;
    class Builder;

    std::shared_ptr<const Content> content_;
};

} // namespace annals
