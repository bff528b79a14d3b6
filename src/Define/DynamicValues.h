#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace annals {

class Files;
class Host;

/// A value whose kind is known only at run time. Null is the absent value; objects and arrays are both records, and
/// an array is keyed from 1. This header is slow to compile: never include it from another header.
using Value = nlohmann::ordered_json;

bool IsNumber(const Value& value);
bool IsString(const Value& value);
bool IsNilOrEmpty(const Value& value);
/// Absent, a record without entries, or a blank text.
bool IsEmpty(const Value& value);
/// No text, or the empty one.
bool IsEmptyString(const Value& value);
/// No record, or one without entries.
bool IsEmptyTable(const Value& value);

template <class Class, class Base>
bool typeofClass(const Base* object)
{
    return dynamic_cast<const Class*>(object) != nullptr;
}

/// The key of the first entry that equals a value; with `inOrder`, only of a sequence up to its first gap.
std::optional<Value> IsMember(const Value& value, const Value& record, bool inOrder = false);
std::optional<Value> IsMemberKey(const Value& key, const Value& record, bool inOrder = false);

/// Absent for a text that is no JSON.
Value DecodeJsonString(std::string_view text);
std::string EncodeJsonString(const Value& value);
/// A file that is missing or damaged reads as an empty record.
Value DecodeJsonFile(const Files& files, std::string_view path);
/// Writes the record's entries over those of the file and keeps the others. Whether the file was written.
bool EncodeJsonFile(Files& files, std::string_view path, const Value& record);

/// Numbers the names. Throws `std::invalid_argument` when there are none.
Value EnumGenerator(const std::vector<std::string>& names, int start = 1);

int CountTable(const Value& record, bool onlyFilled = false);
/// The keys in ascending order, and their values.
std::pair<std::vector<Value>, std::vector<Value>> SortByKey(const Value& record);
/// Removes the empty elements of a sequence.
void TrimTable(Value& sequence);
/// Whether the two entries were exchanged; an empty one is a warning.
bool ExchangeTable(Host& host, Value& record, const Value& keyA, const Value& keyB);
Value CopyTable(const Value& value);
Value AttachMapTable(const Value& from, Value into = Value::object());
void AttachListTable(Value& into, Value from);
std::pair<Value, Value> SwitchData(Value a, Value b);

/// `plog` for a whole value: writes it between banners, a record as a tree.
void plogValue(Host& host, const Value& value, std::string_view title = "NoTittle");
/// One line for each entry, nested ones included.
void printTable(Host& host, const Value& record, std::string_view prefix);

} // namespace annals
