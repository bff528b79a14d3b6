#pragma once

#include <string>
#include <string_view>

namespace annals {

/// The position, in characters from 0, at which a word first stands anywhere in a text; -1 when it does not. Case
/// matters, and an empty word matches nothing.
int FindWord(std::string_view text, std::string_view word);

/// Replaces every occurrence, from left to right; what has been put in is not searched again.
std::string ReplaceWord(std::string_view text, std::string_view word, std::string_view replacement);

} // namespace annals
