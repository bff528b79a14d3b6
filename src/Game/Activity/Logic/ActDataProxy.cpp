/*
 * Looks up an event's configuration string in the last list that was stored. The result is empty
 * if no list has come yet, no event matches, or the match carries no configuration.
 */
#include "Game/Activity/Logic/ActDataProxy.h"

#include <algorithm>

namespace annals {

std::string ActDataProxy::getActCfgById(int actId) const
{
    if (!actData)
        return {};
    const auto& events = actData->activelist();
    const auto found = std::ranges::find(events, actId, &GameActiveData::id);
    return found == events.end() || !found->has_config() ? std::string() : found->config().config();
}

} // namespace annals
