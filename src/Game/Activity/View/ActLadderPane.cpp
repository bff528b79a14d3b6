/*
 * Drives a reward ladder whose messages, texts and layout come from kind_. The constructor clones
 * the shared scroll view into the pane and adds a row for each configuration entry that parses,
 * with pointers in rows_. request sends the kind's progress message; decode brings the reply,
 * whose record type depends on the kind, into one Progress, and setData spreads it over the rows.
 * A tap on a row's button goes to getRwd, and a successful reply updates that row alone.
 */
#include "Game/Activity/View/ActLadderPane.h"

#include "Define/Numbers.h"
#include "Define/Text.h"
#include "Game/Activity/View/ActContentBaseBar.h"
#include "Game/Common/Network/Network.h"
#include "Host/Widgets/Grid.h"
#include "Host/Widgets/ScrollView.h"
#include "Records/Active.pb.h"
#include "Records/Default.pb.h"

#include <fmt/format.h>

namespace annals {
namespace {

constexpr Vec2 raisedScroll{0, 28};

// The records name their count differently: one with day() gives that, any other must have
// count(), or this does not compile. Both need gifts().
template <class Reply>
std::pair<std::int64_t, std::string> readLadder(const Network& network, const Session& reply)
{
    const auto record = network.GetProtoTable<Reply>(reply);
    if constexpr (requires { record.day(); })
        return {record.day(), record.gifts()};
    else
        return {record.count(), record.gifts()};
}

} // namespace

ActLadderPane::ActLadderPane(
    Client& client, Ref<Node> pane, int actId, const ActLadderKind& kind, const Ref<Node>& scrollBG)
    : ActPane(client, std::move(pane), actId)
    , kind_(kind)
{
    const Ref<Node> scroll = scrollBG->clone();
    scroll->hangUnder(gameObject);
    scroll->setName("ScrollViewBG");
    scroll->setActive(true);
    if (!kind.atOrigin)
        scroll->setPosition(raisedScroll);
    showRuleWhilePressed(child("BtnRule"), std::string(kind.rule));

    const Ref<Node> pattern = scroll->child("Scroll View/Panel/Grid/ContentBase");
    for (ActRowCfg& row : parseActRows(config())) {
        auto& bar = BindScript<ActContentBaseBar>(
            client, cloneBeside(pattern), std::move(row), [this](ActContentBaseBar& claimed) { getRwd(claimed); });
        rows_.push_back(&bar);
    }
    scroll->child("Scroll View")->require<ScrollView>()->resetPosition();
    scroll->child("Scroll View/Panel/Grid")->require<Grid>()->reposition();
    if (kind.sortsAgain)
        client.viewUtil.sortLayerOrder(gameObject);
}

void ActLadderPane::request()
{
    // No record type is given here, so the callback gets the raw session and decode can choose the
    // type at run time.
    client.network.SendMoData(
        ServerID(kind_.progress), {*actId}, whileOpen([this](const Session& reply) { setData(decode(reply)); }));
}

ActLadderPane::Progress ActLadderPane::decode(const Session& reply) const
{
    const Network& network = client.network;
    const auto [count, gifts] = [&] {
        // Progress messages without a case of their own are read as ArcFightActiveMain, so a new
        // kind with another record needs a case here.
        switch (kind_.progress) {
        case ServerID::Act_LoginRwd_Ety: return readLadder<LoginActiveMain>(network, reply);
        case ServerID::Act_Arena_Ety: return readLadder<ArenaActiveMain>(network, reply);
        case ServerID::Act_Diamond_Ety: return readLadder<HeroDiamondsCallActiveMain>(network, reply);
        case ServerID::Act_FriendGift_Ety: return readLadder<FriendGiftActiveMain>(network, reply);
        default: return readLadder<ArcFightActiveMain>(network, reply);
        }
    }();
    return {count, gifts};
}

void ActLadderPane::setData(const Progress& progress)
{
    const std::vector<std::string> states = split(progress.gifts, ",");
    for (ActContentBaseBar* row : rows_) {
        // setBtn reads curDay and state, so both are set before it. With count 3 and gifts "1,0",
        // a row at position 1 with target 5 shows 3/5 and a disabled button.
        const auto position = static_cast<std::size_t>(row->data.position);
        row->curDay = progress.count;
        // A row that the server gives no state counts as claimed.
        row->state = position < states.size() ? toInteger(Trim(states[position]), 1) : 1;
        row->setCondition(fill(kind_.condition, row->data.targetText));
        row->setProgress(fmt::format("进度：{}/{}", progress.count, row->data.target));
        row->setBtn();
    }
}

void ActLadderPane::getRwd(ActContentBaseBar& row)
{
    // The reply marks the row that was claimed, whichever rows have come and gone meanwhile.
    client.network.SendMoData<DefaultData>(ServerID(kind_.claim), {*actId, row.data.step},
        row.owned([this, &row](const DefaultData& reply) { getRwdHandle(row, reply.code()); }));
}

void ActLadderPane::getRwdHandle(ActContentBaseBar& row, int code)
{
    if (code != 0)
        return client.viewUtil.showRefusal(code);
    client.viewUtil.showMsg("操作成功");
    row.state = 1;
    row.setBtn();
}

} // namespace annals
