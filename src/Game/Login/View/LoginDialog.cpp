/*
 * Logs in with an account name and a password and, on success, goes from the title screen to the
 * server choice. `logIn` rests the confirm button, checks the form and passes the credentials to
 * AccountService, whose answer ends in `receive`. The button wakes after the rest, or at once when
 * the service refuses.
 */
#include "Game/Login/View/LoginDialog.h"

#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Global.h"
#include "Game/Login/Logic/EnterControler.h"
#include "Host/Widgets/Button.h"

namespace annals {
namespace {

constexpr double confirmRestSeconds = 3;

} // namespace

LoginDialog::LoginDialog(Client& client, Ref<Node> node)
    : Script(client, std::move(node))
{
    client.viewUtil.raiseAsDialog(gameObject);

    form_.setAccountName(client.playerData.loadAccount().acc);
    onClick(form_.back, [this] { gameObject->destroy(); });
    onClick(form_.confirm, [this] { logIn(); });
}

void LoginDialog::logIn()
{
    // The rest starts before the form is checked, so a blank field costs the three seconds too.
    restConfirmButton();
    if (const std::optional<Credentials> credentials = form_.submit())
        client.get<AccountService>().logIn(*credentials, whileOpen([this](const auto& reply) { receive(reply); }));
}

void LoginDialog::receive(const std::optional<AccountReply>& reply)
{
    // Without a reply the button isn't woken here; the timer does that.
    if (!reply)
        return client.viewUtil.showMsg("登录服务器拒绝访问!");
    if (reply->ret != AccountReply::Success) {
        client.viewUtil.showMsg(reply->msg);
        return enableConfirmButton();
    }

    // The callback holds the controller and nothing of this dialog, whose LOGIN view is closed
    // right after.
    auto& enter = client.GetCtrl<EnterControler>();
    client.viewUtil.openView(ModuleName::ENTER, false,
        enter.owned([&enter] { enter.GetAnnouncementInfo(enter.client.global.serverListAddress()); }));
    client.viewUtil.closeView(ModuleName::LOGIN);
}

void LoginDialog::restConfirmButton()
{
    EnableButton(form_.confirm, ButtonState::Disabled, false);
    // The old timer would cut the new rest short: pressed at 0 s, refused at 1 s and pressed again
    // at 2 s, the button would wake at 3 s instead of 5 s.
    reEnable_.cancel();
    reEnable_ = after(confirmRestSeconds, [this] { enableConfirmButton(); });
}

void LoginDialog::enableConfirmButton()
{
    EnableButton(form_.confirm, ButtonState::Normal, true);
}

} // namespace annals
