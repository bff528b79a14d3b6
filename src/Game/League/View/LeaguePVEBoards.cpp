/*
 * Runs two dialogs of the hunt, the damage ranking and the loot board, which the two functions at
 * the end open and bind. The ranking asks the server once, on construction, and clones a row per
 * entry. The loot board asks anew at each tab change and fills the pane from the reply. For the
 * apply tab, gifts_ keeps the last list and applicants_ the counts in the same order. A successful
 * application or cancellation changes one count and rebuilds the rows from these two, without
 * fetching the list again.
 */
#include "Game/League/View/LeaguePVEBoards.h"

#include "Define/TimeText.h"
#include "Game/Common/Data/PropDataProxy.h"
#include "Game/Common/Network/Network.h"
#include "Game/Common/UI/PropShowItem.h"
#include "Host/Widgets/Button.h"
#include "Host/Widgets/Grid.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/ProgressBar.h"
#include "Records/Default.pb.h"

namespace annals {
namespace {

enum Tab { applyTab = 1, recordTab = 2 };

constexpr Vec2 itemPlace{-195, 0};

void addItem(Client& client, const Ref<Node>& row, std::int64_t itemId, std::int64_t count)
{
    const Ref<Node> icon = instantiate(client, "UI/PropItem", row);
    // A count of 1 or less is handed on as 0, while 5 stays 5.
    BindScript<PropShowItem>(client, icon, itemId, count > 1 ? count : 0);
    icon->setPosition(itemPlace);
    client.viewUtil.sortLayerOrder(icon, LayerName::Dialog);
}

std::string itemName(Client& client, std::int64_t itemId)
{
    return client.propDataProxy.getPropCfgById(itemId).getPropName();
}

} // namespace

LeaguePVERankBoard::LeaguePVERankBoard(Client& client, Ref<Node> dialog)
    : Script(client, std::move(dialog))
{
    onClick("Mode/Top/Panel/BtnClose", [this] { gameObject->destroy(); });
    client.network.SendMoData<LeagueHuntHurtMainData>(
        ServerID::LeaguePVERank, {}, whileOpen([this](const LeagueHuntHurtMainData& reply) { setData(reply); }));
}

void LeaguePVERankBoard::setData(const LeagueHuntHurtMainData& reply)
{
    const Ref<Node> pattern = child("Mode/Center/Panel/ScrollViewBG/ScrollView/Panel/Grid/RankRow");
    // The first entry sets the scale for the bars, so the list has to arrive with the highest
    // damage first. With 1000 at the top, an entry of 600 gets a bar of 0.6. Being a double, it
    // also keeps the later division from cutting to whole numbers.
    const double best = reply.hurtlist().empty() ? 0 : static_cast<double>(reply.hurtlist(0).hurt());
    for (int k = 0; k < reply.hurtlist_size(); ++k) {
        const LeagueHuntHurtData& entry = reply.hurtlist(k);
        const Ref<Node> row = cloneBeside(pattern);
        row->child("Ranking/Label")->require<Label>()->setText(k + 1);
        row->child("Name")->require<Label>()->setText(entry.name());
        row->child("Damage")->require<Label>()->setText(entry.hurt());
        // Nobody has hurt anything yet: every bar stays empty.
        row->child("Damage/Process")->require<ProgressBar>()->setValue(best > 0 ? entry.hurt() / best : 0);
    }
    child("Mode/Center/Panel/ScrollViewBG/Quiet")->setActive(reply.hurtlist().empty());
    pattern->parent()->require<Grid>()->reposition();
}

LeaguePVERewardBoard::LeaguePVERewardBoard(Client& client, Ref<Node> dialog)
    : Script(client, std::move(dialog))
{
    onClick("Mode/Top/Panel/BtnClose", [this] { gameObject->destroy(); });
    onClick("Mode/Top/Panel/RewardApply", [this] { SlideTab(applyTab); });
    onClick("Mode/Top/Panel/Record", [this] { SlideTab(recordTab); });
    // Opens on the apply tab, which also sends the board's first request.
    SlideTab(applyTab);
}

// Disables the button of the tab being shown and enables the other, so that a tap always leads to
// a change of tab. The pane is switched before the reply comes, and it keeps its earlier rows
// until then.
void LeaguePVERewardBoard::SlideTab(int tab)
{
    EnableButton(child("Mode/Top/Panel/RewardApply"), tab == applyTab ? ButtonState::Disabled : ButtonState::Normal,
        tab != applyTab);
    EnableButton(child("Mode/Top/Panel/Record"), tab == recordTab ? ButtonState::Disabled : ButtonState::Normal,
        tab != recordTab);
    child("Mode/Center/Panel_1")->setActive(tab == applyTab);
    child("Mode/Center/Panel_2")->setActive(tab == recordTab);
    CreateBars(tab);
}

void LeaguePVERewardBoard::CreateBars(int tab)
{
    if (tab == applyTab)
        return client.network.SendMoData<LeagueHuntGiftMainData>(ServerID::LeaguePVEReward, {},
            whileOpen([this](const LeagueHuntGiftMainData& reply) { ShowRewardPane(reply); }));
    client.network.SendMoData<LeagueHuntGiftLogMainData>(ServerID::LeaguePVERecord, {},
        whileOpen([this](const LeagueHuntGiftLogMainData& reply) { showRecord(reply); }));
}

// Both fields must be filled before the rows are built, because buildRows looks up applicants_ by
// the place in gifts_. The counts are kept apart so that they can change while the list stays as
// received.
void LeaguePVERewardBoard::ShowRewardPane(const LeagueHuntGiftMainData& reply)
{
    gifts_ = reply;
    applicants_.clear();
    for (const LeagueHuntGiftData& gift : reply.giftlist())
        applicants_.push_back(gift.teamcount());
    // Zero means that no application is open; otherwise the value is the id of the item applied
    // for, which HadApplyed compares with each gift.
    if (reply.myapply() == 0)
        NotApplyYet();
    else
        HadApplyed(reply.myapply());
}

void LeaguePVERewardBoard::buildRows(
    const std::function<void(const Ref<Node>& button, const LeagueHuntGiftData& gift, int row)>& wire)
{
    // Rows are rebuilt from nothing each time, so the handlers and titles of the earlier state go
    // with the old buttons.
    applyGrid_->destroyChildren();
    for (int k = 0; k < gifts_.giftlist_size(); ++k) {
        const LeagueHuntGiftData& gift = gifts_.giftlist(k);
        const Ref<Node> row = instantiate("UI/LeaguePVERewardApplyRow", applyGrid_);
        // Only the name counts from 1: the first gift is RewardApplyRow_1, yet wire receives 0 for
        // it, which is the index that gifts_ and applicants_ need.
        row->setName(fmt::format("RewardApplyRow_{}", k + 1));
        addItem(client, row, gift.propid(), gift.num());
        row->child("Name")->require<Label>()->setText(itemName(client, gift.propid()));
        row->child("ApplyNum")
            ->require<Label>()
            ->setText(fmt::format("已有{}人申请", applicants_[static_cast<std::size_t>(k)]));
        wire(row->child("BtnApply"), gift, k);
    }
    child("Mode/Center/Panel_1/ScrollViewBG/Quiet")->setActive(gifts_.giftlist().empty());
    applyGrid_->require<Grid>()->repositionSoon();
}

void LeaguePVERewardBoard::NotApplyYet()
{
    buildRows([this](const Ref<Node>& button, const LeagueHuntGiftData& /*gift*/, int row) {
        button->child("Title")->require<Label>()->setText("申请");
        onClick(button, [this, row] { apply(row); });
    });
}

void LeaguePVERewardBoard::HadApplyed(std::int64_t itemId)
{
    buildRows([this, itemId](const Ref<Node>& button, const LeagueHuntGiftData& gift, int row) {
        // Only rows with the item applied for keep a button, which holds the player to one queue
        // until that application is cancelled.
        button->setActive(gift.propid() == itemId);
        button->child("Title")->require<Label>()->setText("取消申请");
        onClick(button, [this, row] { cancel(row); });
    });
}

void LeaguePVERewardBoard::apply(int row)
{
    // The id is taken at the tap and carried into the reply handler, because gifts_ may have been
    // replaced by another list before the reply arrives.
    const std::int64_t itemId = gifts_.giftlist(row).propid();
    client.network.SendMoData<DefaultData>(
        ServerID::LeaguePVERewardApply, {itemId}, whileOpen([this, row, itemId](const DefaultData& reply) {
            if (reply.code() != 0)
                return client.viewUtil.showRefusal(reply.code());
            client.viewUtil.showMsg("申请成功！");
            // The count has to change before the rebuild, which prints it: with 3 applicants
            // before, the new row says 4.
            count(row, +1);
            HadApplyed(itemId);
        }));
}

void LeaguePVERewardBoard::cancel(int row)
{
    client.viewUtil.comCfmPanel("退出申请需要重新排队，请确认是否退出。", whileOpen([this, row] {
        // The request carries no item id; row is kept only to choose the count that is lowered on
        // success.
        client.network.SendMoData<DefaultData>(
            ServerID::LeaguePVERewardCancel, {}, whileOpen([this, row](const DefaultData& reply) {
                if (reply.code() != 0)
                    return client.viewUtil.showRefusal(reply.code());
                client.viewUtil.showMsg("已取消申请！");
                count(row, -1);
                NotApplyYet();
            }));
    }));
}

void LeaguePVERewardBoard::count(int row, int change)
{
    // A list that came meanwhile may be shorter than the one whose row was tapped.
    if (row < std::ssize(applicants_))
        applicants_[static_cast<std::size_t>(row)] += change;
}

void LeaguePVERewardBoard::showRecord(const LeagueHuntGiftLogMainData& reply)
{
    const Ref<Node> pattern = recordGrid_->child("RecordRow");
    // Clears the clones of an earlier reply but spares the model row, from which the next ones are
    // cloned.
    for (const Ref<Node>& row : recordGrid_->children())
        if (row != pattern)
            row->destroy();
    for (const LeagueHuntGiftLogData& entry : reply.giftloglist()) {
        const Ref<Node> row = cloneBeside(pattern);
        // Zero is passed because the row shows which item was received, not how many.
        addItem(client, row, entry.propid(), 0);
        row->child("Name")->require<Label>()->setText(entry.teamname());
        row->child("Prop")->require<Label>()->setText(itemName(client, entry.propid()));
        // Whole-number division drops the fraction before formatting, so 1999 becomes 1.
        const std::int64_t wholeSeconds = entry.time() / 1000;
        row->child("Time")->require<Label>()->setText(Time2String(static_cast<double>(wholeSeconds)));
    }
    child("Mode/Center/Panel_2/ScrollViewBG/Quiet")->setActive(reply.giftloglist().empty());
    recordGrid_->require<Grid>()->repositionSoon();
}

void openRankBoard(Client& client, const Ref<Node>& screen)
{
    BindScript<LeaguePVERankBoard>(client, client.viewUtil.openDialog("UI/LeaguePVERank", screen));
}

void openRewardBoard(Client& client, const Ref<Node>& screen)
{
    BindScript<LeaguePVERewardBoard>(client, client.viewUtil.openDialog("UI/LeaguePVEReward", screen));
}

} // namespace annals
