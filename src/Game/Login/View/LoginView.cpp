/*
 * Starts the title screen's music and leads its two buttons on: login goes to Access, registration
 * opens the REG view.
 */
#include "Game/Login/View/LoginView.h"

#include "Game/Common/Global.h"
#include "Game/Common/Tools/SimpleAudio.h"
#include "Game/Login/Logic/Access.h"
#include "Game/Login/View/LoginDialog.h"

namespace annals {

void LoginView::initPanel()
{
    // With an SDK login the registration button is hidden, which leaves login as the only button.
    register_->setActive(!client.global.isSDKLogin);
    client.simpleAudio.loadSwitches();
    client.simpleAudio.PlayMusic("main");
    onClick(login_, [this] { client.get<Access>().DoLogin(); });
    onClick(register_, [this] { client.viewUtil.openView(ModuleName::REG, true); });
}

void LoginView::createLoginDialog()
{
    create<LoginDialog>("UI/LoginDialog", gameObject);
}

} // namespace annals
