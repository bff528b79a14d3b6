/*
 * Sends a typed gift code to the server and tells the player whether it was accepted.
 */
#include "Game/Activity/View/ActCDKeyRwdPane.h"

#include "Define/Text.h"
#include "Game/Common/Network/Network.h"
#include "Host/Widgets/TextInput.h"
#include "Records/Default.pb.h"

namespace annals {
// There is no event behind this pane, so the inherited request stays empty and nothing is loaded
// on opening.
ActCDKeyRwdPane::ActCDKeyRwdPane(Client& client, Ref<Node> pane)
    : ActPane(client, std::move(pane), std::nullopt)
{
    onClick("BtnComfirm", [this] { getRwd(); });
}

void ActCDKeyRwdPane::getRwd()
{
    const std::string code = withoutSeparators(component<TextInput>("FG/InputArea")->value());
    client.network.SendMoData<DefaultData>(
        ServerID::Act_CDKEY_Get, {code}, whileOpen([this](const DefaultData& reply) { getRwdHandle(reply.code()); }));
}

void ActCDKeyRwdPane::getRwdHandle(int code)
{
    client.viewUtil.showMsg(code == 0 ? "领取成功，请于背包中查看！" : "领取失败！");
}

} // namespace annals
