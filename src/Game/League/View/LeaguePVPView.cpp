/*
 * Shows the war lobby from one server message and lets the captain sign the guild up. initPanel
 * wires the buttons and places the prize; initData then fills the labels and settles the sign-up
 * button through a row of tests, where a later one overrules an earlier one. A status of signed up
 * and a successful reply in apply both end in showApplied, so the button looks the same either
 * way.
 */
#include "Game/League/View/LeaguePVPView.h"

#include "Define/TimeText.h"
#include "Game/Common/Data/LeagueData.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Network/Network.h"
#include "Game/Common/UI/PropShowItem.h"
#include "Host/Host.h"
#include "Host/Widgets/Button.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/Sprite.h"
#include "Records/Default.pb.h"

namespace annals {
namespace {

enum Stage { signUpOpen = 0, signUpOver = 3 };
enum Status { signedUp = 1, shutOut = 3 };

constexpr std::int64_t prizeItem = 1069;
constexpr Vec2 prizePlace{0, -4};
// The war is drawn up on Wednesdays from half past seven.
constexpr int closingWeekday = 3;
constexpr int closingHour = 19;
constexpr int closingMinute = 29;

} // namespace

void openWarRules(Client& client, const Ref<Node>& screen)
{
    const Ref<Node> dialog = client.viewUtil.openDialog("UI/LeaguePVPRule", screen);
    client.viewUtil.AddClickEvent(
        dialog->child("Mode/Bottom/Panel/BtnExit"), dialog.owned([dialog] { dialog->destroy(); }));
}

void LeaguePVPView::initPanel()
{
    onClick("Mode/Bottom/Panel/BtnBack", [this] { client.viewUtil.gotoView(ModuleName::LeagueJoined); });
    onClick(panel_->child("BtnRule"), [this] { openWarRules(client, gameObject); });
    onClick(panel_->child("BtnRank"), [] {});
    onClick(apply_, [this] { apply(); });

    const Ref<Node> prize = instantiate("UI/PropItem", panel_->child("Board_1"));
    BindScript<PropShowItem>(client, prize, prizeItem);
    prize->setPosition(prizePlace);
    client.viewUtil.sortLayerOrder(prize, LayerName::Dialog);
}

void LeaguePVPView::initData(const LeagueFightDefaultMainData& data)
{
    // A protobuf message with no field set has size 0; the screen then keeps what it was built
    // with.
    if (data.ByteSizeLong() == 0)
        return;
    if (!data.leaguename().empty()) {
        champion_->setText(data.leaguename());
        championBadge_->setSprite(fmt::format("LeagueBadge_{}", data.leaguelogo()));
    }
    // The server's time is in milliseconds, and the integer division drops the rest: 5999 becomes
    // 5.
    const std::int64_t nextSeconds = data.nexttime() / 1000;
    warTime_->setText(Date2String(client.host.clock, static_cast<double>(nextSeconds)));

    if (client.get<LeagueData>().IsCaptain() && data.stage() == signUpOpen)
        apply_->setActive(true);
    else if (data.stage() == signUpOver)
        apply_->setActive(false);

    // Being signed up shows the button to members who are not the captain as well, but showApplied
    // disables it.
    if (data.status() == signedUp) {
        warTimeTitle_->setText("比赛时间");
        apply_->setActive(true);
        showApplied();
    } else if (data.status() == shutOut) {
        apply_->setActive(false);
    }
    // Comes last, so that the closing time hides the button whatever stage and status have decided
    // above.
    if (signUpClosed())
        apply_->setActive(false);
}

// True from 19:30 to 19:59 on weekday 3: at 19:29 the minute is not greater than closingMinute, at
// 19:30 it is.
bool LeaguePVPView::signUpClosed() const
{
    const CalendarTime now = client.playerData.getCurTimeStr(client.playerData.getCurSysTime());
    return now.weekday == closingWeekday && now.hour == closingHour && now.minute > closingMinute;
}

void LeaguePVPView::showApplied()
{
    applyCaption_->setText("已报名");
    EnableButton(apply_, ButtonState::Disabled, false);
}

void LeaguePVPView::apply()
{
    client.network.SendMoData<DefaultData>(ServerID::LeaguePVPApply, {}, whileOpen([this](const DefaultData& reply) {
        if (reply.code() != 0)
            return client.viewUtil.showMsg("报名失败");
        showApplied();
        client.viewUtil.showMsg("报名成功");
    }));
}

} // namespace annals
