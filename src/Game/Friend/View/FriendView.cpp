/*
 * Shows the friend list and carries out what the player does with it. Each time the screen gains
 * focus it asks the controller for the list, and initData rebuilds the counts and rows from the
 * reply. One button per row serves two purposes: it greets in normal mode and deletes in delete
 * mode, which updateInfo switches for all rows together. Greetings and deletions change the
 * display before the server answers. Handlers and replies carry a team id and look the row up
 * again, because the rows may have been rebuilt meanwhile.
 */
#include "Game/Friend/View/FriendView.h"

#include "Game/Common/Data/TeamData.h"
#include "Game/Common/Hooks.h"
#include "Game/Common/Network/Network.h"
#include "Game/Common/UI/BaseHero.h"
#include "Game/Common/UI/RowName.h"
#include "Game/Friend/Logic/FriendControler.h"
#include "Game/Friend/View/FriendHeroInfoView.h"
#include "Game/Friend/View/FriendSearchBoard.h"
#include "Host/Widgets/Button.h"
#include "Host/Widgets/Grid.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/ScrollView.h"
#include "Records/Default.pb.h"

namespace annals {
namespace {

// Added to both the points and the day's amount for each greeting: 30 points on screen become 40.
constexpr int greetingPoints = 10;
constexpr int shopFriendshipTab = 1;
constexpr Color onlineColor = Color::rgb(0xffd800);
constexpr Color offlineColor = Color::rgb(0xdadada);

// Any positive status counts as greeted; greet writes 1 here and a refusal puts 0 back.
bool greeted(const FriendData& record)
{
    return record.giftstatus() > 0;
}

} // namespace

void FriendView::initPanel()
{
    onClick(bottom_->child("BtnBack"), [this] { client.viewUtil.openView(ModuleName::MAIN); });
    onClick(top_->child("BtnNotice"), [this] { client.viewUtil.openView(ModuleName::FriendNotice, true); });
    onClick(top_->child("BtnShop"), [this] { openShop(); });
    onClick(bottom_->child("BtnSearch"),
        [this] { BindScript<FriendSearchBoard>(client, instantiate("UI/FriendSearch", gameObject)); });
    onClick(deleteButton_, [this] { updateInfo(!isDeleting_); });
    onClick(
        list_, [this] { chosen_.reset(); }, ClickSound::Silent);
    // No rows exist yet, so this only gives the delete button its first title.
    updateInfo(false);
}

void FriendView::OnFocus(std::optional<ModuleName> /*previousModule*/)
{
    client.GetCtrl<FriendControler>().request();
}

void FriendView::initData(const FriendMainData& data)
{
    // A reply with no field set takes up zero bytes. It leaves the counts and rows alone and only
    // updates the placeholder.
    if (data.ByteSizeLong() == 0)
        return quiet_->setActive(rows_.empty());
    dayAmount_ = data.dayamount();
    friendNum_ = data.friends_size();
    // The label works on a copy of the points, which greet can raise without touching the team
    // data.
    shownPoints_ = client.teamData.GetFriendPoints();
    showCounts();

    rows_.clear();
    for (const Ref<Node>& row : grid_->children())
        row->destroy();
    for (const FriendData& record : data.friends())
        addRow(record);
    // Must follow the loop above: it leaves delete mode and sets up the greeting button of each
    // row in rows_.
    updateInfo(false);
    quiet_->setActive(rows_.empty());
    grid_->require<Grid>()->reposition();
    deleteButton_->setActive(friendNum_ > 0);
    list_->require<ScrollView>()->resetPosition();
}

void FriendView::showCounts()
{
    pointsLabel_->setText(shownPoints_);
    dayAmountLabel_->setText(dayAmount_);
    friendsLabel_->setText(fmt::format("{}/20", friendNum_));
}

void FriendView::addRow(const FriendData& record)
{
    const Ref<Node> node = instantiate("UI/BarFriend", grid_);
    node->setName(rowName(record.friendname()));
    // The row keeps its own copy of the record, so it survives the reply and can take a changed
    // greeting status. Growing rows_ can move its elements, which is why the handlers below
    // capture the team id and not a Row.
    rows_.push_back({record, node});
    const std::int64_t teamId = record.friendteamid();

    // The portrait can be null, in which case the row simply has no way to open the team.
    if (const Ref<Node> portrait = createHeroPortrait(client, record.logo(), node->child("Head")))
        onClick(portrait, [this, teamId] { openTeam(teamId); });
    node->child("Name")->require<Label>()->setText(record.friendname());
    const Ref<Label> online = node->child("Online")->require<Label>();
    online->setText(record.isoline() ? "在线" : "不在线");
    online->setColor(record.isoline() ? onlineColor : offlineColor);
    node->child("SelectedFG")->setActive(false);

    onClick(
        node, [this, teamId] { chosen_ = teamId; }, ClickSound::Silent);
    onClick(node->child("BtnFight"), [this, teamId] { client.network.SendMoData(ServerID::FriendFight, {teamId}); });
    onClick(node->child("BtnHello"), [this, teamId] { tapHello(teamId); });
}

void FriendView::updateInfo(bool deleting)
{
    isDeleting_ = deleting;
    deleteButton_->child("Title")->require<Label>()->setText(deleting ? "退出删除" : "删除好友");
    for (const Row& row : rows_)
        showHello(row);
}

void FriendView::showHello(const Row& row)
{
    const Ref<Node> hello = row.node->child("BtnHello");
    hello->child("Title")->require<Label>()->setText(isDeleting_ ? "删除" : "问好");
    // A friend already greeted has the button disabled in normal mode, but delete mode enables it
    // again, since anyone can be deleted.
    const bool enabled = isDeleting_ || !greeted(row.record);
    EnableButton(hello, enabled ? ButtonState::Normal : ButtonState::Disabled, enabled);
}

// The pointer holds only until rows_ next changes, so it must not be kept for a reply. Null means
// that the friend has no row.
FriendView::Row* FriendView::rowOf(std::int64_t teamId)
{
    const auto found = std::ranges::find(rows_, teamId, [](const Row& row) { return row.record.friendteamid(); });
    return found == rows_.end() ? nullptr : &*found;
}

void FriendView::tapHello(std::int64_t teamId)
{
    Row* row = rowOf(teamId);
    if (!row)
        return;
    // The mode is read at the time of the tap, so switching it needs no new handlers.
    if (isDeleting_)
        return confirmDeletion(*row);
    greet(*row);
}

void FriendView::greet(Row& row)
{
    shownPoints_ += greetingPoints;
    dayAmount_ += greetingPoints;
    showCounts();
    client.viewUtil.showMsg("已赠送");
    // Marked before the request is sent, so showHello disables the button at once and a second tap
    // cannot greet again in normal mode.
    row.record.set_giftstatus(1);
    showHello(row);

    const std::int64_t teamId = row.record.friendteamid();
    client.network.SendMoData<DefaultData>(
        ServerID::FriendGiveGift, {teamId}, whileOpen([this, teamId](const DefaultData& reply) {
            // Looked up afresh, since the row may have been removed or rebuilt while the request
            // was under way.
            Row* greetedRow = rowOf(teamId);
            if (reply.code() == 0 || !greetedRow)
                return;
            greetedRow->record.set_giftstatus(0);
            showHello(*greetedRow);
        }));
}

void FriendView::confirmDeletion(const Row& row)
{
    // The id is copied for the confirmation, as the row reference may no longer hold when the
    // player decides.
    const std::int64_t teamId = row.record.friendteamid();
    chosen_ = teamId;
    const std::string name = row.record.friendname().empty() ? " " : row.record.friendname();
    client.viewUtil.comCfmPanel("确定删除好友? " + name, whileOpen([this, teamId] { deleteFriend(teamId); }));
}

/// The reply acts on the friend that the request named, whichever row is chosen by then.
void FriendView::deleteFriend(std::int64_t teamId)
{
    // The count drops at once, 7/20 to 6/20, and returns to 7/20 if the server refuses. The row
    // itself stays until the server agrees.
    --friendNum_;
    showCounts();
    client.network.SendMoData<DefaultData>(
        ServerID::FriendDelete, {teamId}, whileOpen([this, teamId](const DefaultData& reply) {
            if (reply.code() != 0) {
                ++friendNum_;
                showCounts();
                return client.viewUtil.showRefusal(reply.code());
            }
            removeRow(teamId);
        }));
}

void FriendView::removeRow(std::int64_t teamId)
{
    Row* row = rowOf(teamId);
    if (!row)
        return;
    row->node->destroy();
    std::erase_if(rows_, [teamId](const Row& kept) { return kept.record.friendteamid() == teamId; });
    // The choice must not outlive its row, but a different friend chosen in the meantime stays
    // chosen.
    if (chosen_ == teamId)
        chosen_.reset();
    quiet_->setActive(rows_.empty());
    grid_->require<Grid>()->reposition();
}

void FriendView::openTeam(std::int64_t teamId)
{
    FriendHeroInfoView::open(client, teamId);
}

void FriendView::openShop()
{
    // The callback captures the client and not this view, and belongs to the client, so it does
    // not depend on this screen staying open.
    client.viewUtil.gotoView(
        ModuleName::SHOP, false, client.owned([&client = client] { client.hooks.showSellProps(shopFriendshipTab); }));
}

} // namespace annals
