#include "Game/League/View/LeaguePVPFinalView.h"

#include "Game/Common/Data/TeamData.h"
#include "Game/Common/Network/Network.h"
#include "Game/League/View/LeaguePVPView.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/Sprite.h"

namespace annals {
namespace {

constexpr int groupCount = 3;
constexpr int kingsRound = 2;

} // namespace

void LeaguePVPFinalView::initPanel()
{
    onClick("Mode/Bottom/Panel/BtnBack", [this] { client.viewUtil.gotoView(ModuleName::LeagueJoined); });
    onClick(panel_->child("BtnRule"), [this] { openWarRules(client, gameObject); });
    onClick(panel_->child("BtnJoin"), [this] { client.network.ReqLeaguePVPJoin(); });
}

void LeaguePVPFinalView::initData(const LeagueFightFinalMainData& data)
{
    if (data.ByteSizeLong() == 0)
        return;
    if (data.status() == 0 || data.status() == 3)
        panel_->child("BtnJoin")->setActive(false);
    if (data.status() == 0 && data.curround() == kingsRound)
        panel_->child("Tip")->setActive(true);
    if (data.status() == 3 && data.curround() == kingsRound) {
        label("Mode/Center/Panel/Tip/Time")->setText("下一轮王者战将于八点二十开始");
        panel_->child("Tip")->setActive(true);
    }
    for (int i = 0; i < std::min(groupCount, data.leaguelist_size()); ++i)
        showPair(panel_->child(fmt::format("Group_{}", i + 1)), data.leaguelist(i));
}

void LeaguePVPFinalView::showPair(const Ref<Node>& group, const LeagueFightPairData& pair)
{
    const Ref<Node> home = group->child("LeagueHome");
    const Ref<Node> away = group->child("LeagueAway");
    home->require<Label>()->setText(pair.homename());
    home->child("Badge")->require<Sprite>()->setSprite(fmt::format("LeagueBadge_{}", pair.homelogo()));
    away->require<Label>()->setText(pair.awayname());
    away->child("Badge")->require<Sprite>()->setSprite(fmt::format("LeagueBadge_{}", pair.awaylogo()));

    const std::string& mine = client.teamData.GetLeagueName();
    if (pair.homename() == mine)
        home->require<Label>()->setColor(ownGuild);
    else if (pair.awayname() == mine)
        away->require<Label>()->setColor(ownGuild);
    if (!pair.winname().empty())
        (pair.winname() == pair.homename() ? home : away)->child("Win")->setActive(true);
}

} // namespace annals
