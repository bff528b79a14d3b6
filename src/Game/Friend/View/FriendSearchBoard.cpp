/*
 * Fills one list of players from three sources: the recommendations fetched on opening, a fresh
 * deal, and an exact search by name. The first two go through fill, which replaces all rows; a
 * search clears the rows itself and adds at most one. Each row's button sends a friend request and
 * changes its look once the server accepts. Closing asks the friend controller for a new friend
 * list, so the screen beneath catches up.
 */
#include "Game/Friend/View/FriendSearchBoard.h"

#include "Define/Text.h"
#include "Game/Common/Config.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Common/Network/Network.h"
#include "Game/Common/UI/BaseHero.h"
#include "Game/Common/UI/RowName.h"
#include "Game/Friend/Logic/FriendControler.h"
#include "Host/Widgets/Button.h"
#include "Host/Widgets/Grid.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/ScrollView.h"
#include "Host/Widgets/TextInput.h"
#include "Records/Default.pb.h"

namespace annals {
namespace {

// Shared by rows that arrive already asked and by rows whose request has just been accepted, so
// both look the same.
void showAsked(Client& client, const Ref<Node>& button)
{
    EnableButton(button, ButtonState::Pressed, false);
    button->child("Title")->require<Label>()->setText(client.config.GetWord("FriendApplyed"));
}

} // namespace

FriendSearchBoard::FriendSearchBoard(Client& client, Ref<Node> board)
    : Script(client, std::move(board))
{
    client.viewUtil.raiseAsDialog(gameObject);
    onClick("BtnBack", [this] { close(); });
    onClick("BtnSearch", [this] { search(); });
    onClick("BtnChange", [this] { dealAgain(); });
    // Only this first list moves the scroll view back to its start; dealing again replaces the
    // rows without doing so.
    client.network.SendMoData<SeachFriendMainData>(
        ServerID::FriendSearchList, {}, whileOpen([this](const SeachFriendMainData& reply) {
            fill(reply.friends());
            list_->require<ScrollView>()->resetPosition();
        }));
}

void FriendSearchBoard::dealAgain()
{
    client.network.SendMoData<SeachFriendMainData>(
        ServerID::FriendChange, {}, whileOpen([this](const SeachFriendMainData& reply) { fill(reply.friends()); }));
}

void FriendSearchBoard::fill(const google::protobuf::RepeatedPtrField<SeachFriendData>& records)
{
    // The old rows go first, so that a new deal replaces the list instead of growing it.
    clearRows();
    for (const SeachFriendData& record : records)
        addRow(record);
    grid_->require<Grid>()->reposition();
}

void FriendSearchBoard::clearRows()
{
    for (const Ref<Node>& row : grid_->children())
        row->destroy();
}

bool FriendSearchBoard::addRow(const SeachFriendData& record)
{
    // Nameless records and the player's own get no row. The search relies on the false returned
    // here to report that nobody was found.
    if (record.friendname().empty() || sameIgnoringCase(record.friendname(), client.teamData.GetRoleName()))
        return false;
    const Ref<Node> row = instantiate("UI/BarFriendSearch", grid_);
    row->setName(rowName(record.friendname()));
    createHeroPortrait(client, record.friendlogo(), row->child("Head"));
    row->child("Name")->require<Label>()->setText(record.friendname());
    row->child("FightValue")->require<Label>()->setText(record.power());

    const Ref<Node> button = row->child("BtnAddFriend");
    const Ref<Label> title = button->child("Title")->require<Label>();
    // Only a player with the default status can be asked; one already asked or already a friend
    // gets a button that is switched off.
    switch (record.status()) {
    case SeachFriendData::Default:
        EnableButton(button, ButtonState::Normal, true);
        title->setText(client.config.GetWord("FriendAdd"));
        break;
    case SeachFriendData::Apply: showAsked(client, button); break;
    case SeachFriendData::Friend:
        EnableButton(button, ButtonState::Disabled, false);
        title->setText(client.config.GetWord("FriendAdded"));
        break;
    }
    // The handler keeps its own copy of the id, because record belongs to the reply and is gone by
    // the time of a tap.
    const std::int64_t teamId = record.friendteamid();
    onClick(button, [this, button, teamId] { ask(button, teamId); });
    return true;
}

void FriendSearchBoard::ask(const Ref<Node>& button, std::int64_t teamId)
{
    client.network.SendMoData<DefaultData>(
        ServerID::FriendAdd, {teamId}, whileOpen([this, button](const DefaultData& reply) {
            // A refusal leaves the button untouched, so the player can ask again.
            if (reply.code() != 0)
                return client.viewUtil.showRefusal(reply.code());
            showAsked(client, button);
        }));
}

/// The separator goes before the checks, so that it cannot stand for an empty name.
void FriendSearchBoard::search()
{
    const std::string name = withoutSeparators(component<TextInput>("InputSearch")->value());
    if (name.empty())
        return client.viewUtil.showMsg("请输入好友名称");
    // The comparison ignores case: a player called "Ann" cannot search for "ANN" either.
    if (sameIgnoringCase(name, client.teamData.GetRoleName()))
        return client.viewUtil.showMsg("不能查找自己");
    // Cleared before sending, so the list stands empty until the answer comes and the old rows
    // cannot pass for its result.
    clearRows();
    client.network.SendMoData<SeachFriendData>(
        ServerID::FriendExactSearch, {name}, whileOpen([this](const SeachFriendData& reply) {
            // The reply is a single record. A missing player shows as a record that addRow turns
            // down, for instance one with an empty name.
            const bool shown = addRow(reply);
            grid_->require<Grid>()->reposition();
            if (!shown)
                client.viewUtil.showMsg("好友不存在");
        }));
}

void FriendSearchBoard::close()
{
    // The request belongs to the controller, not to this board, so its reply does not depend on
    // the node destroyed next.
    client.GetCtrl<FriendControler>().request();
    gameObject->destroy();
}

} // namespace annals
