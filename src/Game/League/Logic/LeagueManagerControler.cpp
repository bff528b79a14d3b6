/*
 * Sends the request to leave the guild and acts on the reply: success clears the stored guild id,
 * then the asking screen is served.
 */
#include "Game/Common/Config.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/League/Logic/LeagueControlers.h"
#include "Records/Default.pb.h"

namespace annals {

void LeagueManagerControler::QuitLeague(bool isCaptain, const Ref<Node>& from)
{
    client.network.SendMoData<DefaultData>(
        ServerID::LeagueQuit, {}, owned([this, isCaptain, from](const DefaultData& reply) {
            if (reply.code() == 0)
                client.teamData.SetLeagueId(0);
            // The id is already cleared here, so the client's record is right even with no screen
            // to inform.
            if (!from)
                return;
            if (reply.code() != 0)
                return client.viewUtil.showRefusal(reply.code());
            client.viewUtil.showMsg(client.config.GetWord(isCaptain ? "DissolveSuccess" : "QuitSuccess"));
            client.viewUtil.gotoView(ModuleName::LeagueApply);
        }));
}

} // namespace annals
