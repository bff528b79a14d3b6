/*
 * Adds the growth controller to the module manager and routes the client's slideTab hook to it
 * through a callback the controller owns.
 */
#include "Game/HeroUpgrade/HeroUpgradeFeature.h"

#include "Game/Common/Hooks.h"
#include "Game/Common/ModuleManager.h"
#include "Game/HeroUpgrade/Logic/HeroUpgradeControler.h"

namespace annals {

void installHeroUpgrade(Client& client)
{
    HeroUpgradeControler& growth = client.moduleManager.AddCtrl<HeroUpgradeControler>();
    client.hooks.slideTab = growth.owned([&growth](int tab) { growth.slideTab(tab); });
}

} // namespace annals
