/*
 * Finds and replaces words by byte offset, turning offsets into characters only for the caller.
 */
#include "Host/Services/Words.h"

#include "Host/Base/Utf8.h"

namespace annals {
namespace {

constexpr std::size_t absent = std::string_view::npos;

std::size_t offsetOf(std::string_view text, std::string_view word)
{
    // An empty word would be found at 0 each time, and ReplaceWord would never advance.
    return word.empty() ? absent : text.find(word);
}

} // namespace

int FindWord(std::string_view text, std::string_view word)
{
    const std::size_t offset = offsetOf(text, word);
    // In "éab", b stands at byte 3 but gives 2.
    return offset == absent ? -1 : int(utf8::length(text.substr(0, offset)));
}

std::string ReplaceWord(std::string_view text, std::string_view word, std::string_view replacement)
{
    std::string result;
    for (std::size_t offset = offsetOf(text, word); offset != absent; offset = offsetOf(text, word)) {
        result.append(text.substr(0, offset)).append(replacement);
        text.remove_prefix(offset + word.size());
    }
    return result.append(text);
}

} // namespace annals
