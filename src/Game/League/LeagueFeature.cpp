#include "Game/League/LeagueFeature.h"

#include "Game/Common/ModuleManager.h"
#include "Game/Common/Network/Network.h"
#include "Game/League/Logic/LeagueControlers.h"
#include "Game/League/Logic/LeagueJoinedControler.h"

namespace annals {
namespace {

/// The hunt's pushes change the map only while it is open.
template <class Record>
void forwardToMap(Client& client, ServerID service, void (LeaguePVEMapView::*apply)(const Record&))
{
    client.network.onPush<Record>(service, client.owned([&client, apply](const Record& record) {
        if (LeaguePVEMapView* map = client.GetCtrl<LeaguePVEMapControler>().view)
            (map->*apply)(record);
    }));
}

void listenToTheHunt(Client& client)
{
    forwardToMap(client, ServerID::LeaguePVEAdd, &LeaguePVEMapView::AddTeam);
    forwardToMap(client, ServerID::LeaguePVERmv, &LeaguePVEMapView::RmvTeam);
    forwardToMap(client, ServerID::LeaguePVEBossLife, &LeaguePVEMapView::UpdateLife);
}

} // namespace

void installLeague(Client& client)
{
    ModuleManager& modules = client.moduleManager;
    modules.AddCtrl<LeagueApplyControler>();
    modules.AddCtrl<LeagueJoinedControler>();
    modules.AddCtrl<LeagueBadgeControler>();
    modules.AddCtrl<LeagueLeaderTransferControler>();
    modules.AddCtrl<LeagueManagerControler>();
    modules.AddCtrl<LeagueMemberControler>();
    modules.AddCtrl<LeagueNoticeControler>();
    modules.AddCtrl<LeagueWealControler>();
    modules.AddCtrl<LeaguePVEControler>();
    modules.AddCtrl<LeaguePVEMapControler>();
    listenToTheHunt(client);
}

} // namespace annals
