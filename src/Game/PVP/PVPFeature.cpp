/*
 * Adds the controller of the arena and brawl entries to the module manager.
 */
#include "Game/PVP/PVPFeature.h"

#include "Game/Common/ModuleManager.h"
#include "Game/PVP/Logic/PVPControler.h"

namespace annals {

void installPVP(Client& client)
{
    client.moduleManager.AddCtrl<PVPControler>();
}

} // namespace annals
