/*
 * Writes one member record into the labels and portrait of a row that the caller has already made
 * or picked.
 */
#include "Game/League/View/LeagueMemberRow.h"

#include "Define/TimeText.h"
#include "Game/Common/Client.h"
#include "Game/Common/Tools/LogicUtil.h"
#include "Game/Common/UI/BaseHero.h"
#include "Host/Host.h"
#include "Host/Widgets/Label.h"

namespace annals {

void showMemberFigures(Client& client, const Ref<Node>& row, const LeagueTeamListData& member)
{
    row->child("Contribution")->require<Label>()->setText(member.amount());
    row->child("FightValue")->require<Label>()->setText(LogicUtil::getShowNum(static_cast<double>(member.power())));
    // The record's time is cut to a thousandth in whole numbers before formatting, so 1999 becomes
    // 1, not 1.999.
    const std::int64_t lastLoginSeconds = member.lasttime() / 1000;
    row->child("LastLogin")
        ->require<Label>()
        ->setText(Date2String(client.host.clock, static_cast<double>(lastLoginSeconds)));
    showHeroIcon(client, row->child("Hero"), member.logoid());
}

} // namespace annals
