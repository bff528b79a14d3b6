/*
 * Registers the typed account and goes on to the server choice. The form stops blank fields before
 * anything is sent; a refusal shows a message and leaves the view open.
 */
#include "Game/Login/View/RegisterView.h"

#include "Game/Common/Global.h"
#include "Game/Login/Logic/EnterControler.h"

namespace annals {

void RegisterView::initPanel()
{
    shadeOpacity = true;
    onClick(form_.back, [this] { closeView(true); });
    onClick(form_.confirm, [this] { registerAccount(); });
}

void RegisterView::registerAccount()
{
    const std::optional<Credentials> credentials = form_.submit();
    if (!credentials)
        return;
    client.get<AccountService>().registerAccount(*credentials, whileOpen([this](const auto& reply) {
        if (reply)
            receive(*reply);
    }));
}

void RegisterView::receive(const AccountReply& reply)
{
    // This refusal gets a text of its own; the others show the `msg` that came with the reply.
    if (reply.ret == AccountReply::TooShort)
        return client.viewUtil.showMsg("账号和密码分别不小于4位和6位");
    if (reply.ret != AccountReply::Success)
        return client.viewUtil.showMsg(reply.msg);

    client.viewUtil.showMsg("注册成功");
    auto& enter = client.GetCtrl<EnterControler>();
    // The callback captures the controller alone, so it doesn't need this view when it runs.
    client.viewUtil.openView(ModuleName::ENTER, false, enter.owned([&enter] {
        const std::string& service = enter.client.global.serverListAddress();
        enter.GetAnnouncementInfo(service);
        enter.GetServerInfo(service);
    }));
}

} // namespace annals
