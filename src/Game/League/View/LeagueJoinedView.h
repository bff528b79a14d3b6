/*
 * Declares a view whose widgets are looked up by path while it is constructed, so initPanel and
 * initData can use them directly. initPanel wires the buttons and hides the editor, and initData
 * fills in the reply.
 */
#pragma once

#include "Game/Common/UI/BaseView.h"
#include "Host/Widgets/TextInput.h"
#include "Protocol/Records.h"
#include "Records/League.pb.h"

namespace annals {

class Label;
class TextInput;

/// The hub of a guild's member: the guild's board, its notice, and the way to the guild's other modules.
class LeagueJoinedView final : public BaseView {
public:
    using BaseView::BaseView;

    void initPanel() override;
    void initData(const LeagueMainData& data);

private:
    void wireButtons();
    void ShiftToEdit();
    void saveNotice();
    // Switches between reading and editing once initPanel has set the starting state.
    void showNotice(bool editing);

    Ref<Label> leagueName_ = label("Mode/Center/Panel/Board/LeagueName");
    Ref<Label> captain_ = label("Mode/Center/Panel/Board/LeagueCaptain");
    Ref<Label> badgeLevel_ = label("Mode/Center/Panel/Board/LeagueBadgeLevel");
    Ref<Label> fund_ = label("Mode/Center/Panel/Board/LeagueFund");
    Ref<Label> power_ = label("Mode/Center/Panel/Board/LeagueFightVal");
    Ref<Sprite> badge_ = sprite("Mode/Center/Panel/Board/Badge");
    Ref<Node> buttons_ = child("Mode/Center/Panel/Buttons/Grid");
    Ref<Label> notice_ = label("Mode/Center/Panel/Notice/LeagueBillBoard");
    Ref<Node> edit_ = child("Mode/Center/Panel/Notice/BtnEdit");
    Ref<Node> editPanel_ = child("Mode/Center/Panel/Notice/EditBillBoard");
    Ref<TextInput> input_ = component<TextInput>("Mode/Center/Panel/Notice/EditBillBoard/Input");
    // The last notice drawn from a reply or accepted by the server; a refused edit does not change
    // it.
    std::string currentNotice_;
};

} // namespace annals
