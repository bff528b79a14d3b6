/*
 * Wires the login into the client. It registers the four controllers first, then hands methods of
 * EnterControler and Access to the client's hooks, the SDK's callbacks and the network manager,
 * which from then on reach the login through these.
 */
#include "Game/Login/LoginFeature.h"

#include "Game/Common/Hooks.h"
#include "Game/Common/ModuleManager.h"
#include "Game/Login/Logic/Access.h"
#include "Game/Login/Logic/EnterControler.h"
#include "Game/Login/Logic/LoginControler.h"
#include "Game/Login/Logic/RegisterControler.h"
#include "Game/Login/Logic/SelectRoleControler.h"
#include "Protocol/ServerID.h"

namespace annals {

void installLogin(Client& client)
{
    client.moduleManager.AddCtrl<LoginControler>();
    client.moduleManager.AddCtrl<RegisterControler>();
    client.moduleManager.AddCtrl<SelectRoleControler>();

    auto& enter = client.moduleManager.AddCtrl<EnterControler>();
    // Default arguments don't survive in a bound member pointer, so a call to the bound `Login`
    // has to give both `reconnect` and `openAgain`.
    client.hooks.Login = enter.owned(std::bind_front(&EnterControler::Login, &enter));

    auto& access = client.get<Access>();
    client.hooks.DoLogout = access.owned(std::bind_front(&Access::DoLogout, &access));
    client.hooks.DoExit = access.owned(std::bind_front(&Access::DoExit, &access));
    client.hooks.DoPay = access.owned(std::bind_front(&Access::DoPay, &access));

    // Access stands on both sides: the hooks above lead into it for logout, exit and payment, and
    // these SDK callbacks end in it too.
    SDKManager& sdk = client.host.sdk;
    sdk.loginCallback = access.owned(std::bind_front(&Access::loginCallback, &access));
    sdk.logoutCallback = access.owned(std::bind_front(&Access::logoutCallback, &access));
    sdk.payCallback = access.owned(std::bind_front(&Access::payCallback, &access));
    sdk.exitCallback = access.owned(std::bind_front(&Access::exitCallback, &access));

    // The manager is told which services are logins and gets the check for a login's reply from
    // the same controller that the login hook uses.
    NetManager& net = client.host.net;
    net.markLoginService(static_cast<int>(ServerID::Login));
    net.markLoginService(static_cast<int>(ServerID::LoginPC));
    net.acceptsLogin = enter.owned(std::bind_front(&EnterControler::acceptsLogin, &enter));
}

} // namespace annals
