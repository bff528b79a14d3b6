/*
 * Fills the arena screen from a server reply, sends the player's challenges and opens the ranking
 * and the shop. initPanel has to run before initData, because it stores the day's maximum from
 * which the reply's count is taken. Each rival's button carries a position in fightList_, which
 * challenge looks up on a click. The cooldown lives in arTime_: replies set it, Update ticks and
 * shows it, and challenge reads it.
 */
#include "Game/Arena/View/ArenaView.h"

#include "Game/Arena/Logic/ArenaControler.h"
#include "Game/Common/Const/MVCConst.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Common/Tools/LogicUtil.h"
#include "Game/Common/UI/ComPlayerRankListPane.h"
#include "Game/Common/UI/ComShopPane.h"
#include "Game/Common/UI/RulesDrawer.h"
#include "Game/PVP/Logic/PVPControler.h"
#include "Host/Widgets/Grid.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/ScrollView.h"

#include <algorithm>

namespace annals {
void ArenaView::initPanel()
{
    // Holds the full daily maximum until initData turns it into what is left.
    lastChallengeTimes_ = PVPControler::getMaxChallengeTimesAR();
    drawer_ = &RulesDrawer::create(client, "UI/DrawerAR", infoButton_);

    onClick(infoButton_, [this] { drawer_->toggle(); });
    onClick("Mode/Bottom/Panel/BtnRanking", [this] { getRank(); });
    onClick("Mode/Bottom/Panel/BtnExchange", [this] { getShop(); });
    onClick("Mode/Bottom/Panel/BtnBack", [this] { back(); });
}

// With a maximum of 10, a count of 3 leaves 7 challenges, while a count of 12 gives -2, which is
// clamped to 0.
void ArenaView::initData(const ArenaMainData& data)
{
    // Later replies are dropped whole: a second pass would add every row again and take the count
    // from a number that is already reduced.
    if (data.ByteSizeLong() == 0 || filled_)
        return;
    filled_ = true;
    power_->setText(LogicUtil::getShowNum(static_cast<double>(client.teamData.GetPower())));
    myArena_ = data.myarena();
    fightList_.assign(data.fightlist().begin(), data.fightlist().end());
    // With no rivals only the power is filled in; the other labels and the cooldown stay as they
    // were.
    if (fightList_.empty())
        return quiet_->setActive(true);

    // What is left of the day's challenges, whatever count the server says.
    lastChallengeTimes_ = static_cast<int>(std::clamp(
        std::int64_t{lastChallengeTimes_} - myArena_.count(), std::int64_t{0}, std::int64_t{lastChallengeTimes_}));
    arTime_.set(static_cast<double>(myArena_.locktime()));
    challengeTimes_->setText(lastChallengeTimes_);
    cooldownLabel_->setText(arTime_.text());
    rankReward_->setText(data.rankhonorcount());
    rankingNum_->setText(myArena_.rank());

    for (int position = 0; position < std::ssize(fightList_); ++position) {
        const ArenaFightData& rival = fightList_[position];
        // Skipping does not shift the positions, so a row's number still matches its entry in
        // fightList_. If the player is at 1 of 0 to 2, the rows are Rival0 and Rival2.
        if (rival.teamid() == client.playerData.GetRoleTeamId())
            continue;
        const Ref<Node> row = instantiate("UI/BarHeroFight", grid_);
        row->setName(fmt::format("Rival{}", position));
        client.viewUtil.addDragScrollView(row);
        row->child("HeroName")->require<Label>()->setText(rival.teamname());
        row->child("FightValue")->require<Label>()->setText(rival.ability().power());
        row->child("RankNum")->require<Label>()->setText(rival.rank());
        onClick(row->child("Btn"), [this, position] { challenge(position); });
    }
    quiet_->setActive(grid_->childCount() == 0); // the player's own entry gets no row
    grid_->require<Grid>()->reposition();
    scrollView_->require<ScrollView>()->resetPosition();
}

// The checks run in order: a running cooldown stops the click before anything is sent, and a
// used-up count stops it before the fight is requested.
void ArenaView::challenge(int position)
{
    if (arTime_.seconds() > 0)
        return client.viewUtil.showMsg("挑战冷却时间未结束");
    // The reply changes the cooldown alone, not the rows or the count. It is asked for before the
    // count is checked, so a click with no challenges left still refreshes the cooldown.
    client.network.SendMoData<ArenaMainData>(ServerID::Arena, {}, whileOpen([this](const ArenaMainData& reply) {
        arTime_.set(static_cast<double>(reply.myarena().locktime()));
    }));
    if (lastChallengeTimes_ <= 0)
        return client.viewUtil.showMsg("挑战次数不足");
    // The position comes from the row built in initData, and the list is not assigned again after
    // that, so the index stays in range.
    const ArenaFightData& rival = fightList_.at(position);
    if (rival.ByteSizeLong() == 0)
        return;
    client.network.ReqArenaPK(rival.rank(), rival.teamid(), myArena_.rank());
    if (client.playerData.guideNotEnd())
        client.host.facade.sendNotification(MVCConst::GUIDE_SAVEGUIDE);
}

void ArenaView::Update()
{
    // The countdown is given the running level time, not the length of a frame.
    arTime_.tick(client.host.clock.timeSinceLevelLoad());
    cooldownLabel_->setText(arTime_.text());
}

void ArenaView::getRank()
{
    client.network.SendMoData<ArenaRankMain>(
        ServerID::ArenaRank, {}, whileOpen([this](const ArenaRankMain& reply) { showRank(reply); }));
}

/// The pane and its mask lie on the UI root, above the screen. They close together, whether the arena is still
/// open or not.
void ArenaView::showRank(const ArenaRankMain& reply)
{
    const Ref<Node> pane = client.host.templates.instantiate("UI/ComPlayerRankListPane");
    const Ref<Node> mask = client.viewUtil.showScreenMask({.name = "ArenaRank"});
    pane->hangUnder(client.viewUtil.getUIRoot());
    std::vector<RankEntry> entries;
    for (const ArenaRankData& rank : reply.ranks())
        entries.push_back({rank.rank(), rank.logo(), rank.name(), rank.power()});
    // The closing callback is owned by the pane, not by this view, and holds its own copy of the
    // mask reference, so it does not depend on the view.
    BindScript<ComPlayerRankListPane>(client, pane, std::move(entries), pane.owned([mask] { mask->destroy(); }));
    client.viewUtil.sortLayerOrder(pane, LayerName::Top);
}

void ArenaView::getShop()
{
    showPvpShop(client, gameObject);
    advanceGuide(client);
}

void ArenaView::back()
{
    client.viewUtil.openView(ModuleName::PVP);
    advanceGuide(client);
}

} // namespace annals
