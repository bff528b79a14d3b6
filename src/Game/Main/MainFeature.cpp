/*
 * Adds the home screen's controller to the client's module manager.
 */
#include "Game/Main/MainFeature.h"

#include "Game/Common/ModuleManager.h"
#include "Game/Main/Logic/MainControler.h"

namespace annals {

void installMain(Client& client)
{
    client.moduleManager.AddCtrl<MainControler>();
}

} // namespace annals
