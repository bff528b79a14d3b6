/*
 * Requests the friend list from the server and passes the reply to accept, wrapped in whileOpen.
 */
#include "Game/Friend/Logic/FriendControler.h"

#include "Game/Common/Network/Network.h"

namespace annals {

void FriendControler::request()
{
    client.network.SendMoData<FriendMainData>(
        ServerID::FriendMain, {}, whileOpen([this](const FriendMainData& reply) { accept(reply); }));
}

} // namespace annals
