/*
 * Queues pushes as finished bytes and writes those of one turn when told to, in the order they
 * were added.
 */
#include "StandIn/Core/Outbox.h"

#include "Protocol/Frame.h"

#include <google/protobuf/message.h>

#include <algorithm>

namespace annals::standin {

std::vector<std::int64_t> Outbox::receivers() const
{
    std::vector<std::int64_t> teamIds;
    teamIds.reserve(sinks_.size());
    for (const auto& [teamId, sink] : sinks_)
        teamIds.push_back(teamId);
    return teamIds;
}

void Outbox::add(std::int64_t teamId, ServerID service, const google::protobuf::Message& record, Turn turn)
{
    // The record is serialised here, so later changes to it do not alter the push.
    if (reaches(teamId))
        pushes_.push_back({teamId, service, record.SerializeAsString(), turn});
}

bool Outbox::holds(std::int64_t teamId, ServerID service, Turn turn) const
{
    return std::ranges::any_of(pushes_,
        [&](const Push& push) { return push.teamId == teamId && push.service == service && push.turn == turn; });
}

void Outbox::send(Turn turn)
{
    for (const Push& push : pushes_) {
        // The player may have been disconnected since the push was added, so his sink is looked
        // for again.
        if (push.turn == turn && reaches(push.teamId))
            sinks_.at(push.teamId)->write(encode({static_cast<int>(push.service), 0, push.body}));
    }
    // The whole turn is erased, including pushes that found no receiver; the other turn keeps its
    // place.
    std::erase_if(pushes_, [turn](const Push& push) { return push.turn == turn; });
}

} // namespace annals::standin
