/*
 * Reads a comma-separated word list once, at construction, and uses it to find or mask blocked
 * words in a text.
 */
#include "Game/Common/Data/WordData.h"

#include "Define/Text.h"
#include "Game/Common/Client.h"
#include "Host/Host.h"
#include "Host/Services/Words.h"

#include <algorithm>

namespace annals {

WordData::WordData(Client& client)
    : words_(split(client.host.files.ReadContentFromFile("Text/blockwords.txt").value_or(""), ","))
{
}

std::vector<std::string> WordData::GetBlockNames(bool withoutSpace) const
{
    std::vector<std::string> words = words_;
    // The space joins only the returned copy, so maskBlockedWords, which reads words_, is
    // unaffected.
    if (withoutSpace)
        words.emplace_back(" ");
    return words;
}

bool WordData::holdsBlockedWord(std::string_view text, bool withoutSpace) const
{
    return std::ranges::any_of(
        GetBlockNames(withoutSpace), [=](const std::string& word) { return FindWord(text, word) != -1; });
}

std::string WordData::maskBlockedWords(std::string_view text) const
{
    std::string masked(text);
    // Each pass works on the result of the one before, so the list's order matters where words
    // overlap.
    for (const std::string& word : words_)
        masked = ReplaceWord(masked, word, "*");
    return masked;
}

} // namespace annals
