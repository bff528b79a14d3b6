/*
 * Keeps the ids of opened mails in memory, loaded from the player data at start; marking an id
 * already held changes and saves nothing.
 */
#include "Game/Mail/Logic/MailControler.h"

#include "Game/Common/Data/PlayerData.h"

namespace annals {

void MailControler::Start()
{
    readedMailIds_ = client.playerData.GetMailIds();
    AskingControler::Start();
}

bool MailControler::isRead(std::int64_t mailId) const
{
    return std::ranges::count(readedMailIds_, mailId) > 0;
}

void MailControler::markRead(std::int64_t mailId)
{
    if (isRead(mailId))
        return;
    readedMailIds_.push_back(mailId);
    client.playerData.SetMailIds(readedMailIds_);
}

} // namespace annals
