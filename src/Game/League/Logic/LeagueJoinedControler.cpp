#include "Game/League/Logic/LeagueJoinedControler.h"

#include "Game/Common/Data/LeagueData.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Common/Network/Network.h"

namespace annals {

void LeagueJoinedControler::initListener()
{
    client.network.SendMoData<LeagueMainData>(
        ServerID::LeagueMainEnter, {}, owned([this](const LeagueMainData& reply) { receive(reply); }));
}

void LeagueJoinedControler::receive(const LeagueMainData& reply)
{
    // A player removed from the guild since the last login would otherwise be held on an empty screen.
    if (!reply.has_league()) {
        client.viewUtil.closeLoading();
        client.teamData.SetLeagueId(0);
        if (view)
            client.viewUtil.gotoView(ModuleName::LeagueApply);
        return;
    }
    client.teamData.SetLeagueId(reply.league().leagueid());
    client.teamData.SetLeagueName(reply.league().leaguename());
    client.get<LeagueData>().SetMyClass(reply.team().level());
    accept(reply);
    client.get<LeagueData>().Init(reply);
}

} // namespace annals
