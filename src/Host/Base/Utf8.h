#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace annals::utf8 {

/// Stands in for every byte that is not part of a well-formed character.
inline constexpr char32_t replacement = 0xfffd;

std::u32string decode(std::string_view text);
/// A surrogate or a value beyond the last code point is written as the replacement.
std::string encode(char32_t character);
std::string encode(std::u32string_view characters);
/// The number of characters that `decode` gives.
std::size_t length(std::string_view text);
bool isValid(std::string_view text);

} // namespace annals::utf8
