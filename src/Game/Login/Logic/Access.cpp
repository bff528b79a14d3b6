/*
 * Carries login, logout, payment and exit between the game and the SDK. Calls named Do go out, and
 * the callbacks bring the answers back, often with no more than a flag or a code, so what an
 * answer needs later is kept here in between. With isSDKLogin off, login and logout lead to the
 * game's own title screen, while payment and role data are skipped.
 */
#include "Game/Login/Logic/Access.h"

#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Common/Global.h"
#include "Game/Common/Network/Network.h"
#include "Game/Login/Logic/EnterControler.h"
#include "Game/Login/Logic/LoginControler.h"
#include "Game/Login/View/ExitBoard.h"

namespace annals {
namespace {

constexpr double sdkRestartSeconds = 0.6;
constexpr std::int64_t noOrder = -1;
constexpr auto currency = "血钻";

} // namespace

Access::Access(Client& client)
    : client_(client)
{
}

// Without the SDK the dialog belongs to the title screen, so nothing happens when that screen is
// not open.
void Access::DoLogin()
{
    if (client_.global.isSDKLogin)
        client_.host.sdk.DoLogin();
    else if (LoginView* title = client_.GetCtrl<LoginControler>().view)
        title->createLoginDialog();
}

void Access::loginCallback(
    bool ret, int packageId, const std::string& token, const std::string& uid, const std::string& exInfo)
{
    if (!ret)
        return client_.host.log.info("{}", exInfo);

    // Stored before the screen opens, because EnterControler reads these values back when it sends
    // the credentials.
    client_.playerData.setLoginData(std::to_string(packageId), token, uid, exInfo);
    // Asked once the screen is up, or a quick reply would find nowhere to show.
    client_.viewUtil.openView(ModuleName::ENTER, false, owned([this] {
        auto& enter = client_.GetCtrl<EnterControler>();
        enter.GetAnnouncementInfo(client_.global.releaseServerList);
        enter.GetServerInfo(client_.global.releaseServerList);
    }));
}

// Drops the connection and the views first, then takes one of two ways to the title screen: at
// once without the SDK, or after a pause in which the SDK can be started anew.
void Access::DoLogout(bool isSDKCallback, bool forceAll)
{
    client_.network.Disconnect();
    client_.viewUtil.closeAllViews(forceAll);
    if (!client_.global.isSDKLogin)
        return client_.viewUtil.openView(ModuleName::LOGIN);

    // When the SDK itself reported the logout, asking it to log out again would be redundant.
    if (!isSDKCallback)
        client_.host.sdk.DoLogout();
    // DoInit runs before the title opens, so a login from there meets an SDK that has been told to
    // start again.
    client_.host.calls.invokeCall(sdkRestartSeconds, owned([this] {
        client_.host.sdk.DoInit();
        client_.viewUtil.openView(ModuleName::LOGIN);
    }));
}

void Access::logoutCallback()
{
    DoLogout(true, true);
}

// Works in two steps: the server first issues an order number for the total, then the SDK is asked
// to collect it. A price of 600 and an amount of 2 make an order of 1200.
void Access::DoPay(std::int64_t gId, std::int64_t price, std::int64_t amount, std::string gName, std::string gDesc)
{
    if (!client_.global.isSDKLogin)
        return;

    client_.network.GetBuyOrderId(price * amount, owned([=, this](std::int64_t orderId) {
        if (orderId == noOrder)
            return client_.viewUtil.showMsg("订单生成失败！");

        // payCallback receives a bare success flag, so the purchase must be noted before the SDK
        // is called. A further purchase overwrites it.
        pendingPurchase_ = {currency, price, amount};
        client_.host.sdk.DoPay({
            .OrderId = orderId,
            .GoodsId = gId,
            .TotalPrice = price * amount,
            .GoodsName = gName,
            .GoodsDes = gDesc,
            .Currency = currency,
            .UserId = client_.host.sdk.GetUserId(),
            .CustomData = "自定义拓传参数",
        });
    }));
}

void Access::payCallback(bool ret)
{
    client_.host.log.info("The payment {}", ret ? "succeeded" : "failed");
    if (ret)
        client_.host.analytics.purchase(pendingPurchase_.currency, pendingPurchase_.price, pendingPurchase_.amount);
}

void Access::submitData(QuiloGameData::SubmitType submitType, std::optional<std::int64_t> timeStamp)
{
    if (!client_.global.isSDKLogin)
        return;

    const std::string roleName = client_.teamData.GetRoleName();
    // The clock counts milliseconds and the SDK gets seconds, so 5999 is sent as 5. A time stamp
    // passed in must be in seconds already.
    const std::int64_t time = timeStamp.value_or(client_.host.clock.nowMillis() / 1000);
    client_.host.sdk.SubmitData({
        .Type = submitType,
        .RoleId = std::to_string(client_.playerData.GetRoleTeamId()),
        .RoleName = roleName.empty() ? "Default" : roleName,
        .RoleLevel = 0,
        .ZoneId = 1,
        .ZoneName = "全球同服",
        .Balance = client_.teamData.GetGem(),
        .VipLevel = 0,
        .PartyName = "空",
        .RoleCreateTime = time,
        .RoleLevelChangeTime = time,
    });
}

void Access::DoExit()
{
    client_.host.sdk.DoExit();
}

void Access::exitCallback(int code)
{
    if (code == QuiloSdk::CHANNEL_EXIT) {
        // The role data are sent before the SDK's resources are released. Any other code leaves
        // the question to the game's own board, and exitBoard_ keeps a second one from being
        // stacked on it.
        submitData(QuiloGameData::EXIT);
        client_.host.sdk.ReleaseResource();
        client_.host.quitRequested = true;
    } else if (!exitBoard_) {
        exitBoard_ =
            &BindScript<ExitBoard>(client_, instantiate(client_, "UI/BoardExit", client_.viewUtil.getUIRoot()));
    }
}

} // namespace annals
