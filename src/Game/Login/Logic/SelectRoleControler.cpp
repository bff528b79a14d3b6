/*
 * Sends the new role to the game server and, once it is accepted, logs the player in through
 * EnterControler and closes its own view.
 */
#include "Game/Login/Logic/SelectRoleControler.h"

#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Network/Network.h"
#include "Game/Login/Logic/EnterControler.h"
#include "Records/Default.pb.h"

namespace annals {

void SelectRoleControler::createRole(const std::string& roleName, Sex sex)
{
    const int sexCode = static_cast<int>(sex);
    client.network.SendMoData<DefaultData>(
        ServerID::CreateRole, {roleName, sexCode}, owned([=, this](const DefaultData& reply) {
            // A refusal of whatever code shows this one message and leaves the view open for
            // another name.
            if (reply.code() != 0)
                return client.viewUtil.showMsg("角色名已存在，请重新输入");
            client.playerData.setSex(sexCode);
            client.GetCtrl<EnterControler>().Login();
            client.viewUtil.closeView(module);
        }));
}

} // namespace annals
