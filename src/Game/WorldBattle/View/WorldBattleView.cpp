/*
 * Lists the opponents of the brawl, shows wins and challenges left, and sends challenges and
 * refreshes to the server. initData rebuilds the rows from a reply and ties each button to its
 * entry's position there, which is what challenge sends. It also sets the countdown that Update
 * moves on and prints.
 */
#include "Game/WorldBattle/View/WorldBattleView.h"

#include "Define/Text.h"
#include "Game/Common/Const/MVCConst.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/UI/ComShopPane.h"
#include "Game/Common/UI/RulesDrawer.h"
#include "Game/WorldBattle/Logic/WorldBattleControler.h"
#include "Host/Widgets/Button.h"
#include "Host/Widgets/Grid.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/ProgressBar.h"
#include "Host/Widgets/ScrollView.h"

namespace annals {
namespace {

constexpr int beaten = 1;
constexpr double winsToFill = 10;
constexpr std::string_view rules = "乱斗规则\n"
                                   "每战胜一名对手，可得碎片30、勋章10。\n"
                                   "一轮之内首胜，额外奖励勋章20。\n"
                                   "一轮之内四胜，额外奖励勋章60。\n"
                                   "一轮之内十胜，额外奖励勋章200。\n"
                                   "每日前十场胜利，每场另得碎片20。";

} // namespace

void WorldBattleView::initPanel()
{
    victoryBar_ = child("Mode/Bottom/Panel/VictoryBar")->require<ProgressBar>();
    drawer_ = &RulesDrawer::create(client, "UI/DrawerWF", infoButton_);
    drawer_->gameObject->child("Panel/Animation/BG/Content")->require<Label>()->setText(rules);

    onClick(infoButton_, [this] { drawer_->toggle(); });
    onClick(info_->child("BtnRefresh"), [this] {
        // The price appears in the question alone; the request that refresh sends carries no
        // arguments.
        client.viewUtil.comCfmPanel(
            fill("本次刷新需要消耗 {1} 血钻，确定吗？", refreshPrice), whileOpen([this] { refresh(); }));
    });
    onClick("Mode/Bottom/Panel/VictoryBar", [this] { advanceGuide(client); });
    onClick("Mode/Bottom/Panel/BtnExchange", [this] { showPvpShop(client, gameObject); });
    onClick("Mode/Bottom/Panel/BtnBack", [this] { client.viewUtil.openView(ModuleName::PVP); });
}

void WorldBattleView::initData(const FunzionMainData& data)
{
    // An empty reply leaves the rows of an earlier one in place, and the quiet sign shows just
    // when there are none.
    if (data.ByteSizeLong() == 0)
        return quiet_->setActive(grid_->childCount() == 0);
    grid_->destroyChildren();
    countVictory_ = 0;
    fightCount_ = data.fightcount();
    refreshSeconds_.set(static_cast<double>(data.refreshsecond()));
    challengeTimes_->setText(fightCount_);
    // Shown first and hidden again once a row is built, so it also stays when every entry is
    // skipped below.
    quiet_->setActive(true);
    if (data.opponentslist().empty())
        return;

    for (int position = 0; position < data.opponentslist_size(); ++position) {
        const FunzionOpponentData& opponent = data.opponentslist(position);
        // Counted before the skip below, so a beaten entry adds to the wins even if it gets no
        // row.
        if (opponent.status() == beaten)
            ++countVictory_;
        // Blank entries and the player's own team get no row, yet they keep their position. If the
        // own team is entry 1 of 0 to 2, the rows are Opponent0 and Opponent2, and a tap on the
        // second sends 2.
        if (opponent.ByteSizeLong() == 0 || opponent.teamid() == client.playerData.GetRoleTeamId())
            continue;
        const Ref<Node> row = instantiate("UI/BarHeroWorldFight", grid_);
        row->setName(fmt::format("Opponent{}", position));
        const Ref<Node> button = row->child("Btn");
        // A beaten opponent stays in the list, but cannot be challenged again from it.
        if (opponent.status() == beaten)
            EnableButton(button, ButtonState::Disabled, false);
        client.viewUtil.addDragScrollView(row);
        row->child("HeroName")->require<Label>()->setText(opponent.teamname());
        row->child("FightValue")->require<Label>()->setText(opponent.power());
        onClick(button, [this, position] { challenge(position); });
        quiet_->setActive(false);
    }
    // winsToFill is a double, so 3 wins give 0.3 and not 0; the clamp holds the bar at full beyond
    // 10 wins.
    victoryBar_->setValue(std::clamp(countVictory_ / winsToFill, 0.0, 1.0));
    grid_->require<Grid>()->reposition();
    scrollView_->require<ScrollView>()->resetPosition();
}

/// The position counts every entry of the list, those without a row too.
void WorldBattleView::challenge(int position)
{
    // Checked against the count from the latest reply, so with none left no request is sent.
    if (fightCount_ <= 0)
        return client.viewUtil.showMsg("挑战次数不足");
    client.network.ReqWorldBattlePK(position);
    // While the tutorial is running, its progress is saved right after the challenge is sent.
    if (client.playerData.guideNotEnd())
        client.host.facade.sendNotification(MVCConst::GUIDE_SAVEGUIDE);
}

/// Whatever the answer, the list is asked for again.
void WorldBattleView::refresh()
{
    client.network.SendMoData(ServerID::WBRefresh, {},
        whileOpen([this](const Session&) { client.GetCtrl<WorldBattleControler>().request(); }));
}

void WorldBattleView::Update()
{
    // The tick comes first so that the label shows the time left now, not that of the previous
    // update.
    refreshSeconds_.tick(client.host.clock.timeSinceLevelLoad());
    countdownLabel_->setText(refreshSeconds_.text());
}

} // namespace annals
