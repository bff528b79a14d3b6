/*
 * Trades a set of four items for one gift. The constructor reads the holdings once into counts_,
 * with a matching label for each in countLabels_, and request later asks for the claim state
 * alone. After a successful claim the pane hides the button and lowers its own counts, without
 * reading the holdings again.
 */
#include "Game/Activity/View/ActHangUpRwdPane.h"

#include "Define/Numbers.h"
#include "Define/Text.h"
#include "Game/Common/Const/ConstantNames.h"
#include "Game/Common/Data/PropDataProxy.h"
#include "Game/Common/Network/Network.h"
#include "Game/Common/UI/PropShowItem.h"
#include "Host/Widgets/Label.h"
#include "Records/Active.pb.h"
#include "Records/Default.pb.h"
#include "Tables/Numeral.h"

#include <algorithm>
#include <array>

namespace annals {
namespace {

constexpr std::array setPieces{2066, 2067, 2068, 2069};
constexpr std::int64_t reward = 2070;
constexpr auto rule = "1. 湖笔、徽墨、宣纸、端砚在挂机时随关卡收益掉落。\n2. 每日可用一套文房四宝兑换一个文房礼盒，"
                      "礼盒中可开出豪杰招贤令或名将招贤令。\n3. 每日24:00重置，未兑换的道具将被清除。";

} // namespace

ActHangUpRwdPane::ActHangUpRwdPane(Client& client, Ref<Node> pane)
    : ActPane(client, std::move(pane), ConstantNames::Act_HangUpRwd)
{
    showRuleWhilePressed(child("BtnRule"), rule);
    onClick("BtnObtain", [this] { getRwd(); });
    for (std::size_t index = 0; index < setPieces.size(); ++index) {
        counts_.push_back(client.propDataProxy.getPropNumByPropId(setPieces[index]));
        // The nodes are numbered from 1, so index 0 gets PropItemNPBase_1; the order of setPieces
        // thus decides which count is shown where.
        countLabels_.push_back(
            label(fmt::format("ScrollViewBG/ScrollView/Panel/Grid/PropItemNPBase_{}/Label", index + 1)));
    }
    showCounts();
    BindScript<PropShowItem>(client, child("Reward"), reward, 1);
}

void ActHangUpRwdPane::showCounts()
{
    for (std::size_t index = 0; index < counts_.size(); ++index)
        countLabels_[index]->setText(fill("{1}/1", counts_[index]));
}

void ActHangUpRwdPane::request()
{
    // The messages are those of the exchange event; the event id tells the two apart.
    client.network.SendMoData<ExchangeActiveMain>(
        ServerID::Act_Exchange_Ety, {*actId}, whileOpen([this](const ExchangeActiveMain& reply) {
            // The state follows a comma; anything but a plain 0 counts as claimed.
            std::string source = reply.source();
            if (const auto comma = source.find(','); comma != std::string::npos)
                source.erase(comma, 1);
            // Thus ",0" becomes "0" and leaves the button up. Text that is no number gives an
            // empty optional, which is unequal to 0.
            setButton(parseNumeral<std::int64_t>(Trim(source)) != 0);
        }));
}

void ActHangUpRwdPane::setButton(bool claimed)
{
    child("BtnObtain")->setActive(!claimed);
    child("complete")->setActive(claimed);
}

void ActHangUpRwdPane::getRwd()
{
    client.network.SendMoData<DefaultData>(ServerID::Act_Exchange_Get, {*actId, 0},
        whileOpen([this](const DefaultData& reply) { getRwdHandle(reply.code()); }));
}

void ActHangUpRwdPane::getRwdHandle(int code)
{
    if (code != 0)
        return client.viewUtil.showRefusal(code);
    client.viewUtil.showMsg("领取成功！");
    setButton(true);
    // Counts of 3 and 1 become 2 and 0; the floor keeps a 0 from going negative.
    for (std::int64_t& count : counts_)
        count = std::max<std::int64_t>(count - 1, 0);
    showCounts();
}

} // namespace annals
