/*
 * Registers the guild's controllers and connects the server's pushes to them. Pushes fall into two
 * groups: those that begin a phase of the war open a screen and hand it their record, and those
 * that change a detail reach a view only if it is open and are otherwise dropped. Each handler
 * looks up its controller and view when the push arrives, never at installation, because a view
 * comes and goes while the handler stays.
 */
#include "Game/League/LeagueFeature.h"

#include "Game/Common/ModuleManager.h"
#include "Game/Common/Network/Network.h"
#include "Game/League/Logic/LeagueControlers.h"
#include "Game/League/Logic/LeagueJoinedControler.h"
#include "Records/Default.pb.h"

namespace annals {
namespace {

/// The hunt's pushes change the map only while it is open.
template <class Record>
void forwardToMap(Client& client, ServerID service, void (LeaguePVEMapView::*apply)(const Record&))
{
    // The view is asked for at each push and may be null; the member pointer then says which
    // change to apply to it.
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

/// A phase of the war opens its screen in place of the one on top, or fills it again when it is open already. A push
/// that comes while another screen loads waits for it rather than being lost.
template <class Controler, class Record>
void openOnPush(Client& client, ServerID service)
{
    // The record is copied into the inner function, because opening the screen may have to wait
    // and the reference is only good for the push itself. The controller is fetched after the
    // wait, and its accept fills the view.
    client.network.onPush<Record>(service, client.owned([&client](const Record& record) {
        client.viewUtil.gotoViewWhenFree(
            Controler::module, client.owned([&client, record] { client.GetCtrl<Controler>().accept(record); }));
    }));
}

void listenToTheWar(Client& client)
{
    // Each line ties a controller, the record it accepts and the service that pushes it. The
    // compiler checks that the controller accepts the record, but not that the service really
    // sends it.
    openOnPush<LeaguePVPControler, LeagueFightDefaultMainData>(client, ServerID::LeaguePVP);
    openOnPush<LeaguePVPPreControler, LeagueFightPreelectionMainData>(client, ServerID::LeaguePVPPre);
    openOnPush<LeaguePVPFinalControler, LeagueFightFinalMainData>(client, ServerID::LeaguePVPFinal);
    openOnPush<LeaguePVPReadyFightControler, LeagueFightBattleMainData>(client, ServerID::LeaguePVPReadyFight);
    openOnPush<LeaguePVPFightingControler, LeagueFightBattlePKMainData>(client, ServerID::LeaguePVPFighting);
    // From here on the pushes alter a screen that is already up. They do not open one, since a
    // single position, chest or choice is not the record that a screen is filled from.
    client.network.onPush<LeagueFightBattleTeamPositionData>(ServerID::LeaguePVPFightingPositionChange,
        client.owned([&client](const LeagueFightBattleTeamPositionData& position) {
            if (LeaguePVPFightingView* battlefield = client.GetCtrl<LeaguePVPFightingControler>().view)
                battlefield->PositionUpdate(position);
        }));
    client.network.onPush<DefaultData>(
        ServerID::LeaguePVPFightingChestChange, client.owned([&client](const DefaultData& chest) {
            // The push carries nothing but a number, which goes to the view as it is.
            if (LeaguePVPFightingView* battlefield = client.GetCtrl<LeaguePVPFightingControler>().view)
                battlefield->SetChestFalse(chest.code());
        }));
    client.network.onPush<LeagueFightBattleTeamDataPush>(
        ServerID::LeaguePVPRFChoose, client.owned([&client](const LeagueFightBattleTeamDataPush& slots) {
            if (LeaguePVPReadyFightView* deployment = client.GetCtrl<LeaguePVPReadyFightControler>().view)
                deployment->ChooseUpdate(slots);
        }));
}

} // namespace

// The controllers are added before the listeners, since every handler fetches one with GetCtrl. A
// new war screen needs both: its controller here and its push in listenToTheWar.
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
    modules.AddCtrl<LeaguePVPControler>();
    modules.AddCtrl<LeaguePVPPreControler>();
    modules.AddCtrl<LeaguePVPFinalControler>();
    modules.AddCtrl<LeaguePVPReadyFightControler>();
    modules.AddCtrl<LeaguePVPFightingControler>();
    modules.AddCtrl<LeaguePVPFightOverControler>();
    listenToTheHunt(client);
    listenToTheWar(client);
}

} // namespace annals
