#include "Game/Mail/Logic/MailControler.h"

#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Network/Network.h"

namespace annals {

void MailControler::Start()
{
    readedMailIds_ = client.playerData.GetMailIds();
    ModuleControler::Start();
}

void MailControler::initListener()
{
    client.network.SendMoData<MailMainData>(
        ServerID::MailRecvList, {}, whileOpen([this](const MailMainData& reply) { accept(reply); }));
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
