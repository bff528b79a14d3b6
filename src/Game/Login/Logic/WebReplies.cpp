/*
 * Turns JSON replies into server lists, announcements and account replies. Each reader parses the
 * text, checks the shape of the result and then takes the fields through `textOf` and `numberOf`,
 * so a missing field gives an empty text or a default and doesn't spoil the rest.
 */
#include "Game/Login/Logic/WebReplies.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace annals {
namespace {

using Json = nlohmann::json;

Json parse(std::string_view text)
{
    // The `false` turns parse exceptions off: damaged text gives a discarded value, which is
    // neither array nor object, so the callers' shape checks turn it down.
    return Json::parse(text, nullptr, false);
}

bool isRecord(const Json& value)
{
    return value.is_object() && !value.empty();
}

// The services write a number now as a number and now as a text, so these two read either.

std::string textOf(const Json& record, const char* key)
{
    const auto field = record.find(key);
    if (field == record.end())
        return {};
    if (field->is_string())
        return field->get<std::string>();
    // The number 7 becomes the text "7"; a boolean, null, array or object reads as empty.
    return field->is_number() ? field->dump() : "";
}

std::optional<int> numberOf(const Json& record, const char* key)
{
    const std::string text = textOf(record, key);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be one number that fits an int: "12" gives 12, while "12a", "1.5" and
    // an empty text give nothing.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

ServerInfo readServer(const Json& record)
{
    // A number without a name in ServerStatus is kept as it came; a missing or unreadable one
    // becomes Unknown.
    const std::optional<int> status = numberOf(record, "status");
    return {
        .sid = textOf(record, "sid"),
        .serverName = textOf(record, "serverName"),
        .serverIp = textOf(record, "serverIp"),
        .status = status ? ServerStatus(*status) : ServerStatus::Unknown,
        .tips = textOf(record, "tips"),
    };
}

} // namespace

ServerList readServerList(std::string_view json)
{
    const Json records = parse(json);
    if (!records.is_array())
        return {};

    ServerList servers;
    // An entry that is empty or no object is skipped, and the others still count.
    for (const Json& record : records)
        if (isRecord(record))
            servers.push_back(readServer(record));
    return servers;
}

std::optional<std::string> readAnnouncement(std::string_view json)
{
    const Json record = parse(json);
    return isRecord(record) ? std::optional(textOf(record, "tips")) : std::nullopt;
}

std::optional<AccountReply> readAccountReply(std::string_view json)
{
    const Json record = parse(json);
    if (!isRecord(record))
        return std::nullopt;
    // A reply without a readable `ret` becomes Unknown, so it can't pass for a success.
    return AccountReply{
        .ret = numberOf(record, "ret").value_or(AccountReply::Unknown),
        .msg = textOf(record, "msg"),
        .userId = textOf(record, "userId"),
        .key = textOf(record, "key"),
        .time = textOf(record, "time"),
    };
}

} // namespace annals
