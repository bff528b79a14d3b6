/*
 * Adds the debug console's controller to the client's module manager.
 */
#include "Game/GM/GMFeature.h"

#include "Game/Common/ModuleManager.h"
#include "Game/GM/Logic/GMControler.h"

namespace annals {

void installGM(Client& client)
{
    client.moduleManager.AddCtrl<GMControler>();
}

} // namespace annals
