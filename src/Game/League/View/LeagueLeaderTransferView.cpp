/*
 * Lists the members who are not of captain class and lets one be chosen to receive the guild. A
 * tap on a row's frame stores the member's id and moves the check mark there; the transfer button
 * then asks for confirmation and sends that id. Success leads back to the joined screen.
 */
#include "Game/League/View/LeagueLeaderTransferView.h"

#include "Game/Common/Data/LeagueData.h"
#include "Game/Common/Network/Network.h"
#include "Game/League/View/LeagueMemberRow.h"
#include "Host/Widgets/Grid.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/ScrollView.h"
#include "Records/Default.pb.h"

namespace annals {

void LeagueLeaderTransferView::initPanel()
{
    onClick("Mode/Bottom/Panel/BtnBack", [this] { closeView(true); });
    onClick("Mode/Bottom/Panel/BtnTransfer", [this] { LeaderTransfer(); });
}

void LeagueLeaderTransferView::initData(const LeagueTeamListMainData& data)
{
    const Ref<Node> pattern = grid_->child("LeagueMember");
    for (const LeagueTeamListData& member : data.teamlistdata()) {
        if (isCaptainClass(member.level()))
            continue;
        const Ref<Node> row = cloneBeside(pattern);
        row->setName(std::to_string(member.teamid()));
        row->child("Name")->require<Label>()->setText(member.name());
        showMemberFigures(client, row, member);
        // This screen only offers a choice, so the row's BtnFire is hidden.
        row->child("BtnFire")->setActive(false);
        const Ref<Node> frame = row->child("Frame");
        onClick(frame, [this, frame, id = member.teamid()] { choose(frame, id); });
    }
    grid_->require<Grid>()->reposition();
    child("Mode/Center/Panel/ScrollViewBG/ScrollView")->require<ScrollView>()->resetPosition();
}

void LeagueLeaderTransferView::choose(const Ref<Node>& frame, std::int64_t teamId)
{
    // There is a single mark, so moving it under the new frame also takes it off the old one.
    check_->moveUnder(frame);
    check_->resetTransform();
    check_->setActive(true);
    chosen_ = teamId;
}

void LeagueLeaderTransferView::LeaderTransfer()
{
    if (!chosen_)
        return client.viewUtil.showMsg("请选择军团成员后点击！");
    // The id is copied when the confirmation opens, so what is confirmed is the member chosen at
    // that moment.
    client.viewUtil.comCfmPanel("转让军团之后将不可恢复，是否确定要转让？", whileOpen([this, id = *chosen_] {
        client.network.SendMoData<DefaultData>(
            ServerID::LeagueTransfer, {id}, whileOpen([this](const DefaultData& reply) {
                if (reply.code() != 0)
                    return client.viewUtil.showRefusal(reply.code());
                client.viewUtil.showMsg("军团长转让成功！");
                client.viewUtil.gotoView(ModuleName::LeagueJoined);
            }));
    }));
}

} // namespace annals
