/*
 * Lists the exchange rows with their token, the player's holding of it, their heroes and a button.
 * The constructor builds the rows from the configuration and keeps pointers to them in rows_;
 * request then fetches the states, and setData writes them into those rows. A tap goes through the
 * row's callback to getRwd, and a successful reply marks that one row as exchanged. showTokens
 * then rewrites the holding on the rows of the same token group.
 */
#include "Game/Activity/View/ActExchangeRwdPane.h"

#include "Define/Numbers.h"
#include "Define/Text.h"
#include "Game/Activity/View/ActRewards.h"
#include "Game/Common/Const/ConstantNames.h"
#include "Game/Common/Data/PropDataProxy.h"
#include "Game/Common/Network/Network.h"
#include "Host/Widgets/Grid.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/ScrollView.h"
#include "Host/Widgets/Sprite.h"
#include "Records/Active.pb.h"
#include "Records/Default.pb.h"

namespace annals {
namespace {

/// Rows 1 to 3 take one token and rows 4 to 6 the other.
constexpr int rowsPerToken = 3;
// Rows past the sixth belong to no group, and showTokens leaves them alone.
constexpr int tokenGroups = 2;
constexpr auto rule = "1. 银杏叶与金牡丹在活动期间的关卡与竞技中获得。\n2. 每位英雄只能兑换一次。\n3. 活动结束后，"
                      "未使用的银杏叶与金牡丹将被清除。";

std::string holding(std::int64_t count)
{
    return "拥有道具个数：" + std::to_string(count);
}

} // namespace

ActExchangeContentBaseBar::ActExchangeContentBaseBar(
    Client& client, Ref<Node> row, ActRowCfg data, std::function<void(ActExchangeContentBaseBar&)> onExchange)
    : Script(client, std::move(row))
    , data(std::move(data))
    , btnClickCallBack_(std::move(onExchange))
{
    // The this-> is needed: plain data names the parameter, whose contents have moved into the
    // member.
    showActRewards(client, child("Scroll View/Panel/Grid"), this->data.rewards);
    onClick("BtnObtain", [this] { btnClickCallBack_(*this); });
}

void ActExchangeContentBaseBar::setCondition(std::int64_t propId)
{
    sprite("Condition/Prop1")->setSprite(std::to_string(propId));
}

void ActExchangeContentBaseBar::setProgress(std::string_view text)
{
    label("Progress")->setText(text);
}

void ActExchangeContentBaseBar::setBtn()
{
    child("BtnObtain")->setActive(state == 0);
    child("complete")->setActive(state != 0);
}

ActExchangeRwdPane::ActExchangeRwdPane(Client& client, Ref<Node> pane)
    : ActPane(client, std::move(pane), ConstantNames::Act_ExchangeRwd)
{
    showRuleWhilePressed(child("BtnRule"), rule);
    const Ref<Node> pattern = child("ScrollViewBG/Scroll View/Panel/Grid/ContentBase");
    for (ActRowCfg& row : parseActRows(config())) {
        auto& bar = BindScript<ActExchangeContentBaseBar>(client, cloneBeside(pattern), std::move(row),
            [this](ActExchangeContentBaseBar& chosen) { getRwd(chosen); });
        rows_.push_back(&bar);
    }
    child("ScrollViewBG/Scroll View")->require<ScrollView>()->resetPosition();
    child("ScrollViewBG/Scroll View/Panel/Grid")->require<Grid>()->reposition();
}

void ActExchangeRwdPane::request()
{
    client.network.SendMoData<ExchangeActiveMain>(ServerID::Act_Exchange_Ety, {*actId},
        whileOpen([this](const ExchangeActiveMain& reply) { setData(reply.source()); }));
}

void ActExchangeRwdPane::setData(const std::string& source)
{
    const std::vector<std::string> states = split(source, ",");
    for (ActExchangeContentBaseBar* row : rows_) {
        // The place in the configuration is used, not the index in rows_, because parseActRows may
        // leave rows out. With states "0,1", the row at position 1 is exchanged, and one at
        // position 2, which has no state, counts as exchanged too.
        const auto position = static_cast<std::size_t>(row->data.position);
        row->state = position < states.size() ? toInteger(Trim(states[position]), 1) : 1;
        row->setCondition(row->data.target);
        row->setProgress(holding(client.propDataProxy.getPropNumByPropId(row->data.target)));
        row->setBtn();
    }
}

void ActExchangeRwdPane::getRwd(ActExchangeContentBaseBar& row)
{
    // The step from the configuration tells the server which row is meant. The callback captures
    // the row by reference, so it is wrapped by the row and not by the pane.
    client.network.SendMoData<DefaultData>(ServerID::Act_Exchange_Get, {*actId, row.data.step},
        row.owned([this, &row](const DefaultData& reply) { getRwdHandle(row, reply.code()); }));
}

void ActExchangeRwdPane::getRwdHandle(ActExchangeContentBaseBar& row, int code)
{
    if (code != 0)
        return client.viewUtil.showRefusal(code);
    client.viewUtil.showMsg("操作成功");
    row.state = 1;
    row.setBtn();
    showTokens(row);
}

void ActExchangeRwdPane::showTokens(const ActExchangeContentBaseBar& row)
{
    const auto place = std::ranges::find(rows_, &row);
    // For the fifth row the index is 4 and 4 / 3 gives group 1, so indexes 3 to 5 are rewritten,
    // or 3 and 4 when there are just five rows.
    const int group = static_cast<int>(place - rows_.begin()) / rowsPerToken;
    if (place == rows_.end() || group >= tokenGroups)
        return;
    const std::string text = holding(client.propDataProxy.getPropNumByPropId(row.data.target));
    for (int index = group * rowsPerToken; index < std::min<int>((group + 1) * rowsPerToken, std::ssize(rows_));
         ++index)
        rows_[static_cast<std::size_t>(index)]->setProgress(text);
}

} // namespace annals
