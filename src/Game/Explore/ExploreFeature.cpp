/*
 * Connects the exploration module to the client by adding its controller and registering the
 * handlers of four server pushes. Three of them forward the record as a facade notification that
 * ExploreControler listens for, while the map push calls the controller directly.
 */
#include "Game/Explore/ExploreFeature.h"

#include "Game/Common/Const/MVCConst.h"
#include "Game/Common/ModuleManager.h"
#include "Game/Common/Network/Network.h"
#include "Game/Explore/Logic/ExploreControler.h"
#include "Game/Explore/Logic/ExploreDefine.h"

namespace annals {

void installExplore(Client& client)
{
    ExploreControler& controler = client.moduleManager.AddCtrl<ExploreControler>();
    Network& network = client.network;
    Facade& facade = client.host.facade;
    network.onPush<ArcTeamData>(ServerID::ExploreEtrPanel, network.owned([&facade](const ArcTeamData& team) {
        facade.sendNotification(MVCConst::INITDATA_EXPLORE, team);
    }));
    network.onPush<ArcMapMainData>(ServerID::ExploreMapPanel, network.owned([&controler](const ArcMapMainData& map) {
        // With this type the map is drawn without clearing first; ExploreResetMapPanel is the type
        // that makes initViewData destroy the old map.
        controler.initViewData(map, ExploreDefine::ExploreMapPanel);
    }));
    network.onPush<PushArcMapPoinData>(
        ServerID::ExplorePushPlayersMove, network.owned([&facade](const PushArcMapPoinData& move) {
            facade.sendNotification(MVCConst::EXPLORE_SYNPLAYERSDATA, move);
        }));
    network.onPush<PushArcMapPoinEndData>(
        ServerID::ExplorePushSpecialResource, network.owned([&facade](const PushArcMapPoinEndData& relics) {
            facade.sendNotification(MVCConst::EXPLORE_LASTFIVESQUARE, relics);
        }));
}

} // namespace annals
