/*
 * Registers the events controller and a handler for the `Act_AllData` reply. The handler keeps
 * references to the client and the controller, so both must outlive it.
 */
#include "Game/Activity/ActivityFeature.h"

#include "Game/Activity/Logic/ActivityControler.h"
#include "Game/Common/Const/MVCConst.h"
#include "Game/Common/ModuleManager.h"
#include "Game/Common/Network/Network.h"
#include "Records/Active.pb.h"

namespace annals {

void installActivity(Client& client)
{
    ActivityControler& controller = client.moduleManager.AddCtrl<ActivityControler>();
    client.network.onDefaultReply<GameActiveMain>(
        ServerID::Act_AllData, client.network.owned([&client, &controller](const GameActiveMain& events) {
            // Stored before the notification, so that whoever reacts to it reads the new list.
            controller.actData.setActData(events);
            client.host.facade.sendNotification(MVCConst::ACT_CHANGE);
        }));
}

} // namespace annals
