#include "Define/Numbers.h"

#include "Define/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace annals {
namespace {

constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t highest = std::numeric_limits<std::int64_t>::max();
constexpr int bitCount = 64;

template <class Number>
std::optional<Number> parseWhole(std::string_view text)
{
    const std::string trimmed = Trim(text);
    const bool plus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
    const char* const end = trimmed.data() + trimmed.size();
    Number value{};
    const auto [stop, problem] = std::from_chars(trimmed.data() + (plus ? 1 : 0), end, value);
    if (problem != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<double> parseNumber(std::string_view text)
{
    const auto number = parseWhole<double>(text);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

double toReal(std::string_view text, double fallback)
{
    return parseNumber(text).value_or(fallback);
}

std::int64_t toInteger(std::string_view text, std::int64_t fallback)
{
    if (const auto exact = parseWhole<std::int64_t>(text))
        return *exact;
    const auto number = parseNumber(text);
    return number ? GetIntPart(*number) : fallback;
}

std::int64_t GetIntPart(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(highest))
        return highest;
    if (value <= static_cast<double>(lowest))
        return lowest;
    return static_cast<std::int64_t>(value);
}

int clampToInt(std::int64_t value)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

std::int64_t saturatingAdd(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? highest : lowest;
    return sum;
}

std::int64_t saturatingSubtract(std::int64_t a, std::int64_t b)
{
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(a, b, &difference))
        return b < 0 ? highest : lowest;
    return difference;
}

std::int64_t saturatingMultiply(std::int64_t a, std::int64_t b)
{
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        return (a < 0) == (b < 0) ? highest : lowest;
    return product;
}

int GetRowNum(int count, int perRow)
{
    return count > 0 && perRow > 0 ? (count - 1) / perRow + 1 : 0;
}

std::int64_t getMatchineRight(std::int64_t value, int times)
{
    for (int done = 0; done < std::min(times, bitCount); ++done)
        value /= 2;
    return value;
}

std::int64_t getMatchineLeft(std::int64_t value, int times)
{
    for (int done = 0; done < std::min(times, bitCount); ++done)
        value = saturatingMultiply(value, 2);
    return value;
}

} // namespace annals
