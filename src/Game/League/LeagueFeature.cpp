#include "Game/League/LeagueFeature.h"

#include "Game/Common/ModuleManager.h"
#include "Game/League/Logic/LeagueControlers.h"
#include "Game/League/Logic/LeagueJoinedControler.h"

namespace annals {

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
}

} // namespace annals
