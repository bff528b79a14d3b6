#pragma once

#include "StandIn/Core/MailboxState.pb.h"
#include "StandIn/Core/Player.h"

namespace annals::standin {

/// The `status` of a mail.
enum class MailStatus { Unclaimed = 0, NothingAttached = 1, Claimed = 2 };

struct Letter {
    std::int64_t sender = 0; ///< a team id, or 0 for the system
    std::string title;
    std::string text;
    GoodsList attachments;
};

/// Adds a mail to the receiver's `state<MailboxState>()`, raises the red dot and pushes NewMail. A full mailbox loses
/// its oldest mail that has nothing left to claim. Bots keep no mail.
void deliver(Player receiver, const Letter& letter);

} // namespace annals::standin
