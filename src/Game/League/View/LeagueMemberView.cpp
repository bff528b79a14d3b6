/*
 * Turns a member list into rows, and starts removal, the member's card and leaving from them.
 * initPanel hides the leader's row and must run before initData, which shows that row again when
 * the list holds a leader. A removal passes a confirmation and a server reply before the row goes,
 * so a refusal leaves the list as it was. The number shown comes from count_, which initData sets
 * and a successful removal lowers.
 */
#include "Game/League/View/LeagueMemberView.h"

#include "Game/Common/Data/LeagueData.h"
#include "Game/Common/Network/Network.h"
#include "Game/League/Logic/LeagueControlers.h"
#include "Game/League/View/LeagueMemberCard.h"
#include "Game/League/View/LeagueMemberRow.h"
#include "Host/Widgets/Grid.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/ScrollView.h"
#include "Records/Default.pb.h"

namespace annals {
namespace {

// Only printed after the slash, as in 12/50; the number of rows doesn't depend on it.
constexpr int memberCap = 50;

} // namespace

void LeagueMemberView::initPanel()
{
    onClick("Mode/Bottom/Panel/BtnBack", [this] { closeView(true); });
    onClick("Mode/Bottom/Panel/BtnQuit", [this] { quit(); });
    leaderRow_->setActive(false);
}

void LeagueMemberView::initData(const LeagueTeamListMainData& data)
{
    const LeagueData& league = client.get<LeagueData>();
    quitCaption_->setText(league.IsCaptain() ? "解散军团" : "退出军团");
    count_ = data.teamlistdata_size();
    showCount();
    for (const LeagueTeamListData& member : data.teamlistdata())
        addRow(member, static_cast<int>(league.GetMyClass()));
    grid_->require<Grid>()->reposition();
    scrollView_->require<ScrollView>()->resetPosition();
}

void LeagueMemberView::addRow(const LeagueTeamListData& member, int myClass)
{
    const bool leader = isCaptainClass(member.level());
    // The leader takes the row that already stands in the grid, while the others get a new
    // instance under it.
    const Ref<Node> row = leader ? leaderRow_ : instantiate("UI/LeagueMember", grid_);
    const std::string job = leader ? "军团长" : "团员";
    row->setActive(true);
    row->setName(std::to_string(member.teamid()));
    row->child("Name")->require<Label>()->setText(fmt::format("{}（{}）", member.name(), job));
    showMemberFigures(client, row, member);

    const Ref<Node> fire = row->child("BtnFire");
    // The second condition keeps the button off rows of the captain's own class, and so off the
    // captain's own row.
    const bool canFire = client.get<LeagueData>().IsCaptain() && member.level() != myClass;
    fire->setActive(canFire);
    // The handler holds copies of row and member, because the reference points into the list
    // passed to initData, which need not live until the tap.
    if (canFire)
        onClick(fire, [this, row, member] { this->fire(row, member); });
    onClick(row->child("Hero"), [this, member, job] { openCard(member, job); });
}

void LeagueMemberView::fire(const Ref<Node>& row, const LeagueTeamListData& member)
{
    client.viewUtil.comCfmPanel("是否确认踢出该成员？", whileOpen([this, row, id = member.teamid()] {
        if (id <= 0)
            return;
        client.network.SendMoData<DefaultData>(
            ServerID::LeagueFire, {id}, whileOpen([this, row](const DefaultData& reply) {
                if (reply.code() != 0)
                    return client.viewUtil.showRefusal(reply.code());
                client.viewUtil.showMsg("已踢出军团！");
                row->destroy();
                grid_->require<Grid>()->repositionSoon();
                scrollView_->require<ScrollView>()->resetPosition();
                --count_;
                showCount();
            }));
    }));
}

void LeagueMemberView::openCard(const LeagueTeamListData& member, std::string_view job)
{
    create<LeagueMemberCard>("UI/LeagueMemberInfo", gameObject, member, std::string(job));
}

void LeagueMemberView::quit()
{
    // Read once, before the dialog opens, so that the question and the request agree even if the
    // player's class changes in between.
    const bool leads = client.get<LeagueData>().IsCaptain();
    client.viewUtil.comCfmPanel(leads ? "是否确认解散军团？" : "是否确认退出军团？",
        whileOpen([this, leads] { client.GetCtrl<LeagueManagerControler>().QuitLeague(leads, gameObject); }));
}

void LeagueMemberView::showCount()
{
    amounts_->setText(fmt::format("{}/{}", count_, memberCap));
}

} // namespace annals
