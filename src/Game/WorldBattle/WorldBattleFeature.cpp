/*
 * Adds the brawl's controller to the client's module manager.
 */
#include "Game/WorldBattle/WorldBattleFeature.h"

#include "Game/Common/ModuleManager.h"
#include "Game/WorldBattle/Logic/WorldBattleControler.h"

namespace annals {

void installWorldBattle(Client& client)
{
    client.moduleManager.AddCtrl<WorldBattleControler>();
}

} // namespace annals
