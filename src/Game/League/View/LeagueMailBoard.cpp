/*
 * Sends one text to a list of teams. The constructor sets up the input and the receiver's name,
 * and setReceivers supplies the ids and wires the buttons, which lets a caller open the board
 * before it knows the members.
 */
#include "Game/League/View/LeagueMailBoard.h"

#include "Game/Common/Network/Network.h"
#include "Game/League/View/LeagueText.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/TextInput.h"
#include "Records/Default.pb.h"

namespace annals {

LeagueMailBoard::LeagueMailBoard(Client& client, Ref<Node> board, std::string_view receiverName)
    : Script(client, std::move(board))
    , input_(component<TextInput>("Mode/ScrollViewBG"))
{
    client.viewUtil.raiseAsDialog(gameObject);
    label("Mode/RecverName")->setText(receiverName);
    maskWhileTyping(client, input_);
}

void LeagueMailBoard::setReceivers(std::vector<std::int64_t> teamIds, bool alone)
{
    receivers_ = std::move(teamIds);
    alone_ = alone;
    onClick("Mode/BtnClose", [this] { gameObject->destroy(); });
    onClick("Mode/BtnSend", [this] { send(); });
}

void LeagueMailBoard::send()
{
    const std::optional<std::string> text = sendableText(client, input_->value());
    if (!text)
        return client.viewUtil.showMsg("发送内容为空");
    // The caller sets this when the guild has no other member, and then no request goes out.
    if (alone_)
        return client.viewUtil.showMsg("只有军团长一人，无需发送。");
    // Each reply reports for itself: three receivers give three messages, and one refusal does not
    // stop the others.
    for (const std::int64_t receiver : receivers_)
        client.network.SendMoData<DefaultData>(
            ServerID::MailSendOut, {receiver, *text}, whileOpen([this](const DefaultData& reply) {
                if (reply.code() != 0)
                    return client.viewUtil.showMsg("发送失败");
                label("Mode/RecverName")->setText(" ");
                input_->setValue(" ");
                client.viewUtil.showMsg("发送成功");
            }));
}

LeagueMailBoard& CreateLeagueMailBoard(Client& client, const Ref<Node>& screen, std::string_view receiverName)
{
    return BindScript<LeagueMailBoard>(client, instantiate(client, "UI/LeagueMail", screen), receiverName);
}

} // namespace annals
