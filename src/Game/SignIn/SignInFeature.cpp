/*
 * Adds the sign-in controller to the client's module manager.
 */
#include "Game/SignIn/SignInFeature.h"

#include "Game/Common/ModuleManager.h"
#include "Game/SignIn/Logic/SignInControler.h"

namespace annals {

void installSignIn(Client& client)
{
    client.moduleManager.AddCtrl<SignInControler>();
}

} // namespace annals
