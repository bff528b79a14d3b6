/*
 * Turns a flag's name and text into a typed setting, and hands the host its share of the flags. A
 * table ties each name to a pointer to its member; set finds the row, and the member's type picks
 * the read overload that parses the text. A failed read leaves the member as it was and returns
 * what was expected, from which set makes its one-line message.
 */
#include "Game/Common/Global.h"

#include "Host/Services/GameDefine.h"
#include "Tables/Numeral.h"

#include <fmt/core.h>

#include <algorithm>
#include <ranges>
#include <variant>

namespace annals {
namespace {

struct Flag {
    std::string_view name;
    // One alternative for each member type in the table. A flag of a new type needs an alternative
    // here and a read overload below, or the code does not compile.
    std::variant<bool Global::*, int Global::*, Language Global::*, std::string Global::*,
        std::vector<std::string> Global::*>
        member;
};

constexpr Flag flags[] = {
    {"isRelease", &Global::isRelease},
    {"chIndex", &Global::chIndex},
    {"openGuide", &Global::openGuide},
    {"isSDKLogin", &Global::isSDKLogin},
    {"showLog", &Global::showLog},
    {"showNetLog", &Global::showNetLog},
    {"showErrorOnScreen", &Global::showErrorOnScreen},
    {"showFrameRate", &Global::showFrameRate},
    {"isLocal", &Global::isLocal},
    {"localLang", &Global::localLang},
    {"releaseServerList", &Global::releaseServerList},
    {"internalServerList", &Global::internalServerList},
    {"releaseAccounts", &Global::releaseAccounts},
    {"internalAccounts", &Global::internalAccounts},
    {"gamePort", &Global::gamePort},
    {"ChannelName", &Global::ChannelName},
    {"analyticsKey", &Global::analyticsKey},
    {"debugAccountIds", &Global::debugAccountIds},
    {"debugSignature", &Global::debugSignature},
    {"fallbackSkinName", &Global::fallbackSkinName},
};

/// What a value should have been; empty when it was read.
using Expected = std::string_view;

Expected read(std::string_view text, bool& value)
{
    if (text != "true" && text != "false" && text != "1" && text != "0")
        return "true or false";
    value = text == "true" || text == "1";
    return {};
}

Expected read(std::string_view text, int& value)
{
    const auto number = parseNumeral<int>(text);
    if (!number)
        return "a whole number";
    value = *number;
    return {};
}

Expected read(std::string_view text, Language& value)
{
    for (const Language language : {Language::SimpleChinese, Language::English}) {
        // Takes the name or the enum's number. Text that is no number parses to nothing, which
        // equals no language, so the loop goes on.
        if (text == nameOf(language) || parseNumeral<int>(text) == static_cast<int>(language)) {
            value = language;
            return {};
        }
    }
    return "SimpleChinese or English";
}

Expected read(std::string_view text, std::string& value)
{
    value = text;
    return {};
}

Expected read(std::string_view text, std::vector<std::string>& values)
{
    values.clear();
    // An empty text has no pieces and leaves the list empty, while "a,,b" gives three pieces with
    // an empty one in the middle. Blanks beside a comma are kept.
    for (const auto piece : std::views::split(text, ','))
        values.emplace_back(piece.begin(), piece.end());
    return {};
}

} // namespace

std::optional<std::string> Global::set(std::string_view flag, std::string_view value)
{
    const Flag* found = std::ranges::find(flags, flag, &Flag::name);
    if (found == std::end(flags))
        return fmt::format("there is no flag \"{}\"", flag);

    const Expected expected = std::visit([&](auto member) { return read(value, this->*member); }, found->member);
    if (!expected.empty())
        return fmt::format("the flag {} takes {}, not \"{}\"", flag, expected, value);
    return std::nullopt;
}

void Global::useServer(std::string_view url)
{
    // Removes each closing slash, so "host//" becomes "host", the form that the address members
    // are kept in.
    while (url.ends_with('/'))
        url.remove_suffix(1);
    releaseServerList = internalServerList = releaseAccounts = internalAccounts = url;
}

void Global::Init(GameDefine& gameDefine) const
{
    gameDefine.isRelease = isRelease;
    gameDefine.ShowLog = showLog;
    gameDefine.ShowNetLog = showNetLog;
    gameDefine.showErrorOnScreen = showErrorOnScreen;
    gameDefine.showFrameRate = showFrameRate;
}

std::string Global::channelCode() const
{
    // The size is signed, so a negative index compares correctly. With the defaults, row 2 of a
    // list of one name is out of range and gives the fallback.
    const bool listed = chIndex >= 0 && chIndex < std::ssize(ChannelName);
    return listed ? ChannelName[static_cast<std::size_t>(chIndex)] : "VZT";
}

} // namespace annals
