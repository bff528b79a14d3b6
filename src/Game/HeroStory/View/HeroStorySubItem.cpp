/*
 * Runs one difficulty row, from its caption and lock to the request and its reply. setData has to
 * come before drawPanel, which reads the fields it sets. A tap checks the tries left and asks the
 * server for a challenge or a sweep; an accepted reply is passed to the controller, which is told
 * of one more try used.
 */
#include "Game/HeroStory/View/HeroStorySubItem.h"

#include "Game/Common/Network/Network.h"
#include "Game/Common/Tools/LogicUtil.h"
#include "Game/Common/UI/ViewManager.h"
#include "Game/HeroStory/Logic/HeroStoryControler.h"
#include "Game/HeroStory/Logic/HeroStoryProxy.h"
#include "Game/HeroStory/View/HeroStoryView.h"
#include "Host/Widgets/Button.h"
#include "Host/Widgets/Label.h"

#include <array>

namespace annals {
namespace {

constexpr std::array<std::string_view, HeroStoryProxy::level_perCard> levelNames{
    "简单", "普通", "困难", "超难", "极限"};

/// A sweep's rewards: "id:count:x" entries joined by ","; a lone "id,count" is one reward too.
std::vector<std::pair<std::int64_t, std::int64_t>> sweptRewards(std::string_view msg)
{
    // The parsed fields are read from 1, so at(1) is the id and at(2) the count. Text that parses
    // to no layers gives no rewards.
    const ParsedCfg parsed = LogicUtil::nSplitStrCfgs(msg);
    std::vector<std::pair<std::int64_t, std::int64_t>> rewards;
    if (parsed.layers == 1)
        rewards.emplace_back(parsed.tree.at(1).integer(), parsed.tree.at(2).integer());
    if (parsed.layers >= 2) {
        for (const CfgTree& entry : parsed.tree.items)
            rewards.emplace_back(entry.at(1).integer(), entry.at(2).integer());
    }
    return rewards;
}

} // namespace

HeroStorySubItem::HeroStorySubItem(Client& client, Ref<Node> row, HeroStoryView& view)
    : Script(client, std::move(row))
    , view_(view)
{
    label("Desc")->setText("");
    onClick(button_, [this] { chgeFunc(); });
}

void HeroStorySubItem::setData(int roadCfgId, int level, int kind)
{
    id_ = roadCfgId;
    lvl_ = level;
    tp_ = kind;
}

void HeroStorySubItem::drawPanel()
{
    caption_->setText(tp_ == Challenge ? "挑 战" : "扫 荡");
    // Levels run from 1 and the array from 0; at() throws for a level outside the names.
    levelName_->setText(levelNames.at(lvl_ - 1));
    setBtnState();
}

void HeroStorySubItem::setBtnState()
{
    const int level = view_.getHeroRoadData(HeroStoryProxy::getRoadIdById(id_)).level();
    // With the road at level 3, rows 1 to 3 can be tapped and rows 4 and 5 are disabled.
    const bool open = level >= lvl_;
    EnableButton(button_, open ? ButtonState::Normal : ButtonState::Disabled, open);
}

void HeroStorySubItem::chgeFunc()
{
    const int roadId = HeroStoryProxy::getRoadIdById(id_);
    if (view_.getHeroRoadData(roadId).count() >= HeroStoryProxy::dailyChgeCnt)
        return client.viewUtil.showMsg("今日剩余次数不足");
    const ServerID service = tp_ == Challenge ? ServerID::HeroStoryChge : ServerID::HeroStoryQuickGame;
    // The id, level and kind are captured by value because setData may give this row to another
    // road before the reply comes.
    client.network.SendMoData<DefaultData>(
        service, {roadId, lvl_}, whileOpen([this, id = id_, level = lvl_, kind = tp_](const DefaultData& reply) {
            chgeSuccess(reply, id, level, kind);
        }));
}

void HeroStorySubItem::chgeSuccess(const DefaultData& reply, int roadCfgId, int level, int kind)
{
    if (reply.code() != 0)
        return client.viewUtil.showRefusal(reply.code());
    auto& ctl = client.GetCtrl<HeroStoryControler>();
    // A sweep has its rewards in the reply and shows them raised; a challenge instead leaves its
    // road in the controller.
    if (kind == Sweep)
        view_.showRwdPane(sweptRewards(reply.msg()), true);
    else {
        ctl.isBtnChallenge = true;
        ctl.curId = roadCfgId;
    }
    ctl.synData(roadCfgId, level, kind, 1);
}

} // namespace annals
