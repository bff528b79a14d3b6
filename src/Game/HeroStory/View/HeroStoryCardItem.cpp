/*
 * Draws one road on a reusable card and passes its taps on to the screen. setRoadInfo has to run
 * before showPanel, which draws only from the progress and table row stored there. The stored
 * progress is a copy, so a change in the screen's data shows only after both have run again.
 */
#include "Game/HeroStory/View/HeroStoryCardItem.h"

#include "Game/Common/Tools/LogicUtil.h"
#include "Game/HeroStory/Logic/HeroStoryControler.h"
#include "Game/HeroStory/Logic/HeroStoryProxy.h"
#include "Game/HeroStory/View/HeroStoryView.h"
#include "Host/Widgets/Label.h"

#include <fmt/format.h>

namespace annals {

HeroStoryCardItem::HeroStoryCardItem(Client& client, Ref<Node> card, HeroStoryView& view)
    : Script(client, std::move(card))
    , view_(view)
{
    onClick("Body", [this] { openRoad(); });
    onClick("RwdBtn", [this] { showRwdPane(); });
}

void HeroStoryCardItem::setRoadInfo(int roadCfgId, const HeroRoadData& entry)
{
    id = roadCfgId;
    hrData = entry;
    hrCfg = client.GetCtrl<HeroStoryControler>().proxy().getHeroStoryCfgById(roadCfgId);
}

std::string HeroStoryCardItem::openDaysText() const
{
    return HeroStoryProxy::getOpenTimeWord(hrCfg) + "开放挑战";
}

void HeroStoryCardItem::showPanel()
{
    constexpr int tries = HeroStoryProxy::dailyChgeCnt;
    tries_->setText(fmt::format("{}/{}", std::int64_t{tries} - hrData.count(), tries));
    openDays_->setText(openDaysText());
    name_->setText(HeroStoryProxy::getStoryTitle(hrCfg));
    smallName_->setText(HeroStoryProxy::getStoryTitle(hrCfg));
}

void HeroStoryCardItem::openRoad()
{
    // On a day when the road is closed, the tap only names its open days and the card list stays.
    if (!client.GetCtrl<HeroStoryControler>().proxy().isOpenToday(hrCfg))
        return client.viewUtil.showMsg(openDaysText());
    view_.showPanel(HeroStoryView::Difficulties);
    view_.subPanelInit(id, hrData.roadid());
    // The reward pane is shared by the screen, so a preview opened from a card would otherwise
    // stay up over the difficulties.
    view_.hideRwdPane();
}

void HeroStoryCardItem::showRwdPane()
{
    // Item ids, or a single one, each shown once and so without a count.
    const ParsedCfg preview = LogicUtil::nSplitStrCfgs(HeroStoryProxy::getShowRwd(hrCfg));
    std::vector<std::pair<std::int64_t, std::int64_t>> rewards;
    // A lone id has no pieces to loop over and sits in the tree's own text; empty text gives an
    // empty list.
    if (preview.layers == 0 && !preview.tree.text.empty())
        rewards.emplace_back(preview.tree.integer(), 1);
    for (const CfgTree& piece : preview.tree.items)
        rewards.emplace_back(piece.integer(), 1);
    view_.showRwdPane(rewards);
}

} // namespace annals
