/*
 * Shows the preliminaries of the guild war from one record. initData redraws the standings, sets
 * the join button by whether the guild has entered and has an opponent, and last lets a schedule
 * notice take the place of the match. RefreshStatus and ShowNextRound each switch off what the
 * other shows, so the order of these steps decides what is seen.
 */
#include "Game/League/View/LeaguePVPPreView.h"

#include "Game/Common/Data/TeamData.h"
#include "Game/Common/Network/Network.h"
#include "Game/Common/Tools/LogicUtil.h"
#include "Game/League/View/LeaguePVPView.h"
#include "Host/Widgets/Button.h"
#include "Host/Widgets/Grid.h"
#include "Host/Widgets/Label.h"

#include <array>

namespace annals {
namespace {

constexpr std::array<std::string_view, 3> notices = {
    "下一轮战斗将于20:20:00开始", "下一轮战斗将于20:40:00开始", "预选赛已结束，请等待本周六开赛。"};

/// The notice for a point of the schedule, or 0 for none.
int noticeFor(int waitStatus, int round)
{
    // Status 3 in one round and status 0 in the next give the same notice: (3, 1) and (0, 2) both
    // give 1. Status 3 in round 3 gives the closing notice.
    const std::pair<int, int> at{waitStatus, round};
    if (at == std::pair{3, 1} || at == std::pair{0, 2})
        return 1;
    if (at == std::pair{3, 2} || at == std::pair{0, 3})
        return 2;
    if (at == std::pair{3, 3})
        return 3;
    return 0;
}

} // namespace

void LeaguePVPPreView::initPanel()
{
    onClick("Mode/Bottom/Panel/BtnBack", [this] { client.viewUtil.gotoView(ModuleName::LeagueJoined); });
    onClick(panel_->child("BtnRule"), [this] { openWarRules(client, gameObject); });
    onClick(join_, [this] { client.network.ReqLeaguePVPJoin(); });
}

void LeaguePVPPreView::initData(const LeagueFightPreelectionMainData& data)
{
    if (data.ByteSizeLong() == 0)
        return;
    showStandings(data);
    if (data.status() == 0) {
        setJoin("未报名", false);
    } else if (data.leaguename().empty()) {
        setJoin("已报名", false);
        matching_->setActive(true);
    } else {
        RefreshStatus(data.leaguename());
    }
    // Must follow the branches above: for a matched guild RefreshStatus has just shown the button
    // and the match, and ShowNextRound hides both again.
    if (const int notice = noticeFor(data.waitsatus(), data.round()); notice != 0)
        ShowNextRound(notice);
}

void LeaguePVPPreView::showStandings(const LeagueFightPreelectionMainData& data)
{
    // Clears the rows of an earlier record. The pattern row lies outside the grid and so survives
    // to be cloned.
    grid_->destroyChildren();
    for (const LeagueFightRankData& entry : data.ranklist()) {
        const Ref<Node> row = rankRow_->clone();
        row->hangUnder(grid_);
        row->setActive(true);
        const std::pair<const char*, std::string> cells[] = {{"Name", entry.name()},
            {"FightVal", LogicUtil::getShowNum(static_cast<double>(entry.power()))},
            {"Rank", std::to_string(entry.rank())}, {"Point", std::to_string(entry.amount())}};
        for (const auto& [name, value] : cells) {
            const Ref<Label> cell = row->child(name)->require<Label>();
            cell->setText(value);
            // Compared by name, so all four cells of the guild's own row are coloured.
            if (entry.name() == client.teamData.GetLeagueName())
                cell->setColor(ownGuild);
        }
    }
    grid_->require<Grid>()->reposition();
}

void LeaguePVPPreView::RefreshStatus(const std::string& opponent)
{
    nextRound_->setActive(false);
    matching_->setActive(false);
    matched_->setActive(true);
    ownName_->setText(client.teamData.GetLeagueName());
    opponentName_->setText(opponent);
    join_->setActive(true);
    setJoin("参战", true);
}

void LeaguePVPPreView::ShowNextRound(int notice)
{
    join_->setActive(false);
    matching_->setActive(false);
    matched_->setActive(false);
    // Notices count from 1 because 0 means none, hence the step down to the array's index.
    nextRoundTime_->setText(notices.at(static_cast<std::size_t>(notice - 1)));
    nextRound_->setActive(true);
}

void LeaguePVPPreView::setJoin(std::string_view caption, bool enabled)
{
    joinCaption_->setText(caption);
    EnableButton(join_, enabled ? ButtonState::Normal : ButtonState::Disabled, enabled);
}

} // namespace annals
