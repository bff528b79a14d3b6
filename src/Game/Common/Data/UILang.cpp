/*
 * Fills the text table from key=text lines, trimming both sides and skipping lines without an
 * equals sign.
 */
#include "Game/Common/Data/UILang.h"

#include "Define/Text.h"

namespace annals {

void UILang::init(std::string_view lines)
{
    for (const std::string& line : split(lines, "\n"))
        if (const auto parts = split(line, "="); parts.size() >= 2)
            texts_.put(Trim(parts[0]), Trim(Replace(parts[1], "\\n", "\n")));
}

} // namespace annals
