/*
 * Adds the controllers of the role's profile and of its weapon chooser to the client's module
 * manager.
 */
#include "Game/Role/RoleFeature.h"

#include "Game/Common/ModuleManager.h"
#include "Game/Role/Logic/RoleControler.h"
#include "Game/Role/Logic/RoleEquipControler.h"

namespace annals {

void installRole(Client& client)
{
    client.moduleManager.AddCtrl<RoleControler>();
    client.moduleManager.AddCtrl<RoleEquipControler>();
}

} // namespace annals
