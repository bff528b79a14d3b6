/*
 * Turns JSON text into rows that can be looked up by key or by number. The builder takes the
 * parser's events and appends cells and entries to a Content; when the text is read to its end,
 * parse() indexes the entries and hands the Content to the table as const. Rows, index pointers
 * and key views all point into that one Content, so they hold as long as some copy of the table
 * shares it.
 */
#include "Tables/Table.h"

#include "Tables/Numeral.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <deque>
#include <fstream>
#include <sstream>
#include <unordered_map>

namespace annals {

struct Table::Content {
    std::deque<std::vector<Row::Cell>> cells; // a deque, because rows point into it
    std::vector<Entry> entries;
    // Views of the keys inside entries, so entries must not grow or move once this is filled.
    std::unordered_map<std::string_view, const Entry*> byKey;
    std::unordered_map<std::int64_t, const Entry*> byId;
};

/// Fills the rows straight from the parser's events, without building a document first.
class Table::Builder final : public nlohmann::json::json_sax_t {
public:
    explicit Builder(Content& content)
        : content_(content)
    {
    }

    const std::string& problem() const { return problem_; }

    // A null leaves no cell, so its column reads as missing. Within a list it is skipped: [1,
    // null, 2] gives two items.
    bool null() override { return true; }
    bool boolean(bool value) override { return put(value ? "true" : "false"); }
    bool number_integer(number_integer_t value) override { return put(fmt::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override { return put(fmt::to_string(value)); }
    bool number_float(number_float_t value, const string_t&) override { return put(fmt::to_string(value)); }
    bool string(string_t& value) override { return put(value); }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return open(false); }
    bool start_array(std::size_t) override { return open(true); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(string_t& name) override
    {
        key_ = name;
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override
    {
        problem_ = fmt::format("invalid JSON at byte {}", position);
        return false;
    }

private:
    // What the innermost open bracket stands for. places_ holds one for each open bracket above
    // the Outside at its bottom, so back() tells where the next value belongs.
    enum class Place { Outside, KeyedTable, NumberedTable, RowList, Row, Items, Unread };

    bool open(bool isArray)
    {
        places_.push_back(enter(isArray));
        return true;
    }

    bool close()
    {
        places_.pop_back();
        return true;
    }

    // Chooses the place for a bracket that opens, from the place around it. In {"7": [{"a": [1,
    // 2]}]} the brackets become KeyedTable, RowList, Row and Items in turn. Whatever is nested
    // deeper is Unread, and so is all within it.
    Place enter(bool isArray)
    {
        switch (places_.back()) {
        case Place::Outside: return isArray ? Place::NumberedTable : Place::KeyedTable;
        // An array has no keys, so the entry's position serves: the first gets "1".
        case Place::NumberedTable: key_ = fmt::to_string(content_.entries.size() + 1); [[fallthrough]];
        case Place::KeyedTable:
            content_.entries.push_back({.key = key_, .isList = isArray});
            return isArray ? Place::RowList : startRow();
        case Place::RowList: return isArray ? Place::Unread : startRow();
        case Place::Row:
            // The cell is added for a nested object too, so has() finds the column though its
            // content is not read.
            content_.cells.back().push_back({.column = key_});
            return isArray ? Place::Items : Place::Unread;
        default: return Place::Unread;
        }
    }

    Place startRow()
    {
        // Rows of a table tend to have the same columns, so the last row's width is a good guess.
        const std::size_t usualWidth = content_.cells.empty() ? 0 : content_.cells.back().size();
        content_.cells.emplace_back().reserve(usualWidth);
        content_.entries.back().rows.emplace_back(content_.cells.back());
        return Place::Row;
    }

    bool put(std::string text)
    {
        if (places_.back() == Place::Row)
            content_.cells.back().push_back({.column = key_, .text = std::move(text)});
        else if (places_.back() == Place::Items)
            content_.cells.back().back().items.push_back(std::move(text));
        else if (places_.back() == Place::Outside)
            problem_ = "not a table";
        // False stops the parser. That happens for a lone value such as 5, while values in places
        // without cells are passed over.
        return problem_.empty();
    }

    Content& content_;
    std::vector<Place> places_{Place::Outside};
    std::string key_;
    std::string problem_;
};

Table::Table()
    : content_(std::make_shared<Content>())
{
}

Table Table::load(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    // On Linux a directory can be opened as a stream, so the stream's state alone does not tell.
    if (!stream || std::filesystem::is_directory(file))
        throw TableError(fmt::format("{}: cannot be read", file.string()));

    std::ostringstream text;
    text << stream.rdbuf();
    return parse(text.view(), file.string());
}

Table Table::parse(std::string_view json, std::string_view name)
{
    Table table;
    // The parser would report a blank text as an error.
    if (json.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return table;

    const auto content = std::make_shared<Content>();
    Builder builder(*content);
    if (!nlohmann::json::sax_parse(json.data(), json.data() + json.size(), &builder))
        throw TableError(fmt::format("{}: {}", name, builder.problem()));

    // Pointers to the entries are taken only now that the vector has stopped growing. Of two equal
    // keys the later one is found, while entries() lists both. "7" and "07" are two keys but share
    // the id 7, where again the later wins.
    for (Entry& entry : content->entries) {
        content->byKey[entry.key] = &entry;
        if (const auto id = parseNumeral<std::int64_t>(entry.key)) {
            entry.id = *id;
            content->byId[*id] = &entry;
        }
    }
    table.content_ = content;
    return table;
}

Row Table::row(std::string_view key) const
{
    const Entry* entry = find(key);
    return entry ? entry->row() : Row();
}

Row Table::row(std::int64_t id) const
{
    const Entry* entry = find(id);
    return entry ? entry->row() : Row();
}

std::span<const Row> Table::rows(std::string_view key) const
{
    const Entry* entry = find(key);
    return entry ? entry->rows : std::span<const Row>();
}

std::span<const Row> Table::rows(std::int64_t id) const
{
    const Entry* entry = find(id);
    return entry ? entry->rows : std::span<const Row>();
}

const Table::Entry* Table::find(std::string_view key) const
{
    const auto found = content_->byKey.find(key);
    return found == content_->byKey.end() ? nullptr : found->second;
}

const Table::Entry* Table::find(std::int64_t id) const
{
    const auto found = content_->byId.find(id);
    return found == content_->byId.end() ? nullptr : found->second;
}

std::span<const Table::Entry> Table::entries() const
{
    return content_->entries;
}

} // namespace annals
