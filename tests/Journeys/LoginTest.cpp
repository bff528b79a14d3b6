/*
 * Walks the way from the title screen into the game, and the publisher's side of it: failed login,
 * logout, payment and exit. A test scripts a server reply with answer or holds replies back with
 * delay before the tap that needs them, then compares the open modules, the messages and the
 * requests sent. Reading sent also empties it, so each check covers the requests since the last
 * one. Login and Publisher name one fixture and differ in the suite their tests are listed under.
 */
#include "Game/Common/Config.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Common/Tools/LogicUtil.h"
#include "Game/Login/Logic/Access.h"
#include "Host/Services/DeviceIdentity.h"
#include "Journeys/LoginJourney.h"

namespace annals {
namespace {

using Login = LoginJourney;
using Publisher = LoginJourney;

// Ends in a slash so that a child's name can be appended directly; the paths below are complete.
const std::string rolePanel = "SelectRoleMain(Clone)/Mode/Center/Panel/SrcollBG/";
constexpr auto roleName = "SelectRoleMain(Clone)/Mode/Bottom/Panel/SelectArea/RoleName";
constexpr auto dice = "SelectRoleMain(Clone)/Mode/Bottom/Panel/SelectArea/Random";
constexpr auto conquer = "SelectRoleMain(Clone)/Mode/Bottom/Panel/StartConquer";

TEST_F(Login, TheFirstOneCreatesARoleAndReachesTheHomeScreen)
{
    start(Preset::New, {"openGuide=false"});
    host().analytics.start("", "");
    EXPECT_FALSE(visible(registerButton));
    tap(loginButton);
    waitFor(notice);
    EXPECT_THAT(text(notice), StartsWith("主公亲启"));
    tap(noticeOk);
    EXPECT_THAT(modules(), ElementsAre("Enter"));

    tap(enterButton);
    waitFor(ModuleName::SR);
    // Loaded from the host's own files, so the token and uid are those the login has just used.
    const DeviceIdentity device = DeviceIdentity::load(host().files, host().log);
    EXPECT_THAT(sent(), ElementsAre("Login 1Ω" + device.token + "Ω" + device.uid + "Ωdevice"));
    EXPECT_THAT(modules(), ElementsAre("SelectRole"));

    // Every entry gives a man's name and a woman's.
    std::set<std::string> names[2];
    // Index 0 collects the men's full names and index 1 the women's, each made of the family name
    // followed by the given name for that sex.
    for (const Table::Entry& entry : client().config.getNameData().entries())
        for (std::size_t sex = 0; sex < 2; ++sex)
            names[sex].insert(entry.row().text("family") + entry.row().list("name")[sex]);
    const std::string drawn = text(roleName);
    EXPECT_TRUE(names[0].contains(drawn)) << drawn;
    tap(rolePanel + "RightArrows");
    EXPECT_EQ(sprite(rolePanel + "RoleIcon"), "nvzhujue");
    EXPECT_EQ(sprite(rolePanel + "RoleKind"), "w_female");
    // Changing the figure keeps the name already drawn; it takes the dice to draw from the women's
    // names.
    EXPECT_EQ(text(roleName), drawn);
    tap(dice);
    EXPECT_TRUE(names[1].contains(text(roleName))) << text(roleName);

    // A name is kept to what the player lists and the friend search can show and find.
    type(roleName, "欧阳长风欧阳长风欧阳长风欧阳");
    // Fourteen characters are typed and the first twelve stay.
    EXPECT_EQ(text(roleName), "欧阳长风欧阳长风欧阳长风");

    // The blanks around the name are dropped before sending. The last field is 0 because the arrow
    // chose the woman; the next test leaves the man in place and sends 1.
    type(roleName, "  木兰 ");
    tap(conquer);
    waitFor(ModuleName::COM);
    EXPECT_THAT(sent(), ElementsAre("CreateRole 木兰Ω0", "PlayerFB", "Hero_AlreadyGot", "SysDateSyn", "Act_AllData"));
    EXPECT_THAT(modules(), ElementsAre("Main", "Com"));
    EXPECT_TRUE(host().gameDefine.EnterGame);
    EXPECT_THAT(host().analytics.events(), Contains("playerLevel 1"));

    const QuiloGameData submitted = host().sdk.lastSubmitted().value();
    EXPECT_EQ(submitted.Type, QuiloGameData::ENTER_GAME);
    EXPECT_EQ(submitted.RoleName, "木兰");
    EXPECT_NE(submitted.RoleId, "0");
}

TEST_F(Login, RoleCreationRefusesUnfitAndTakenNames)
{
    start(Preset::New);
    reachServerChoice();
    tap(enterButton);
    waitFor(ModuleName::SR);
    // Drops the login request, so the emptiness check after the loop speaks of the refused names
    // alone.
    sent();

    // Blanks alone count as no name, while a blank inside one is a forbidden character. The
    // refusal ends with what was found: a blank, the separator Ω that divides the fields of a
    // request, or the blocked word without the words around it.
    const std::pair<std::string, std::string> unfit[] = {
        {"   ", "角色名输入有误"},
        {"木 兰", "角色名输入非法  "},
        {"木Ω0", "角色名输入非法 Ω"},
        {"我有外挂", "角色名输入非法 外挂"},
    };
    for (const auto& [name, refusal] : unfit) {
        type(roleName, name);
        tap(conquer);
        EXPECT_EQ(message(), refusal);
    }
    // All four names were turned down on the client, without asking the server.
    EXPECT_THAT(sent(), IsEmpty());

    // A fit name does go out, and here the server's code 7 says that it is taken. The player stays
    // on the role screen to choose another.
    answer(ServerID::CreateRole, withCode(7));
    type(roleName, "木兰");
    tap(conquer);
    EXPECT_EQ(message(), "角色名已存在，请重新输入");
    EXPECT_THAT(sent(), ElementsAre("CreateRole 木兰Ω1"));
    EXPECT_THAT(modules(), ElementsAre("SelectRole"));
}

TEST_F(Login, ATimeOutWhileTheRoleIsBeingCreatedStillEndsInTheGame)
{
    start(Preset::New, {"openGuide=false"});
    reachServerChoice();
    tap(enterButton);
    waitFor(ModuleName::SR);

    // Holds the reply back far longer than the client waits, so the loading screen appears.
    // Setting the delay to 0 afterwards lets the following requests be answered at once, and the
    // game must then get in by itself within 12 seconds.
    delay(60);
    tap(conquer);
    waitFor(ModuleName::LOAD);
    delay(0);
    waitFor(ModuleName::COM, 12);
    EXPECT_THAT(modules(), ElementsAre("Main", "Com"));
}

TEST_F(Login, ARefusedRecordDoesNotEnterTheGame)
{
    start(Preset::Veteran);
    reachServerChoice();
    // A scripted answer serves one request. The refusal therefore stops this entry, and confirming
    // the board can still lead to the home screen.
    answer(ServerID::PlayerFB, withCode(5));
    tap(enterButton);
    waitFor("BoardLost(Clone)");
    EXPECT_FALSE(host().gameDefine.EnterGame);

    tap("BoardLost(Clone)/Panel/BtnOK");
    waitFor(ModuleName::MAIN);
}

TEST_F(Login, TheResidentOverlayShowsTheAccountThatLoggedInLast)
{
    const std::string overlay = "ComMain(Clone)/";
    const std::string gems = overlay + "Top/Panel/Grid/gemNum", power = overlay + "Top/Panel/Grid/powerNum";
    const std::string broadcast = overlay + "Bottom/Panel1/ScrollView/Grid/message1";
    play();
    // A copy, so the changes reach the client through the scripted reply and not by altering its
    // data in place.
    TeamLoadData other = client().playerData.playerData();
    other.mutable_team()->mutable_teammoney()->set_diamonds(7);
    // Raised by enough to change the number as displayed, since getShowNum decides how it is
    // written.
    other.mutable_team()->mutable_teamability()->set_power(other.team().teamability().power() + 5'000'000);
    other.mutable_gamesource()->set_notice("新的主公，新的篇章。");
    // Taken while the first account is still in, for comparison with what the overlay shows after
    // the second login.
    const std::string powerBefore = text(power);

    logOut();
    waitFor(ModuleName::LOGIN);
    reachServerChoice();
    answer(ServerID::PlayerFB, other);
    tap(enterButton);
    waitFor(ModuleName::COM);
    EXPECT_EQ(text(gems), "7");
    EXPECT_EQ(text(power), LogicUtil::getShowNum(client().teamData.GetPower()));
    EXPECT_NE(text(power), powerBefore);
    EXPECT_EQ(text(broadcast), "新的主公，新的篇章。");
}

TEST_F(Publisher, AFailedLoginStaysOnTheTitleScreen)
{
    start();
    // Plays the publisher's part by calling the callback directly. A cancelled login brings no
    // message and leaves the title screen open.
    host().sdk.loginCallback(false, 0, "", "", "cancelled");
    EXPECT_EQ(message(), "");
    EXPECT_THAT(modules(), ElementsAre("Login"));
}

TEST_F(Publisher, LogoutRestartsItAndOnlyItsOwnClosesTheTopViews)
{
    play();
    open(ModuleName::GM);
    client().get<Access>().DoLogout();
    // The restart comes a little later than the disconnection: at 0.55 seconds the title screen is
    // not yet there, and 0.1 seconds later it is. The GM view stays open throughout.
    wait(0.55);
    EXPECT_FALSE(host().net.connected());
    EXPECT_THAT(modules(), ElementsAre("GM"));
    wait(0.1);
    EXPECT_THAT(modules(), ElementsAre("GM", "Login"));

    // A logout that the publisher reports closes the GM view as well. It adds a second DoInit to
    // the calls but no second DoLogout, as the publisher has already logged out.
    host().sdk.logoutCallback();
    wait(0.7);
    EXPECT_THAT(modules(), ElementsAre("Login"));
    EXPECT_THAT(host().sdk.calls(), ElementsAre("DoLogin", "SubmitData", "DoLogout", "DoInit", "DoInit"));
}

TEST_F(Publisher, APaymentNeedsAnOrder)
{
    play();
    host().analytics.start("", "");
    // Scripts the order number first, because DoPay asks the server for an order before it turns
    // to the publisher.
    const auto payWithOrder = [this](std::int64_t orderId) {
        answer(ServerID::GetBuyOrderId, withCode(0, orderId));
        client().get<Access>().DoPay(1003, 10, 60, "钻石", "六十钻石");
    };

    // The code 0 reports success, but -1 is not a usable order, so no payment may start.
    payWithOrder(-1);
    EXPECT_EQ(message(), "订单生成失败！");
    EXPECT_THAT(sent(), ElementsAre("GetBuyOrderId 600"));
    EXPECT_FALSE(host().sdk.lastPayment());

    // The next refusal has the same words, so the first message must be gone before the second can
    // prove anything.
    wait(2);
    answer(ServerID::GetBuyOrderId, withCode(5));
    client().get<Access>().DoPay(1003, 10, 60, "钻石", "六十钻石");
    EXPECT_EQ(message(), "订单生成失败！") << "a refusal names no order";
    EXPECT_FALSE(host().sdk.lastPayment());

    payWithOrder(77);
    wait(0.2);
    // The order number 77 comes from the server. The amount 600 is the one named in the order
    // request, while the analytics event keeps the 10 and 60 given to DoPay apart.
    EXPECT_THAT(host().sdk.lastPayment().value(),
        testing::FieldsAre(77, 1003, 600, "钻石", "六十钻石", "血钻", host().sdk.GetUserId(), "自定义拓传参数"));
    EXPECT_THAT(host().analytics.events(), Contains("purchase 血钻 10 60"));
}

TEST_F(Publisher, TheBackKeyAsksOnceBeforeLeaving)
{
    start();
    // Two presses in a row must raise a single board: a second one would still cover the login
    // button after Cancel.
    back();
    back();
    wait(0.1);
    EXPECT_EQ(text("BoardExit(Clone)/Panel/Content"), "你确定要离我而去吗?");
    EXPECT_FALSE(tappable(loginButton));
    tap("BoardExit(Clone)/Panel/Cancel");
    EXPECT_TRUE(tappable(loginButton));
    EXPECT_FALSE(host().quitRequested);

    back();
    waitFor("BoardExit(Clone)");
    tap("BoardExit(Clone)/Panel/Confirm");
    EXPECT_TRUE(host().quitRequested);
}

TEST_F(Publisher, ItsOwnExitLeavesAtOnceEvenBeforeALogin)
{
    start();
    host().sdk.exitCallback(QuiloSdk::CHANNEL_EXIT);
    EXPECT_TRUE(host().quitRequested);
    // The data is submitted before the resources are released. With no role loaded, the submission
    // carries the id "0" and the name "Default".
    EXPECT_THAT(host().sdk.calls(), ElementsAre("SubmitData", "ReleaseResource"));
    const QuiloGameData submitted = host().sdk.lastSubmitted().value();
    EXPECT_EQ(submitted.Type, QuiloGameData::EXIT);
    EXPECT_EQ(submitted.RoleId, "0");
    EXPECT_EQ(submitted.RoleName, "Default");
}

} // namespace
} // namespace annals
