/*
 * Shows one achievement tier and handles its claim. `initData` stores the entry and its table row,
 * from which `setPanelInfo` draws the texts and prize, and `setRowState` the button and
 * backgrounds. A tap sends the claim; an accepted reply moves the same row on to the family's next
 * tier and redraws it, then has the view update its red dot. `honorData_` and `rowCfg_` must
 * describe the same tier whenever the panel is drawn.
 */
#include "Game/Achievement/View/AchievementRow.h"

#include "Game/Achievement/View/AchievementView.h"
#include "Game/Common/Data/FBData.h"
#include "Game/Common/Network/Network.h"
#include "Game/Common/Tools/LogicUtil.h"
#include "Game/Common/UI/PropShowItem.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/Sprite.h"
#include "Records/Default.pb.h"

namespace annals {
namespace {

// The item id that gets the diamond icon in place of the general prize item.
constexpr std::int64_t diamonds = 1003;
constexpr double settleAgain = 0.5;
// Progress below this is shown as the first gate, "1-1", without a lookup.
constexpr std::int64_t firstGate = 10000;

} // namespace

AchievementRow::AchievementRow(Client& client, Ref<Node> row, AchievementView& view)
    : Script(client, std::move(row))
    , view_(view)
{
    rowBtn_->child("Label")->require<Label>()->setText("领 取");
    onClick(rowBtn_, [this] { getRwdFunc(); });
}

void AchievementRow::initData(const HonorData& honorData, const Row& rowCfg)
{
    honorData_ = honorData;
    rowCfg_ = rowCfg;
    setPanelInfo();
    setRowState();
}

void AchievementRow::setPanelInfo()
{
    gameObject->setName("AchivRow_" + std::to_string(honorData_.honorid()));
    label("RowInfoPanel/desc")->setText(AchievementDataProxy::getAchivDesc(rowCfg_));
    label("RowInfoPanel/progress")->setText("当前进度" + getAchivShowProgress());

    const Ref<Node> item = child("RowInfoPanel/PropItem");
    const Ref<Node> diamond = child("RowInfoPanel/CommonItem");
    // Both prize nodes are hidden first because the row is reused: the tier shown before may have
    // used the other one.
    item->setActive(false);
    diamond->setActive(false);
    const Ref<Label> reward = label("RowInfoPanel/reward");
    const std::string props = AchievementDataProxy::getAchivProps(rowCfg_);
    // "0" means no item prize, and an empty row reads the same way. The icon then comes from the
    // `equi_id` column and the prize is described in words.
    if (props == "0") {
        item->setActive(true);
        item->child("Sprite")->require<Sprite>()->setSprite(AchievementDataProxy::getAchivEqus(rowCfg_));
        item->child("Num")->require<Label>()->setText("");
        reward->setText(AchievementDataProxy::getAchivReward(rowCfg_));
        return;
    }
    reward->setText("");
    const std::vector<ItemCount> rewards = LogicUtil::parseRewards(props);
    if (rewards.empty())
        return;
    // Only the first prize is shown, even when the column lists several.
    const ItemCount& prize = rewards.front();
    if (prize.id == diamonds) {
        diamond->setActive(true);
        diamond->child("Sprite")->require<Sprite>()->setSprite("diamand");
        diamond->child("Num")->require<Label>()->setText(std::to_string(prize.count));
        return;
    }
    item->setActive(true);
    // After a claim the node may already carry its script from the previous tier, so that one is
    // given the new prize and a second is not bound.
    if (PropShowItem* shown = item->sourceObj<PropShowItem>())
        shown->setData(prize.id, prize.count);
    else
        BindScript<PropShowItem>(client, item, prize.id, prize.count, false);
}

// Progress reads as "3/10", except in the gates family, where it is a gate id and is shown as that
// gate's title.
std::string AchievementRow::getAchivShowProgress() const
{
    const std::int64_t progress = honorData_.curtarget();
    if (AchievementDataProxy::getAchivShowTp(rowCfg_) != gatesFamily)
        return std::to_string(progress) + "/" + std::to_string(AchievementDataProxy::getAchivTarget(rowCfg_));
    if (progress < firstGate)
        return "1-1";
    const int gate = static_cast<int>(progress);
    return FBData::GetGateTitle(client.fbData.GetChapterId(gate), FBData::GetHouseId(gate));
}

void AchievementRow::setRowState()
{
    const AchivState state = status();
    // A status other than 0 or 1 counts as claimed, the same rule that the view applies when it
    // chooses tiers.
    const bool got = state != AchivState::NOTCOMPLETE && state != AchivState::NOTGET;
    child("RowInfoPanel/unComplete")->setActive(state == AchivState::NOTCOMPLETE);
    child("RowInfoPanel/complete")->setActive(got);
    rowBtn_->setActive(state == AchivState::NOTGET);
    child("RowInfoPanel/DoneBG")->setActive(got);
    child("RowInfoPanel/UndoneBG")->setActive(!got);
}

void AchievementRow::getRwdFunc()
{
    // The id is copied at the tap, because `honorData_` may describe the next tier by the time the
    // reply comes.
    const std::int64_t claimed = honorData_.honorid();
    client.network.SendMoData<DefaultData>(ServerID::Achievement_Get, {claimed},
        whileOpen([this, claimed](const DefaultData& reply) { getRwdHandle(claimed, reply.code()); }));
}

void AchievementRow::getRwdHandle(std::int64_t claimedId, int code)
{
    // A refused claim leaves the row as it was, so the button stays and the player can try again.
    if (code != 0)
        return client.viewUtil.showRefusal(code);
    client.viewUtil.showMsg("领取成功");
    // A second tap's reply finds the row moved on already.
    if (claimedId == honorData_.honorid())
        showNextRwdInfo();
    advanceGuide(client);
}

// Progress carries over from tier to tier. With 25 reached, a next target of 20 can be claimed at
// once, while one of 50 shows as not complete.
void AchievementRow::showNextRwdInfo()
{
    const auto [nextId, nextRow] = view_.proxy.getShowAchivCfg(honorData_.honorid());
    // The same id back means there is no higher tier, so the row stays on this one and is marked
    // as claimed.
    if (nextId == honorData_.honorid()) {
        honorData_.set_status(static_cast<int>(AchivState::GOT));
    } else {
        const bool short_ = honorData_.curtarget() < AchievementDataProxy::getAchivTarget(nextRow);
        honorData_.set_honorid(static_cast<int>(nextId));
        honorData_.set_status(static_cast<int>(short_ ? AchivState::NOTCOMPLETE : AchivState::NOTGET));
        // Must change together with the id and before `setPanelInfo`, which draws from both.
        rowCfg_ = nextRow;
        setPanelInfo();
    }
    setRowState();
    // Applies the state again after the delay, from whatever `honorData_` holds by then.
    after(settleAgain, [this] { setRowState(); });
    // Comes after the status change, since the view works out the dot from the status of its rows.
    view_.checkRedIcons();
}

} // namespace annals
