/*
 * Shows the player's contribution and trades part of it for the day's gift. initData sets the
 * amount and decides whether the button can be used; claim changes both once the server has
 * agreed.
 */
#include "Game/League/View/LeagueWealView.h"

#include "Game/Common/Network/Network.h"
#include "Host/Widgets/Button.h"
#include "Host/Widgets/Label.h"
#include "Records/Default.pb.h"

namespace annals {
namespace {

constexpr std::int64_t price = 200;

} // namespace

void LeagueWealView::initPanel()
{
    onClick("Mode/Bottom/Panel/BtnBack", [this] { closeView(true); });
    onClick(claim_, [this] { claim(); });
}

void LeagueWealView::initData(const LeagueTeamData& team)
{
    if (team.ByteSizeLong() == 0)
        return;
    amount_ = team.amount();
    showContribution();
    // A gift already taken today disables the button, and so does a low amount: 199 is too little,
    // 200 is enough.
    if (team.daygift() == 1 || amount_ < price)
        EnableButton(claim_, ButtonState::Disabled, false);
}

void LeagueWealView::claim()
{
    client.network.SendMoData<DefaultData>(
        ServerID::LeagueDailyRewards, {}, whileOpen([this](const DefaultData& reply) {
            if (reply.code() != 0)
                return client.viewUtil.showRefusal(reply.code());
            client.viewUtil.showMsg("领取成功！");
            // The new balance is worked out here, not read from the reply: 350 becomes 150.
            amount_ -= price;
            showContribution();
            EnableButton(claim_, ButtonState::Disabled, false);
        }));
}

void LeagueWealView::showContribution()
{
    contribution_->setText(amount_);
}

} // namespace annals
