#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace annals {

/// The finite number that a text spells, white space around it aside.
std::optional<double> parseNumber(std::string_view text);
double toReal(std::string_view text, double fallback = 0);
/// Exact for all 64-bit ids. A fraction is cut toward zero, and a number out of range gives the nearest limit.
std::int64_t toInteger(std::string_view text, std::int64_t fallback = 0);

/// The whole part, toward zero. Safe for any value: one out of range gives the nearest limit, and NaN gives 0.
std::int64_t GetIntPart(double value);
int clampToInt(std::int64_t value);

// Arithmetic on numbers from outside, which stops at the limits instead of overflowing.
std::int64_t saturatingAdd(std::int64_t a, std::int64_t b);
std::int64_t saturatingSubtract(std::int64_t a, std::int64_t b);
std::int64_t saturatingMultiply(std::int64_t a, std::int64_t b);

/// The rows that `count` items take.
int GetRowNum(int count, int perRow);
/// Halves a number several times, dropping the fraction.
std::int64_t getMatchineRight(std::int64_t value, int times);
/// Doubles a number several times.
std::int64_t getMatchineLeft(std::int64_t value, int times);

} // namespace annals
