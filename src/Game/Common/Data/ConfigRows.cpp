#include "Game/Common/Data/ConfigRows.h"

namespace annals {

std::vector<std::int64_t> ChapterConfig::heroIds() const
{
    std::vector<std::int64_t> ids;
    for (const std::string& entry : split(text("heros"), ","))
        if (!isBlank(entry))
            ids.push_back(toInteger(entry.substr(0, entry.find(':'))));
    return ids;
}

} // namespace annals
