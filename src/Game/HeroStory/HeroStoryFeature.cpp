/*
 * Adds the hero road controller to the client's module manager.
 */
#include "Game/HeroStory/HeroStoryFeature.h"

#include "Game/Common/ModuleManager.h"
#include "Game/HeroStory/Logic/HeroStoryControler.h"

namespace annals {

void installHeroStory(Client& client)
{
    client.moduleManager.AddCtrl<HeroStoryControler>();
}

} // namespace annals
