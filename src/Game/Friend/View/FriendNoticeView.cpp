/*
 * Lists incoming friend requests and sends the player's answers. initData turns a reply into rows,
 * each holding a team id and its node; a single answer waits for the server before its row goes,
 * while answering all sends every request at once and returns to the friend list. The check box
 * flips a setting in the player data, and the mark is redrawn from there.
 */
#include "Game/Friend/View/FriendNoticeView.h"

#include "Game/Common/Const/MVCConst.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Network/Network.h"
#include "Game/Common/UI/BaseHero.h"
#include "Game/Common/UI/RowName.h"
#include "Host/Widgets/Grid.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/ScrollView.h"
#include "Records/Default.pb.h"

namespace annals {
namespace {

// Limits the records looked at, not the rows made: with 25 records and two nameless ones among the
// first 20, 18 rows appear.
constexpr int mostRows = 20;
constexpr int agree = 1;
constexpr int deny = 2;
constexpr int ownListFull = 80061;
constexpr int otherListFull = 80062;

} // namespace

void FriendNoticeView::initPanel()
{
    shadeOpacity = true;
    onClick("Container/BtnBack", [this] { backToFriends(); });
    onClick("Container/BtnAgreeAll", [this] { answerAll(agree); });
    onClick("Container/BtnDenyAll", [this] { answerAll(deny); });
    onClick("Container/CheckBox", [this] { toggleRequests(); });
    showRequests();
}

void FriendNoticeView::initData(const FriendNotifyMainData& data)
{
    // An empty reply leaves the rows alone and only brings the placeholder in line with them.
    if (data.notifylist().empty())
        return quiet_->setActive(rows_.empty());
    for (const Row& row : rows_)
        row.node->destroy();
    rows_.clear();
    for (int index = 0; index < std::min(data.notifylist_size(), mostRows); ++index)
        if (const FriendNotifyData& record = data.notifylist(index); !record.friendname().empty())
            addRow(record);
    quiet_->setActive(rows_.empty());
    grid_->require<Grid>()->reposition();
    list_->require<ScrollView>()->resetPosition();

    // The flag is cleared before the notification goes out, so that whoever redraws the red icon
    // on hearing it reads the new value.
    client.playerData.status().set_friend_(false);
    client.host.facade.sendNotification(MVCConst::SHOWREDICON);
}

void FriendNoticeView::addRow(const FriendNotifyData& record)
{
    const Ref<Node> node = instantiate("UI/BarFriendNotice", grid_);
    node->setName(rowName(record.friendname()));
    createHeroPortrait(client, record.friendlogo(), node->child("Head"));
    node->child("Name")->require<Label>()->setText(record.friendname());
    // Copied out because the tap handlers outlive the reply that record belongs to.
    const std::int64_t teamId = record.friendteamid();
    rows_.push_back({teamId, node});
    onClick(node->child("BtnAgree"), [this, teamId] { answer(teamId, agree); });
    onClick(node->child("BtnDeny"), [this, teamId] { answer(teamId, deny); });
}

void FriendNoticeView::answer(std::int64_t teamId, int choice)
{
    client.network.SendMoData<DefaultData>(
        ServerID::FriendComfirm, {teamId, choice}, whileOpen([this, teamId, choice](const DefaultData& reply) {
            // The row goes only on code 0. With either list full it stays, so the player can still
            // answer it later.
            switch (reply.code()) {
            case 0:
                removeRow(teamId);
                if (choice == agree)
                    client.viewUtil.showMsg("添加好友成功");
                return;
            case ownListFull: return client.viewUtil.showMsg("好友已达上限，无法添加");
            case otherListFull: return client.viewUtil.showMsg("对方好友已达上限，无法添加");
            default: return;
            }
        }));
}

void FriendNoticeView::removeRow(std::int64_t teamId)
{
    const auto found = std::ranges::find(rows_, teamId, &Row::teamId);
    if (found == rows_.end())
        return;
    // The node must go first, since erasing the entry invalidates the iterator that leads to it.
    found->node->destroy();
    rows_.erase(found);
    quiet_->setActive(rows_.empty());
    grid_->require<Grid>()->reposition();
}

void FriendNoticeView::answerAll(int choice)
{
    // No reply is handled here: each row's answer is sent and its node destroyed straight away,
    // before the view is left.
    for (const Row& row : rows_) {
        client.network.SendMoData(ServerID::FriendComfirm, {row.teamId, choice});
        row.node->destroy();
    }
    rows_.clear();
    backToFriends();
}

void FriendNoticeView::backToFriends()
{
    client.viewUtil.openView(ModuleName::Friend);
    closeView(false);
}

void FriendNoticeView::toggleRequests()
{
    client.playerData.toggleRefuseFriendNotice();
    showRequests();
}

void FriendNoticeView::showRequests()
{
    // The mark is the inverse of the stored flag: it shows while requests are accepted and hides
    // while they are refused.
    mark_->setActive(!client.playerData.GetRefuseFriendNotice());
}

} // namespace annals
