/*
 * Splits, trims, compares, fills and encodes text with functions that keep no state between calls.
 * `split` is the base of `StrSplit`, `splitIntegers` and `TranPosition`, so its rule for empty
 * input reaches all three, and `isBlank` decides for `Trim` and `splitIntegers` what counts as
 * blank. `fillWith`, `formatWith` and `DecodeURI` share one scheme: look at the front of a view,
 * append a piece to the result, then shorten the view. Output is therefore never read again as
 * input.
 */
#include "Define/Text.h"

#include "Define/Numbers.h"
#include "Host/Services/Words.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fmt/core.h>

namespace annals {
namespace {

// Single bytes only, so the full-width blank of Chinese text counts as content.
constexpr std::string_view whiteSpace = " \t\n\r\v\f";

/// Indexed by digit, with the sign for ten at 0.
using Numerals = std::array<std::string_view, 10>;

// Writes up to three signs: tens digit, sign for ten, units digit. 0 passes the range check but
// adds no sign, so it comes out empty, as numbers outside 0 to 99 do.
std::string spell(int number, const Numerals& numerals)
{
    if (number < 0 || number >= 100)
        return {};

    const auto tens = static_cast<std::size_t>(number / 10);
    const auto units = static_cast<std::size_t>(number % 10);
    std::string text;
    // A single ten gets no digit before it: 15 is "十五", while 25 is "二十五".
    if (tens > 1)
        text += numerals[tens];
    if (tens > 0)
        text += numerals[0];
    if (units > 0)
        text += numerals[units];
    return text;
}

bool staysInUri(char byte)
{
    return (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || byte == '.'
        || byte == '-';
}

/// The byte of an escape such as "%2F" at the start of a text.
std::optional<char> escapedByte(std::string_view text)
{
    // The size check comes first, since the two digits are read without further bounds checks.
    if (text.size() < 3 || text.front() != '%')
        return std::nullopt;
    unsigned char byte = 0;
    const char* const end = text.data() + 3;
    // Parsing must stop exactly at the end: "%2G" stops after the "2" and is refused. Two hex
    // digits reach at most 255, so the byte can't overflow.
    if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end)
        return std::nullopt;
    return static_cast<char>(byte);
}

} // namespace

std::vector<std::string> split(std::string_view text, std::string_view separator)
{
    // An empty separator is found at every position without shortening the text, so the loop below
    // would never end.
    if (text.empty() || separator.empty())
        return {};

    std::vector<std::string> pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    // What follows the last separator is a piece even when empty: "a,,b," gives "a", "", "b" and
    // "".
    pieces.emplace_back(text);
    return pieces;
}

std::optional<std::vector<std::string>> StrSplit(std::string_view text, std::string_view separator)
{
    auto pieces = split(text, separator);
    return pieces.empty() ? std::nullopt : std::optional(std::move(pieces));
}

// Dropping blank pieces shifts later ones: "3,,5" gives 3 and 5, so an index here need not match
// one from `split`.
std::vector<std::int64_t> splitIntegers(std::string_view text, std::string_view separator)
{
    std::vector<std::int64_t> numbers;
    for (const std::string& piece : split(text, separator))
        if (!isBlank(piece))
            numbers.push_back(toInteger(piece));
    return numbers;
}

std::string Replace(std::string_view text, std::string_view what, std::string_view with)
{
    return ReplaceWord(text, what, with);
}

std::string Trim(std::string_view text)
{
    // Without this check a blank text would leave `first` at npos, and `substr` would throw.
    if (isBlank(text))
        return {};
    const auto first = text.find_first_not_of(whiteSpace);
    return std::string(text.substr(first, text.find_last_not_of(whiteSpace) - first + 1));
}

bool isBlank(std::string_view text)
{
    return text.find_first_not_of(whiteSpace) == text.npos;
}

std::string withoutSeparators(std::string_view text)
{
    return Replace(text, requestSeparator, "");
}

// Only A to Z are folded. Other bytes, such as those of Chinese characters, must match exactly,
// and texts of different length are never the same.
bool sameIgnoringCase(std::string_view one, std::string_view other)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(one, other, {}, lower, lower);
}

std::string fillWith(std::string_view pattern, std::span<const ValueText> values)
{
    std::string text;
    while (!pattern.empty()) {
        // Without a closing brace the number stays 0, which no placeholder has, so `close` is used
        // below only when it was found.
        const auto close = pattern.front() == '{' ? pattern.find('}') : pattern.npos;
        const std::int64_t number = close == pattern.npos ? 0 : toInteger(pattern.substr(1, close - 1));
        if (number >= 1 && number <= std::ssize(values)) {
            text += values[static_cast<std::size_t>(number - 1)].text();
            pattern.remove_prefix(close + 1);
        } else {
            // Only one character is copied, not the whole brace group, so a placeholder inside it
            // is still found: "{a{1}" keeps "{a" and fills "{1}".
            text += pattern.front();
            pattern.remove_prefix(1);
        }
    }
    return text;
}

std::string formatWith(std::string_view message, std::span<const ValueText> values)
{
    // With no values the message is returned untouched, so "%%" stays doubled here, whereas the
    // loop below reduces it to "%".
    if (values.empty())
        return std::string(message);

    std::string text;
    while (!message.empty()) {
        // Once the values run out, further "%s" and "%d" are copied as written. Surplus values are
        // ignored.
        if (!values.empty() && (message.starts_with("%s") || message.starts_with("%d"))) {
            text += values.front().text();
            values = values.subspan(1);
            message.remove_prefix(2);
        } else {
            text += message.front();
            // Taking both signs of "%%" at once keeps the second from starting a placeholder:
            // "%%d" gives "%d" and uses up no value.
            message.remove_prefix(message.starts_with("%%") ? 2 : 1);
        }
    }
    return text;
}

Position TranPosition(std::string_view text)
{
    auto parts = split(text, ",");
    // Pads with empty parts or cuts extra ones, so the three reads below are in range even for an
    // empty text.
    parts.resize(3);
    return {toReal(parts[0]), toReal(parts[1]), toReal(parts[2])};
}

std::string NumToChar(int number)
{
    return spell(number, {"十", "一", "二", "三", "四", "五", "六", "七", "八", "九"});
}

std::string NumToWord(int number)
{
    return spell(number, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
}

// Works byte by byte, so a UTF-8 character becomes several escapes: "十" gives "%E5%8D%81". A typed
// "+" becomes "%2B", which keeps it apart from the "+" that stands for a blank.
std::string EncodeURI(std::string_view text)
{
    std::string encoded;
    for (const char byte : text) {
        if (staysInUri(byte))
            encoded += byte;
        else if (byte == ' ')
            encoded += '+';
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return encoded;
}

std::string DecodeURI(std::string_view text)
{
    std::string decoded;
    while (!text.empty()) {
        const auto byte = escapedByte(text);
        // A "%" that starts no valid escape is kept, and reading goes on right behind it: "%%41"
        // gives "%A".
        decoded += byte.value_or(text.front());
        text.remove_prefix(byte ? 3 : 1);
    }
    return decoded;
}

} // namespace annals
