#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace annals {

class Client;

/// The words that a player may not write.
class WordData {
public:
    explicit WordData(Client& client);

    /// In file order. With `withoutSpace` a blank is forbidden too.
    std::vector<std::string> GetBlockNames(bool withoutSpace = false) const;
    bool holdsBlockedWord(std::string_view text, bool withoutSpace = false) const;
    /// The text with one "*" in place of each blocked word.
    std::string maskBlockedWords(std::string_view text) const;

private:
    std::vector<std::string> words_;
};

} // namespace annals
