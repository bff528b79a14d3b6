/*
 * Cuts each entry of the "heros" column at its first colon: "12:3,15" gives "12", "15".
 */
#include "Game/Common/Data/ConfigRows.h"

namespace annals {

std::vector<std::string> ChapterConfig::heroIds() const
{
    std::vector<std::string> ids;
    for (const std::string& entry : split(text("heros"), ","))
        ids.push_back(entry.substr(0, entry.find(':')));
    return ids;
}

} // namespace annals
