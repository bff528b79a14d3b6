/*
 * Registers the mail controller with the client's module manager.
 */
#include "Game/Mail/MailFeature.h"

#include "Game/Common/ModuleManager.h"
#include "Game/Mail/Logic/MailControler.h"

namespace annals {

void installMail(Client& client)
{
    client.moduleManager.AddCtrl<MailControler>();
}

} // namespace annals
