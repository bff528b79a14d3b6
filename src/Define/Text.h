#pragma once

#include "Define/ValueText.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace annals {

/// The pieces between separators, empty ones included; none for an empty text.
std::vector<std::string> split(std::string_view text, std::string_view separator);
/// As `split`, but nothing in place of no pieces.
std::optional<std::vector<std::string>> StrSplit(std::string_view text, std::string_view separator);
/// The pieces as whole numbers, without the blank ones. A piece that is no number gives 0.
std::vector<std::int64_t> splitIntegers(std::string_view text, std::string_view separator);

template <class Range>
std::string join(const Range& values, std::string_view separator)
{
    std::string text;
    std::string_view before;
    for (const auto& value : values) {
        text.append(before).append(ValueText(value).text());
        before = separator;
    }
    return text;
}

std::string Replace(std::string_view text, std::string_view what, std::string_view with);
std::string Trim(std::string_view text);
/// Empty, or only white space.
bool isBlank(std::string_view text);
/// What joins a request's parameters: typed text that holds it would split them.
inline constexpr std::string_view requestSeparator = "\xCE\xA9"; // Ω
/// Typed text without the `requestSeparator`.
std::string withoutSeparators(std::string_view text);
/// Whether two texts are the same when the case of Latin letters is not looked at.
bool sameIgnoringCase(std::string_view one, std::string_view other);

std::string fillWith(std::string_view pattern, std::span<const ValueText> values);
std::string formatWith(std::string_view message, std::span<const ValueText> values);

/// Puts the values in place of "{1}", "{2}" and so on: `fill("通关 {1} 后开放", title)`. A placeholder without a value
/// stays as written, and what a value holds is never taken for one.
template <class... Values>
std::string fill(std::string_view pattern, const Values&... values)
{
    return fillWith(pattern, std::vector<ValueText>{ValueText(values)...});
}

/// The same for "%s" and "%d", in order: `formatMessage("所需战力:%d", need)`. Either takes a value of any type.
template <class... Values>
std::string formatMessage(std::string_view message, const Values&... values)
{
    return formatWith(message, std::vector<ValueText>{ValueText(values)...});
}

struct Position {
    double x = 0;
    double y = 0;
    double z = 0;

    bool operator==(const Position&) const = default;
};

/// Reads "x,y,z". A part that is missing or no number is 0.
Position TranPosition(std::string_view text);

/// 1 to 99 in Chinese numerals; otherwise empty.
std::string NumToChar(int number);
/// The same for a digit font whose "0" is the picture of ten: 25 gives "205".
std::string NumToWord(int number);

/// For a value in a query: blanks become "+".
std::string EncodeURI(std::string_view text);
/// Leaves "+" as it is.
std::string DecodeURI(std::string_view text);

} // namespace annals
