/*
 * Fills a dialog with one row per friend and leaves the choice itself to the caller's callbacks.
 * Each tap on a row's button goes through toggle, whose answer sets the button's look, so no
 * selection is stored here. Cancel closes the dialog without undoing the taps already made.
 */
#include "Game/Mail/View/FriendChooser.h"

#include "Game/Common/UI/BaseHero.h"
#include "Game/Common/UI/RowName.h"
#include "Host/Widgets/Button.h"
#include "Host/Widgets/Grid.h"
#include "Host/Widgets/Label.h"

namespace annals {
namespace {

void showChosen(const Ref<Node>& button, bool chosen)
{
    EnableButton(button, chosen ? ButtonState::Pressed : ButtonState::Normal, true);
    button->child("Title")->require<Label>()->setText(chosen ? "已选择" : "选择");
}

} // namespace

FriendChooser::FriendChooser(Client& client, Ref<Node> chooser, const FriendMainData& friends, Choices choices)
    : Script(client, std::move(chooser))
    , choices_(std::move(choices))
{
    client.viewUtil.raiseAsDialog(gameObject);
    onClick("BtnCancel", [this] { gameObject->destroy(); });
    onClick("BtnConfirm", [this] {
        // The callback runs first, while this script and its choices_ are still there.
        choices_.confirmed();
        gameObject->destroy();
    });

    // With no friends the dialog stays open with an empty list, and its two buttons still work.
    if (friends.friends().empty()) {
        client.viewUtil.showMsg("尚未添加好友");
        return;
    }
    for (const FriendData& record : friends.friends())
        addRow(record);
    grid_->require<Grid>()->reposition();
}

void FriendChooser::addRow(const FriendData& record)
{
    const Ref<Node> row = instantiate("UI/BarFriendChoose", grid_);
    row->setName(rowName(record.friendname()));
    createHeroPortrait(client, record.logo(), row->child("Head"));
    row->child("FightValue")->require<Label>()->setText("0");
    row->child("Name")->require<Label>()->setText(record.friendname());

    const Ref<Node> button = row->child("BtnSelect");
    showChosen(button, choices_.isChosen(record.friendteamid()));
    // The id and name are copied, since the tap may come after the friend record is gone.
    onClick(button, [this, button, teamId = record.friendteamid(), name = record.friendname()] {
        showChosen(button, choices_.toggle(teamId, name));
    });
}

} // namespace annals
