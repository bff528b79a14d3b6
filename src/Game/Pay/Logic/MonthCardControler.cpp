/*
 * Requests the month-card state from initListener and passes the reply to accept.
 */
#include "Game/Pay/Logic/MonthCardControler.h"

#include "Game/Common/Network/Network.h"

namespace annals {

void MonthCardControler::request()
{
    client.network.SendMoData<DefaultData>(
        ServerID::MonthCard_Ety, {}, whileOpen([this](const DefaultData& reply) { accept(reply); }));
}

} // namespace annals
