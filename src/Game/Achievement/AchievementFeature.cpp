/*
 * Adds the achievements controller to the client's module manager; it keeps no state itself.
 */
#include "Game/Achievement/AchievementFeature.h"

#include "Game/Achievement/Logic/AchievementControler.h"
#include "Game/Common/ModuleManager.h"

namespace annals {

void installAchievement(Client& client)
{
    client.moduleManager.AddCtrl<AchievementControler>();
}

} // namespace annals
