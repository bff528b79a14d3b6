/*
 * Draws the guild's board and notice from the main reply, routes the buttons to other modules and
 * lets the captain rewrite the notice. initPanel starts with the editor and the edit button
 * hidden; initData then shows the edit button to a captain. ShiftToEdit opens the editor on the
 * current notice, and saveNotice returns to reading only once the server accepts the text.
 */
#include "Game/League/View/LeagueJoinedView.h"

#include "Define/Text.h"
#include "Game/Common/Data/LeagueData.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Common/Network/Network.h"
#include "Game/Common/Tools/LogicUtil.h"
#include "Game/League/View/LeagueText.h"
#include "Host/Widgets/Button.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/Sprite.h"
#include "Host/Widgets/TextInput.h"
#include "Records/Default.pb.h"

namespace annals {
namespace {

constexpr std::string_view noNotice = "暂无军团公告";
constexpr std::string_view plainLook = "lgBG";

} // namespace

void LeagueJoinedView::initPanel()
{
    onClick("Mode/Bottom/Panel/BtnBack", [this] { client.viewUtil.openView(ModuleName::MAIN); });
    onClick(edit_, [this] { ShiftToEdit(); });
    onClick(editPanel_->child("BtnComfirm"), [this] { saveNotice(); });
    wireButtons();
    editPanel_->setActive(false);
    edit_->setActive(false);
}

void LeagueJoinedView::wireButtons()
{
    using enum ModuleName;
    ViewUtil& views = client.viewUtil;
    // The buttons capture this reference and ask it at the tap, so a change of captain counts
    // without wiring them again.
    const LeagueData& league = client.get<LeagueData>();
    onClick(buttons_->child("Button0"), [&views] { views.openView(LeagueBadge); });
    onClick(buttons_->child("Button1"), [&views] { views.openView(LeagueWeal); });
    onClick(buttons_->child("Button2"), [] {});
    onClick(buttons_->child("Button3"), [&views] { views.openView(LeaguePVE); });
    // The war's screens open only when the server pushes them.
    onClick(buttons_->child("Button4"), [] {});
    onClick(buttons_->child("Button5"), [&views, &league] {
        if (league.IsCaptain())
            views.openView(LeagueManager);
    });
    onClick(buttons_->child("Button6"), [] {});
    onClick(buttons_->child("Button7"), [&views, &league] {
        if (league.IsCaptain())
            views.gotoView(LeagueNotice, true);
    });
    onClick(buttons_->child("Button8"), [&views] { views.gotoView(LeagueMember); });
}

void LeagueJoinedView::initData(const LeagueMainData& data)
{
    const LeagueBaseData& league = data.league();

    leagueName_->setText(league.leaguename());
    captain_->setText(league.teamname());
    badgeLevel_->setText(league.logolevel());
    fund_->setText(league.gold());
    power_->setText(LogicUtil::getShowNum(league.totalpower()));
    badge_->setSprite(fmt::format("LeagueBadge_{}", league.logoid()));
    // Kept apart from the label so that the editor can be filled with the current text.
    currentNotice_ = league.msg();
    notice_->setText(currentNotice_);

    const bool leads = client.get<LeagueData>().IsCaptain();
    // A redraw while the editor is open must not bring the edit button back.
    edit_->setActive(leads && !editPanel_->activeSelf());
    for (const char* button : {"Button5", "Button7"}) {
        const Ref<Node> node = buttons_->child(button);
        // Only the look changes here; the tap handlers of these two buttons do their own check.
        if (!leads)
            node->require<Button>()->setNormalSprite(plainLook);
    }
}

void LeagueJoinedView::ShiftToEdit()
{
    showNotice(true);
    input_->setValue(currentNotice_);
    maskWhileTyping(client, input_);
}

void LeagueJoinedView::saveNotice()
{
    // When sendableText yields nothing, the "no notice" text is sent and kept as the notice
    // itself.
    const std::string text = sendableText(client, input_->value()).value_or(std::string(noNotice));
    client.network.SendMoData<DefaultData>(
        ServerID::LeagueBoardEdit, {text}, whileOpen([this, text](const DefaultData& reply) {
            // A refusal leaves the editor open with its text, so the player can try again.
            if (reply.code() != 0)
                return client.viewUtil.showMsg("修改失败");
            currentNotice_ = text;
            notice_->setText(text);
            input_->setValue("");
            showNotice(false);
            client.viewUtil.showMsg("修改成功");
        }));
}

// Editor and notice are never shown together, and the edit button comes back only for a captain.
void LeagueJoinedView::showNotice(bool editing)
{
    editPanel_->setActive(editing);
    notice_->node()->setActive(!editing);
    edit_->setActive(!editing && client.get<LeagueData>().IsCaptain());
}

} // namespace annals
