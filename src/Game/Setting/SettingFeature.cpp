/*
 * Adds the settings controller to the client's module manager and does nothing else.
 */
#include "Game/Setting/SettingFeature.h"

#include "Game/Common/ModuleManager.h"
#include "Game/Setting/Logic/SettingControler.h"

namespace annals {

void installSetting(Client& client)
{
    client.moduleManager.AddCtrl<SettingControler>();
}

} // namespace annals
