/*
 * Adds the controller of the hero exchange to the client's module manager.
 */
#include "Game/HeroInherit/HeroInheritFeature.h"

#include "Game/Common/ModuleManager.h"
#include "Game/HeroInherit/Logic/HeroInheritControler.h"

namespace annals {

void installHeroInherit(Client& client)
{
    client.moduleManager.AddCtrl<HeroInheritControler>();
}

} // namespace annals
