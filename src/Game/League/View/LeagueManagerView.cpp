/*
 * Offers the guild mail, the leader transfer and leaving the guild. The mail board opens at once
 * and gets its receivers when the member list arrives; quitting goes through a confirmation to
 * LeagueManagerControler, which handles the reply.
 */
#include "Game/League/View/LeagueManagerView.h"

#include "Game/Common/Config.h"
#include "Game/Common/Data/LeagueData.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/League/Logic/LeagueControlers.h"
#include "Game/League/View/LeagueMailBoard.h"
#include "Host/Widgets/Label.h"

namespace annals {

void LeagueManagerView::initPanel()
{
    using enum ModuleName;
    onClick("Mode/Bottom/Panel/BtnBack", [this] { client.viewUtil.gotoView(LeagueJoined); });
    onClick(panel_->child("Button1"), [] {});
    onClick(panel_->child("Button2"), [this] { CreateLeagueMailBoard(); });
    onClick(panel_->child("Button3"), [this] { client.viewUtil.gotoView(LeagueLeaderTransfer); });
    onClick(panel_->child("Button4"), [this] { quit(); });
    panel_->child("Button4/Tittle")
        ->require<Label>()
        ->setText(client.config.GetWord(client.get<LeagueData>().IsCaptain() ? "DissolveLeague" : "QuitLeague"));
}

void LeagueManagerView::CreateLeagueMailBoard()
{
    // The qualifier is needed, as the member function of the same name hides the free one.
    LeagueMailBoard& board = annals::CreateLeagueMailBoard(client, gameObject, "所有军团成员");
    // The callback holds the board by reference, so it is bound to the board's own object rather
    // than to this view.
    client.network.SendMoData<LeagueTeamListMainData>(ServerID::LeagueMembers, {},
        board.gameObject.owned([&client = client, &board](const LeagueTeamListMainData& reply) {
            std::vector<std::int64_t> receivers;
            for (const LeagueTeamListData& member : reply.teamlistdata())
                if (member.teamid() != client.playerData.GetRoleTeamId())
                    receivers.push_back(member.teamid());
            // The size counts the player's own row too: three rows give two receivers, one row
            // means nobody else.
            board.setReceivers(std::move(receivers), reply.teamlistdata_size() == 1);
        }));
}

void LeagueManagerView::quit()
{
    client.viewUtil.comCfmPanel("是否确认解散军团？", whileOpen([this] {
        client.GetCtrl<LeagueManagerControler>().QuitLeague(client.get<LeagueData>().IsCaptain(), gameObject);
    }));
}

} // namespace annals
