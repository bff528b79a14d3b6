/*
 * Lets JSON values serve as tables in which arrays count from 1 and a null entry is as good as
 * absent. Lookups, counts and merges get these rules from entriesOf(), which pairs each key with a
 * pointer to its value. Such pointers hold only while the record lives and is not restructured.
 * Text from outside enters through DecodeJsonString(), which limits nesting on behalf of the
 * recursive functions here.
 */
#include "Define/DynamicValues.h"

#include "Define/Logging.h"
#include "Host/Base/Utf8.h"
#include "Host/Services/Files.h"

#include <algorithm>
#include <fmt/core.h>
#include <stdexcept>

namespace annals {
namespace {

/// Copying and writing a value recurse, so what comes from outside may not nest without end.
constexpr int maxDepth = 64;

// The key is a copy, but the value still belongs to the record.
struct Entry {
    Value key;
    const Value* value;
};

// For [5, null, 7] the keys are 1 and 3, as a null is skipped but still counted. In order, the
// walk ends at the null and gives only key 1, and an object gives nothing.
std::vector<Entry> entriesOf(const Value& record, bool inOrder = false)
{
    std::vector<Entry> entries;
    if (!record.is_structured() || (inOrder && !record.is_array()))
        return entries;

    int position = 0;
    for (const auto& item : record.items()) {
        ++position;
        if (!item.value().is_null())
            entries.push_back({record.is_array() ? Value(position) : Value(item.key()), &item.value()});
        else if (inOrder)
            break;
    }
    return entries;
}

Value* entryAt(Value& record, const Value& key)
{
    // The cast takes back only the const that entriesOf() added, since the record came in as
    // changeable.
    for (const Entry& entry : entriesOf(record))
        if (entry.key == key)
            return const_cast<Value*>(entry.value);
    return nullptr;
}

// A string comes without quotes, anything else as its JSON text.
std::string plainText(const Value& value)
{
    return value.is_string() ? value.get<std::string>() : EncodeJsonString(value);
}

// Children line up under the plus sign of the first one: {"ab": {"c": 1, "d": 2}} gives "+ab+c
// [1]" and, below it, "+d [2]" after three spaces, one for the rail and two for the key.
std::string dumpTree(const Value& record, const std::string& indent, bool hideTexts)
{
    const auto entries = entriesOf(record);
    std::vector<std::string> lines;
    for (const Entry& entry : entries) {
        const std::string key = plainText(entry.key);
        const Value& value = *entry.value;
        if (value.is_structured()) {
            // The rail is drawn only while more siblings follow below.
            const char rail = &entry == &entries.back() ? ' ' : '|';
            const std::string inner = indent + rail + std::string(utf8::length(key), ' ');
            lines.push_back(fmt::format("+{}{}", key, dumpTree(value, inner, hideTexts)));
        } else {
            lines.push_back(
                fmt::format("+{} [{}]", key, hideTexts && value.is_string() ? "type: string" : plainText(value)));
        }
    }
    return join(lines, "\n" + indent);
}

} // namespace

bool IsNumber(const Value& value)
{
    return value.is_number();
}

bool IsString(const Value& value)
{
    return value.is_string();
}

bool IsNilOrEmpty(const Value& value)
{
    // A JSON text is never `empty()`: only comparing it finds the empty one.
    return value.is_null() || value == ""; // NOLINT(readability-container-size-empty)
}

// Null, blank text and empty tables are empty; numbers and booleans are not, so 0 and false count
// as filled.
bool IsEmpty(const Value& value)
{
    return value.is_string() ? isBlank(value.get_ref<const std::string&>()) : value.empty();
}

bool IsEmptyString(const Value& value)
{
    return !value.is_string() || value == ""; // NOLINT(readability-container-size-empty): as above
}

// Anything that is not a table counts as an empty one. An array holding only nulls does not,
// although CountTable() gives 0 for it.
bool IsEmptyTable(const Value& value)
{
    return !value.is_structured() || value.empty();
}

// Gives the key of the first equal value, such as 2 for 9 in [7, 9]. An empty value is never
// found, even where the record holds one.
std::optional<Value> IsMember(const Value& value, const Value& record, bool inOrder)
{
    if (IsEmpty(value))
        return std::nullopt;
    for (const Entry& entry : entriesOf(record, inOrder))
        if (*entry.value == value)
            return std::make_optional(entry.key);
    return std::nullopt;
}

std::optional<Value> IsMemberKey(const Value& key, const Value& record, bool inOrder)
{
    if (IsEmpty(key))
        return std::nullopt;
    for (const Entry& entry : entriesOf(record, inOrder))
        if (entry.key == key)
            return std::make_optional(key);
    return std::nullopt;
}

Value DecodeJsonString(std::string_view text)
{
    // A part for which this returns false is left out while what surrounds it stays. Malformed
    // text throws nothing and ends as null.
    const auto shallow = [](int depth, Value::parse_event_t, Value&) { return depth <= maxDepth; };
    Value value = Value::parse(text, shallow, false);
    return value.is_discarded() ? Value() : std::move(value);
}

std::string EncodeJsonString(const Value& value)
{
    // Bytes that are not valid UTF-8 become replacement characters; by default they would throw.
    return value.dump(-1, ' ', false, Value::error_handler_t::replace);
}

Value DecodeJsonFile(const Files& files, std::string_view path)
{
    // A missing file, malformed text and a lone number or string all end as an empty object, so
    // callers always get a table.
    Value value = DecodeJsonString(files.ReadContentFromFile(path).value_or(""));
    return value.is_structured() ? std::move(value) : Value::object();
}

// Merges into what the file holds: {"b": 3, "c": null} written over {"a": 1, "b": 2} leaves {"a":
// 1, "b": 3}. A null therefore cannot remove an entry, and an array in the file gives way to an
// object.
bool EncodeJsonFile(Files& files, std::string_view path, const Value& record)
{
    return files.WriteContentToFile(path, EncodeJsonString(AttachMapTable(record, DecodeJsonFile(files, path))));
}

Value EnumGenerator(const std::vector<std::string>& names, int start)
{
    if (names.empty())
        throw std::invalid_argument("Enum table is nil");
    Value numbers = Value::object();
    // A repeated name keeps its last number: A, B, A from 0 gives A 2 and B 1.
    for (const std::string& name : names)
        numbers[name] = start++;
    return numbers;
}

// For {"a": 0, "b": "", "c": null} the count is 2, or 1 when only filled entries count.
int CountTable(const Value& record, bool onlyFilled)
{
    const auto counts = [=](const Entry& entry) { return !onlyFilled || !IsEmpty(*entry.value); };
    return static_cast<int>(std::ranges::count_if(entriesOf(record), counts));
}

std::pair<std::vector<Value>, std::vector<Value>> SortByKey(const Value& record)
{
    auto entries = entriesOf(record);
    // Keys of one record are all numbers or all strings, so the comparison never mixes kinds.
    // Strings go by their characters, which puts "10" before "2".
    std::ranges::sort(entries, [](const Entry& a, const Entry& b) { return a.key < b.key; });

    std::pair<std::vector<Value>, std::vector<Value>> sorted;
    for (const Entry& entry : entries) {
        sorted.first.push_back(entry.key);
        sorted.second.push_back(*entry.value);
    }
    return sorted;
}

void TrimTable(Value& sequence)
{
    // Later elements move up, so their positions change.
    if (sequence.is_array())
        std::erase_if(sequence.get_ref<Value::array_t&>(), IsEmpty);
}

bool ExchangeTable(Host& host, Value& record, const Value& keyA, const Value& keyB)
{
    if (IsEmptyTable(record))
        return false;
    // Both are found before anything is swapped, so a missing or empty one leaves the record as it
    // was.
    Value* a = entryAt(record, keyA);
    Value* b = entryAt(record, keyB);
    if (!a || !b || IsEmpty(*a) || IsEmpty(*b)) {
        warn(host, "Exchange key not found!");
        return false;
    }
    a->swap(*b);
    return true;
}

Value CopyTable(const Value& value)
{
    return value;
}

Value AttachMapTable(const Value& from, Value into)
{
    if (!into.is_object())
        into = Value::object();
    // An array's positions become text keys, "1" for its first element. Entries already there
    // under the same key are replaced.
    for (const Entry& entry : entriesOf(from))
        into[plainText(entry.key)] = *entry.value;
    return into;
}

// The list to append is taken by value, so a list can be appended to itself without its growth
// disturbing the pointers being read. A null target becomes an array with the first element, and
// the source is read only up to its first null.
void AttachListTable(Value& into, Value from)
{
    if (!into.is_array() && !into.is_null())
        return;
    for (const Entry& entry : entriesOf(from, true))
        into.push_back(*entry.value);
}

std::pair<Value, Value> SwitchData(Value a, Value b)
{
    return {std::move(b), std::move(a)};
}

void plogValue(Host& host, const Value& value, std::string_view title)
{
    // Leaves before the dump is built, which for a large table is the costly part.
    if (!debugLogIsOn(host))
        return;

    const std::string rule(34, '-');
    log(host, fmt::format("[[{} {}", rule, title));
    if (!value.is_structured())
        log(host, value.is_null() ? "NULL" : plainText(value));
    else if (!value.empty())
        log(host, "\n" + dumpTree(value, "", title.find("tree") != title.npos));
    log(host, rule + "]]\n");
}

// A title with "tree" in it is no matter here, unlike in plogValue(): texts are written out. The
// recursion ends at plain values, where entriesOf() finds nothing, and each level is set in by two
// more spaces.
void printTable(Host& host, const Value& record, std::string_view prefix)
{
    for (const auto& [key, value] : entriesOf(record)) {
        const std::string path = fmt::format("{}.{}", prefix, plainText(key));
        log(host, value->is_string() ? fmt::format("{} => {}", path, plainText(*value)) : path + value->type_name());
        printTable(host, *value, "  " + path);
    }
}

} // namespace annals
