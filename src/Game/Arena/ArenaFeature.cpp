/*
 * Adds the arena's controller to the client's module manager, which is all that installing the
 * arena takes.
 */
#include "Game/Arena/ArenaFeature.h"

#include "Game/Arena/Logic/ArenaControler.h"
#include "Game/Common/ModuleManager.h"

namespace annals {

void installArena(Client& client)
{
    client.moduleManager.AddCtrl<ArenaControler>();
}

} // namespace annals
