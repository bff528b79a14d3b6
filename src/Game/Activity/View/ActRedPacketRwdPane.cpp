/*
 * Shows which of two drops is open and sends the player's grab. request fetches the current step,
 * and setData translates it into the two labels. The grab in getRwd carries the event id but no
 * step, and its reply leads to a message and changes nothing else on the pane.
 */
#include "Game/Activity/View/ActRedPacketRwdPane.h"

#include "Game/Common/Const/ConstantNames.h"
#include "Game/Common/Network/Network.h"
#include "Host/Widgets/Label.h"
#include "Records/Active.pb.h"
#include "Records/Default.pb.h"

namespace annals {
namespace {

constexpr int noDrop = -1;
constexpr int firstDrop = 0;
constexpr int secondDrop = 1;
constexpr auto notYet = "时辰未到";
constexpr auto open = "抢红包啦！";
constexpr auto rule = "1. 每晚20:00与22:00各发放一轮红包。\n2. 须在线方可抢红包，每轮红包只能在开启后一小时内抢。\n"
                      "3. 每轮红包共20000血钻，每个红包最多88血钻，先到先得。";

} // namespace

ActRedPacketRwdPane::ActRedPacketRwdPane(Client& client, Ref<Node> pane)
    : ActPane(client, std::move(pane), ConstantNames::Act_RedPacketRwd)
{
    showRuleWhilePressed(child("BtnRule"), rule);
    onClick("BtnRob", [this] { getRwd(); });
}

void ActRedPacketRwdPane::request()
{
    client.network.SendMoData<RedPacketActiveMain>(ServerID::Act_RedPacket_Ety, {*actId},
        whileOpen([this](const RedPacketActiveMain& reply) { setData(reply.step()); }));
}

void ActRedPacketRwdPane::setData(int step)
{
    // Step -1 resets both labels, 0 writes the first and 1 the second; a label that is not written
    // keeps its text, and other steps change nothing.
    if (step == noDrop) {
        label("Night/Tip")->setText(notYet);
        label("LateNight/Tip")->setText(notYet);
    } else if (step == firstDrop) {
        label("Night/Tip")->setText(open);
    } else if (step == secondDrop) {
        label("LateNight/Tip")->setText(open);
    }
}

void ActRedPacketRwdPane::getRwd()
{
    client.network.SendMoData<DefaultData>(ServerID::Act_RedPacket_Get, {*actId},
        whileOpen([this](const DefaultData& reply) { getRwdHandle(reply.code()); }));
}

void ActRedPacketRwdPane::getRwdHandle(int code)
{
    if (code != 0)
        return client.viewUtil.showRefusal(code);
    client.viewUtil.showMsg("操作成功");
}

} // namespace annals
