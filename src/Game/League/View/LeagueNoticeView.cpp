/*
 * Lists applications to join and sends the decision on one or on all of them. A single decision
 * keeps its row until the server's reply, and a refusal leaves the row for another try. A decision
 * on all sends one request per row and removes the rows at once, without handling replies. The
 * team id links a row to its request: the row's own buttons capture it, while decideAll reads it
 * back from the row's name.
 */
#include "Game/League/View/LeagueNoticeView.h"

#include "Define/Numbers.h"
#include "Game/Common/Network/Network.h"
#include "Host/Widgets/Grid.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/ScrollView.h"
#include "Records/Default.pb.h"

namespace annals {
namespace {

// The one refusal of an agreement that still removes the row, since nothing is left to decide.
constexpr int inAnotherGuild = 80080;

} // namespace

LeagueNoticeView::LeagueNoticeView(Client& client, Ref<Node> gameObject)
    : BaseView(client, std::move(gameObject))
{
    shadeOpacity = true;
}

void LeagueNoticeView::initPanel()
{
    onClick("Mode/Top/Panel/BtnExit", [this] { closeView(true); });
    onClick(centre_->child("BtnAgreeAll"), [this] { decideAll(Choice::Agree); });
    onClick(centre_->child("BtnDenyAll"), [this] { decideAll(Choice::Deny); });
}

void LeagueNoticeView::initData(const LeagueNotifyMainData& data)
{
    for (const LeagueTeamListData& applicant : data.teamlistdata()) {
        // An entry of zero bytes has no field set, so there is no applicant to show.
        if (applicant.ByteSizeLong() == 0)
            continue;
        const Ref<Node> row = instantiate("UI/LeagueNotice", grid_);
        // The name must stay the plain decimal id: decideAll turns it back into a number for its
        // request.
        row->setName(std::to_string(applicant.teamid()));
        row->child("Name")->require<Label>()->setText(applicant.name());
        row->child("FightValue")->require<Label>()->setText(applicant.power());
        const std::int64_t id = applicant.teamid();
        onClick(row->child("BtnAgree"), [this, row, id] { decide(Choice::Agree, row, id); });
        onClick(row->child("BtnDeny"), [this, row, id] { decide(Choice::Deny, row, id); });
    }
    grid_->require<Grid>()->reposition();
    centre_->child("ScrollViewBG/ScrollView")->require<ScrollView>()->resetPosition();
}

void LeagueNoticeView::decide(Choice choice, const Ref<Node>& row, std::int64_t teamId)
{
    const bool agree = choice == Choice::Agree;
    client.network.SendMoData<DefaultData>(agree ? ServerID::LeagueAllowJoin : ServerID::LeagueDenyJoin, {teamId},
        whileOpen([this, agree, row](const DefaultData& reply) {
            // Must come before the general check, which would treat this nonzero code as a plain
            // refusal and leave the row in the list.
            if (agree && reply.code() == inAnotherGuild) {
                client.viewUtil.showMsg("对方已加入军团！");
                return removeRow(row);
            }
            if (reply.code() != 0)
                return client.viewUtil.showRefusal(reply.code());
            client.viewUtil.showMsg(agree ? "已同意加入军团！" : "已拒绝加入军团！");
            removeRow(row);
        }));
}

void LeagueNoticeView::decideAll(Choice choice)
{
    const ServerID service = choice == Choice::Agree ? ServerID::LeagueAllowJoin : ServerID::LeagueDenyJoin;
    for (const Ref<Node>& row : grid_->children()) {
        client.network.SendMoData(service, {toInteger(row->name())});
        row->destroy();
    }
    grid_->require<Grid>()->repositionSoon();
}

void LeagueNoticeView::removeRow(const Ref<Node>& row)
{
    row->destroy();
    grid_->require<Grid>()->repositionSoon();
    centre_->child("ScrollViewBG/ScrollView")->require<ScrollView>()->resetPosition();
}

} // namespace annals
