/*
 * Plays lost connections, late or missing replies and a test-account login against a test server,
 * then compares the requests sent, the screens open and the notices shown. LostConnection, Waiting
 * and Console are three names for one fixture. Reading sent() hands over the requests made since
 * the last reading, so a bare sent() discards those that a later check must not count. A delay()
 * or answer() has to be set before the request that it is to affect.
 */
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Hooks.h"
#include "Game/Common/ModuleManager.h"
#include "Game/Common/Network/Network.h"
#include "Game/Common/UI/Controler.h"
#include "Host/Host.h"
#include "Journeys/LoginJourney.h"
#include "StandIn/Core/Player.h"
#include "StandIn/Core/World.h"
#include "StandIn/Server.h"

#include <algorithm>

namespace annals {
namespace {

using LostConnection = LoginJourney;
using Waiting = LoginJourney;
using Console = LoginJourney;
using testing::UnorderedElementsAre;

const std::string board = "BoardLost(Clone)/Panel/";

// ElementsAre fixes order and number alike, so a login that repeats a request or stops halfway
// fails.
auto aWholeLogin()
{
    return ElementsAre(StartsWith("Login "), "PlayerFB", "Hero_AlreadyGot", "SysDateSyn", "Act_AllData");
}

/// Like the dungeon screen, it asks the server at every focus, and once more when the answer comes.
class AskingView final : public BaseView {
public:
    using BaseView::BaseView;

    // One focus makes two SysDateSyn requests: this one and, from its answer, ReqGetSysDate, which
    // takes no callback and so ends the chain. Closing the overlay can hand the focus back, which
    // is how a slow network could turn this view into a loop.
    void OnFocus(std::optional<ModuleName>) override
    {
        client.network.SendMoData<DefaultData>(ServerID::SysDateSyn, {}, whileOpen([this](const DefaultData&) {
            client.viewUtil.closeLoading();
            client.network.ReqGetSysDate();
        }));
    }
};

class AskingControler final : public ModuleControler<AskingView> {
public:
    using ModuleControler::ModuleControler;
    static constexpr auto module = ModuleName::TR;
};

TEST_F(LostConnection, OkLogsInAgainAndGoesHomeAndCancelReturnsToTheTitle)
{
    play();
    open(ModuleName::TR);
    drop();
    EXPECT_EQ(text(board + "Content"), "服务器网络已断开！");
    tap(board + "BtnOK");
    wait(1.2);
    EXPECT_THAT(sent(), aWholeLogin());
    EXPECT_THAT(modules(), ElementsAre("Com", "Main"));

    drop();
    tap(board + "BtnCancel");
    EXPECT_THAT(modules(), ElementsAre("Login"));
    enter();
}

TEST_F(LostConnection, TheFirstBoardStaysAndItsShadeSwallowsTaps)
{
    play();
    drop();
    client().viewUtil.CreateLostBoard(LostKind::LoggedInElsewhere);
    EXPECT_EQ(text(board + "Content"), "服务器网络已断开！");
    const std::vector<Ref<Node>> popUps = client().viewUtil.getUIRoot()->children();
    EXPECT_EQ(
        std::ranges::count_if(popUps, [](const Ref<Node>& node) { return node->name() == "BoardLost(Clone)"; }), 1);

    // Beside the panel, over the home screen's dungeon button.
    const auto taps = [&] { return std::ranges::count(host().sound.effects(), "tap"); };
    const auto before = taps();
    // The touch goes to a point on the screen, so whatever lies on top takes it. One more tap
    // sound with the same modules open means that the shade did, not the button.
    touch(node("MainMain(Clone)/Mode/Bottom/Panel/Risk").area.centre());
    wait(0.5);
    EXPECT_EQ(taps(), before + 1);
    EXPECT_TRUE(visible(board + "Content"));
    EXPECT_THAT(modules(), ElementsAre("Main", "Com"));
}

/// The board's way in, then, once the player's record is in and before the screens open 0.3 s later, the connection
/// is lost again and the player leaves for the title.
void leaveForTheTitleAsTheGameOpens(Journey& game)
{
    game.requests();
    game.drop();
    game.tap(board + "BtnOK");
    // The record is in once what follows it is asked for.
    game.waitUntil([&] { return std::ranges::count(game.sent(), "Hero_AlreadyGot") > 0; }, "the player's record");
    game.drop();
    game.tap(board + "BtnCancel");
    // One second outlasts the 0.3 s before the screens open, so an opening that was not called off
    // would show in the callers' checks.
    game.wait(1);
}

TEST_F(LostConnection, LeftForTheTitleAsTheGameOpensItStaysOnTheTitle)
{
    play();
    leaveForTheTitleAsTheGameOpens(*this);
    EXPECT_THAT(modules(), ElementsAre("Login"));
    EXPECT_FALSE(host().net.connected());
    enter();
    wait(0.5);
    EXPECT_THAT(modules(), UnorderedElementsAre("Main", "Com"));
}

TEST_F(LostConnection, LeftForTheTitleAsTheGameOpensANewcomersTitleIsNotLeftBeneathTheGame)
{
    play(Preset::New);
    // Paused before a gate that the dungeon has not reached, the tutorial waits hidden.
    const std::int64_t teamId = client().playerData.GetRoleTeamId();
    server().run([teamId](standin::World& world) { world.player(teamId).team().set_helpindex(220); });
    restart();
    enter();
    wait(0.5);
    // The tutorial has to be open yet hidden when the connection goes, or the checks below would
    // cover another case.
    ASSERT_TRUE(isOpen(ModuleName::GUIDE));
    ASSERT_FALSE(client().hooks.isGuideShowing());

    leaveForTheTitleAsTheGameOpens(*this);
    // The tutorial stays through the way back, as it does outside its pointer and talk.
    EXPECT_THAT(modules(), ElementsAre("Guide", "Login"));
    enter();
    wait(0.5);
    EXPECT_THAT(modules(), UnorderedElementsAre("Guide", "Main", "Com"));
}

TEST_F(LostConnection, ALoginElsewhereTakesOver)
{
    play();
    Driver& other = addPlayer();
    const DeviceIdentity device = DeviceIdentity::load(host().files, host().log);
    // Both drivers present the token and uid read from the first one's files, so one account
    // enters twice.
    other.host().sdk.loginCallback(true, 1, device.token, device.uid, "");
    other.waitFor(ModuleName::ENTER);
    other.enter();
    EXPECT_EQ(text(board + "Content"), "您的账号已在其他地方登陆！");
    EXPECT_FALSE(host().net.connected());

    tap(board + "BtnOK");
    other.waitFor(board + "Content");
}

TEST_F(LostConnection, BackFromTheBackgroundTheHostLogsInByItselfUnlessRefused)
{
    play();
    application().resume();
    drop();
    wait(1);
    EXPECT_THAT(sent(), aWholeLogin());
    EXPECT_FALSE(visible(board + "Content"));

    // A refused login asks for nothing further, and the player gets the board after all.
    answer(ServerID::Login, withCode(1));
    application().resume();
    drop();
    waitFor(board + "Content");
    EXPECT_THAT(sent(), ElementsAre(StartsWith("Login ")));
}

TEST_F(Waiting, TheOverlayCoversOnlyALateReplyAndBlocksTouches)
{
    play();
    // The waits add up to 0.95 + 0.1 + 10.2 = 11.25 s, past the reply at 10.9 s. That reply is
    // late enough for the overlay, which shows about 1 s after the request, but still in time to
    // prevent the time-out.
    delay(10.9);
    client().network.ReqGetSysDate();
    wait(0.95);
    EXPECT_FALSE(isOpen(ModuleName::LOAD));
    wait(0.1);
    EXPECT_TRUE(isOpen(ModuleName::LOAD));
    for (const NodeInfo& info : tree())
        EXPECT_TRUE(!info.tappable || info.path.starts_with("LoadingMain")) << info.path;

    wait(10.2);
    EXPECT_THAT(modules(), ElementsAre("Main", "Com"));
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_THAT(sent(), ElementsAre("SysDateSyn"));
}

TEST_F(Waiting, NoReplyTimesOutAndTheNewLoginKeepsTheScreenAndItsPopUp)
{
    play();
    open(ModuleName::TR);
    open(ModuleName::GM);
    const std::vector<std::string> before = modules();
    // The request goes out under the 60 s delay and stays unanswered; delay(0) comes after it so
    // that the new login is answered at once.
    delay(60);
    client().network.ReqGetSysDate();
    waitFor(ModuleName::LOAD);
    sent();
    delay(0);
    wait(10);
    EXPECT_EQ(message(), "连接超时!");

    wait(1.2);
    EXPECT_THAT(sent(), aWholeLogin());
    EXPECT_EQ(modules(), before);
}

TEST_F(Waiting, AfterTheTimeOutsLoginTheScreenUnderTheOverlayAsksAgain)
{
    play();
    client().moduleManager.AddCtrl<AskingControler>();
    open(ModuleName::TR);
    EXPECT_THAT(modules(), ElementsAre("Com", "Treasure"));
    delay(60);
    client().network.ReqGetSysDate();
    waitFor(ModuleName::LOAD);
    delay(0);
    wait(10);
    EXPECT_EQ(message(), "连接超时!");
    sent();

    // What the screen asked for went with the old connection: it must ask again, not only the overlay come back.
    wait(1.2);
    // The first SysDateSyn belongs to the login. The last two are the screen's: one for its focus,
    // one from the answer.
    EXPECT_THAT(sent(),
        ElementsAre(StartsWith("Login "), "PlayerFB", "Hero_AlreadyGot", "SysDateSyn", "Act_AllData", "SysDateSyn",
            "SysDateSyn"));
    EXPECT_THAT(modules(), ElementsAre("Com", "Treasure"));
}

TEST_F(Waiting, ASlowNetworkCausesNoLoopOfRequests)
{
    start(Preset::Veteran);
    client().moduleManager.AddCtrl<AskingControler>();
    // At 1.5 s each reply comes after the overlay has shown. The loop to rule out is a focus that
    // asks, an overlay that opens and closes, and a focus regained that asks again.
    delay(1.5);
    enter();
    wait(2);
    open(ModuleName::TR);
    waitFor(ModuleName::LOAD);
    wait(5);
    sent();

    wait(20);
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_THAT(modules(), ElementsAre("Com", "Treasure"));
}

TEST_F(Waiting, TheScreenRegainsItsFocusThoughTheResidentOverlayOpenedAfterIt)
{
    play();
    client().moduleManager.AddCtrl<AskingControler>();
    // With everything closed first, Com opens after the TR screen, so the screen is not the last
    // view beneath the loading overlay and must still get its focus back.
    client().viewUtil.closeAllViews();
    delay(1.5);
    open(ModuleName::TR);
    waitFor(ModuleName::LOAD);
    EXPECT_THAT(modules(), ElementsAre("Treasure", "Com", "Loading"));
    sent();
    wait(0.7);
    EXPECT_THAT(sent(), ElementsAre("SysDateSyn", "SysDateSyn")) << "one for the focus, one for the answer";
}

TEST_F(Waiting, ASilenceThatBeginsAsTheOverlayClosesStillTimesOut)
{
    play();
    client().moduleManager.AddCtrl<AskingControler>();
    delay(1.5);
    open(ModuleName::TR);
    waitFor(ModuleName::LOAD);
    // The first answer, due at 1.5 s, still comes and closes the overlay; the requests made at
    // that moment meet the 60 s delay. Their time-out must run although the overlay that was up
    // has just gone.
    delay(60);
    waitUntil([this] { return !messages().empty(); }, "the time-out", 25);
    EXPECT_THAT(messages(), ElementsAre("连接超时!"));
}

TEST_F(Console, ClearsTheCacheAndLogsInATestAccount)
{
    options.open = ModuleName::GM;
    // The button named 72 comes from the second id in the settings, and the signature fills both
    // remaining fields of the login.
    play(Preset::Veteran, {"debugAccountIds=71,72,73", "debugSignature=signed"});
    waitFor(ModuleName::GM);
    tap("GMMain(Clone)/Centent/btn_clear");
    EXPECT_EQ(message(), "");
    tap("GMMain(Clone)/Centent/72");
    wait(1);
    EXPECT_THAT(sent(), ElementsAre("ClearCache", "Login 72ΩsignedΩsigned"));
    EXPECT_THAT(modules(), ElementsAre("Main", "Com"));
}

} // namespace
} // namespace annals
