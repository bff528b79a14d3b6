/*
 * Adds the treasure controller to the client's module manager.
 */
#include "Game/Treasure/TreasureFeature.h"

#include "Game/Common/ModuleManager.h"
#include "Game/Treasure/Logic/TreasureControler.h"

namespace annals {

void installTreasure(Client& client)
{
    client.moduleManager.AddCtrl<TreasureControler>();
}

} // namespace annals
