/*
 * Finds the tier that follows a given one in its family by scanning the whole table, so row order
 * doesn't matter.
 */
#include "Game/Achievement/Logic/AchievementDataProxy.h"

namespace annals {

std::pair<std::int64_t, Row> AchievementDataProxy::getShowAchivCfg(std::int64_t id) const
{
    const Row current = getAchivCfgById(id);
    std::pair<std::int64_t, Row> next{id, current};
    for (const Table::Entry& entry : table_.entries()) {
        const Row row = entry.row();
        if (getAchivShowTp(row) != getAchivShowTp(current) || getAchivTarget(row) <= getAchivTarget(current))
            continue;
        // While `next` still holds the starting id, the first higher tier is taken; later ones
        // must be nearer. From target 10 among 50, 20 and 10, it takes 50, then 20.
        if (next.first == id || getAchivTarget(row) < getAchivTarget(next.second))
            next = {entry.id, row};
    }
    return next;
}

} // namespace annals
