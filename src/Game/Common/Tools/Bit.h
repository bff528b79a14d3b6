#pragma once

#include <array>
#include <cstdint>

namespace annals {
class Log;
}

/// Operations on 32 bits. Operands are taken modulo 2 to the 32, and results are signed.
namespace annals::Bit {

constexpr std::int32_t _and(std::int64_t a, std::int64_t b)
{
    return static_cast<std::int32_t>(a & b);
}

constexpr std::int32_t _or(std::int64_t a, std::int64_t b)
{
    return static_cast<std::int32_t>(a | b);
}

constexpr std::int32_t _xor(std::int64_t a, std::int64_t b)
{
    return static_cast<std::int32_t>(a ^ b);
}

constexpr std::int32_t _not(std::int64_t a)
{
    return static_cast<std::int32_t>(~a);
}

constexpr std::int32_t _lshift(std::int64_t a, std::int64_t places)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) << (places & 31));
}

constexpr std::int32_t _rshift(std::int64_t a, std::int64_t places)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) >> (places & 31));
}

/// Flags count from 1, the least significant bit.
constexpr bool getLogicStatus(std::int64_t value, int bit)
{
    return _and(value, _lshift(1, std::int64_t{bit} - 1)) != 0;
}

constexpr std::int32_t setLogicStatus(std::int64_t value, int bit, bool on)
{
    const std::int32_t mask = _lshift(1, std::int64_t{bit} - 1);
    return on ? _or(value, mask) : _and(value, _not(mask));
}

/// Base-2 digits, the most significant first.
using Digits = std::array<int, 32>;

/// A negative value gives zeros.
Digits d2b(std::int64_t value);
std::int64_t b2d(const Digits& digits);
void print(Log& log, const Digits& digits);

} // namespace annals::Bit
