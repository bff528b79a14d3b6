/*
 * Registers FBControler with the module manager of the client passed in.
 */
#include "Game/FB/FBFeature.h"

#include "Game/Common/ModuleManager.h"
#include "Game/FB/Logic/FBControler.h"

namespace annals {

void installFB(Client& client)
{
    client.moduleManager.AddCtrl<FBControler>();
}

} // namespace annals
