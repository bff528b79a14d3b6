/*
 * Shows the final of the guild war from a single record: status and round settle the join button
 * and the tip, then showPair fills each group. initData only ever hides the button and only ever
 * shows the tip, so any other state leaves them as they were.
 */
#include "Game/League/View/LeaguePVPFinalView.h"

#include "Game/Common/Data/TeamData.h"
#include "Game/Common/Network/Network.h"
#include "Game/League/View/LeaguePVPView.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/Sprite.h"

namespace annals {
namespace {

constexpr int kingsRound = 2;

} // namespace

void LeaguePVPFinalView::initPanel()
{
    onClick("Mode/Bottom/Panel/BtnBack", [this] { client.viewUtil.gotoView(ModuleName::LeagueJoined); });
    onClick(panel_->child("BtnRule"), [this] { openWarRules(client, gameObject); });
    onClick(join_, [this] { client.network.ReqLeaguePVPJoin(); });
}

void LeaguePVPFinalView::initData(const LeagueFightFinalMainData& data)
{
    if (data.ByteSizeLong() == 0)
        return;
    if (data.status() == 0 || data.status() == 3)
        join_->setActive(false);
    // With status 0 the tip keeps the time text it has; status 3 in the same round replaces that
    // text first.
    if (data.status() == 0 && data.curround() == kingsRound)
        tip_->setActive(true);
    if (data.status() == 3 && data.curround() == kingsRound) {
        tipTime_->setText("下一轮王者战将于八点二十开始");
        tip_->setActive(true);
    }
    // Stops at the shorter of the two, so groups without a pair keep their content.
    for (int i = 0; i < std::min(static_cast<int>(groups_.size()), data.leaguelist_size()); ++i)
        showPair(groups_[static_cast<std::size_t>(i)], data.leaguelist(i));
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
    // Guilds are told apart by name alone, here and for the winner.
    if (pair.homename() == mine)
        home->require<Label>()->setColor(ownGuild);
    else if (pair.awayname() == mine)
        away->require<Label>()->setColor(ownGuild);
    // An empty winner marks nobody; any name other than the home guild's marks the away side.
    if (!pair.winname().empty())
        (pair.winname() == pair.homename() ? home : away)->child("Win")->setActive(true);
}

} // namespace annals
