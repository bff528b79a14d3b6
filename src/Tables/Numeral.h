#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace annals {

/// The number that the whole text spells, blanks around it aside.
template <class Number>
std::optional<Number> parseNumeral(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;

    const char* const end = text.data() + text.find_last_not_of(' ') + 1;
    Number value{};
    const auto [stop, error] = std::from_chars(text.data() + first, end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

} // namespace annals
