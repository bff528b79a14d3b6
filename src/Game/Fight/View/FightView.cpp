/*
 * Draws the battle's display and keeps each side's running life. initData fills both panels and
 * sets the totals from the teams' power; after that the controller calls updateHP and updateRound
 * as the playback goes on. The life shown here is display only: the outcome comes from the
 * controller.
 */
#include "Game/Fight/View/FightView.h"

#include "Define/Numbers.h"
#include "Game/Common/Data/FBData.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Tools/SimpleAudio.h"
#include "Game/Fight/Logic/FightControler.h"
#include "Host/Widgets/ImageWord.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/ProgressBar.h"

#include <fmt/format.h>

namespace annals {
namespace {

std::string whole(double value)
{
    return fmt::format("{}", GetIntPart(value));
}

} // namespace

// The path is a prefix and must end in a slash; both teams use the same child names beneath it.
FightView::Panel FightView::panelAt(std::string_view path) const
{
    const std::string at(path);
    return {label(at + "RoleName"), component<ProgressBar>(at + "hpBar"), label(at + "hpBar/power"),
        label(at + "atkNum"), label(at + "defNum"), label(at + "dodgeNum"), label(at + "kingNum")};
}

void FightView::initPanel()
{
    onClick(backButton_, [this] { client.GetCtrl<FightControler>().gameOver(); });
    // Decided once: the tutorial's battles cannot be skipped, even if it ends meanwhile.
    backButton_->setActive(!client.playerData.guideNotEnd());
    client.simpleAudio.playScreenMusic("fight");
}

// Power serves as life, so a team of power 1000 starts with a full bar reading 1000. This must run
// before updateHP, which counts from these values.
void FightView::initData(const BattleInfo& info)
{
    gateTitle_->setText(client.fbData.GetCurGateTitle());
    fill(home_, info.homeTeam);
    fill(away_, info.awayTeam);
    heroTotalHP = heroCurHP = static_cast<double>(info.homeTeam.teamAbility.power());
    enemyTotalHP = enemyCurHP = static_cast<double>(info.awayTeam.teamAbility.power());
    showHP(home_, heroCurHP, heroTotalHP);
    showHP(away_, enemyCurHP, enemyTotalHP);
}

void FightView::fill(const Panel& panel, const TeamInfo& team)
{
    panel.name->setText(team.teamName);
    panel.atk->setText(std::to_string(team.teamAbility.xg()));
    panel.def->setText(std::to_string(team.teamAbility.fy()));
    panel.dodge->setText(std::to_string(team.teamAbility.sb()));
    panel.king->setText(std::to_string(team.teamAbility.wz()));
}

// Only the bar is capped: 1200 of 1000 shows a full bar with the number 1200.
void FightView::showHP(const Panel& panel, double current, double total)
{
    // A side without life shows an empty bar.
    panel.hpBar->setValue(total > 0 ? std::min(current / total, 1.0) : 0);
    panel.hpNumber->setText(whole(current));
}

void FightView::updateRound(int round)
{
    roundNumber_->setText(fmt::format("{:02}", round));
}

// The kind decides the sign, not the amount: from 1000, a hit of 25 or -25 leaves 975, and a
// Retrieve of 12 then gives 987. Life stops at 0 but has no upper limit.
void FightView::updateHP(TeamSide side, double amount, FightNumExtra kind)
{
    const double change = kind == FightNumExtra::Retrieve ? std::abs(amount) : -std::abs(amount);
    if (side == TeamSide::Left) {
        heroCurHP = std::max(heroCurHP + change, 0.0);
        showHP(home_, heroCurHP, heroTotalHP);
    } else {
        enemyCurHP = std::max(enemyCurHP + change, 0.0);
        showHP(away_, enemyCurHP, enemyTotalHP);
    }
}

} // namespace annals
