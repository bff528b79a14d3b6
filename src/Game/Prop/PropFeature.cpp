/*
 * Adds the bag's controller to the client's module manager and nothing more.
 */
#include "Game/Prop/PropFeature.h"

#include "Game/Common/ModuleManager.h"
#include "Game/Prop/Logic/PropControler.h"

namespace annals {

void installProp(Client& client)
{
    client.moduleManager.AddCtrl<PropControler>();
}

} // namespace annals
