#pragma once

#include <string_view>

namespace annals {

enum class Language { SimpleChinese = 1, English };

/// The language's column in the languages table; empty for a number that is no language.
constexpr std::string_view nameOf(Language language)
{
    switch (language) {
    case Language::SimpleChinese: return "SimpleChinese";
    case Language::English: return "English";
    }
    return {};
}

} // namespace annals
