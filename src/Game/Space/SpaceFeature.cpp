/*
 * Adds the chapter list's controller to the client's module manager.
 */
#include "Game/Space/SpaceFeature.h"

#include "Game/Common/ModuleManager.h"
#include "Game/Space/Logic/SpaceControler.h"

namespace annals {

void installSpace(Client& client)
{
    client.moduleManager.AddCtrl<SpaceControler>();
}

} // namespace annals
