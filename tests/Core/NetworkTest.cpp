/*
 * Plays the server against a connected client, to pin down how requests are written and what
 * replies and pushes change. A test makes the client send, reads the request with `takeSent` or
 * answers it with `answer`, or sends an unasked record with `push`, and then looks at the player's
 * data or at the listeners. Since `answer` addresses the last request, it must follow that request
 * directly.
 */
#include "Core/ClientFixture.h"
#include "Game/Common/Const/MVCConst.h"
#include "Game/Common/Data/GameCfgDataProxy.h"
#include "Game/Common/Data/TeamData.h"

namespace annals {
namespace {

using namespace testing;

using Messages = ClientFixture;

TEST_F(Messages, ARequestIsItsValuesJoinedByOmega)
{
    // An empty value still takes its place, so four values always give three separators. Doubles
    // carry 14 significant digits and lose a needless fraction, while integers stay exact beyond
    // 2^53. A separator inside a value is not escaped.
    const std::pair<RequestValues, const char*> cases[] = {
        {{}, ""},
        {{30023, "abc", 2.5}, "30023ΩabcΩ2.5"},
        {{"", "a", {}, ""}, "ΩaΩΩ"},
        {{3.0, 1e15, 1e-5, 1 / 3.0}, "3Ω1e+15Ω1e-05Ω0.33333333333333"},
        {{9007199254740993, -1}, "9007199254740993Ω-1"},
        {{true, false, MoneyChange::All}, "trueΩfalseΩ7"},
        {{"aΩb"}, "aΩb"},
    };
    for (const auto& [values, text] : cases) {
        client.network.SendMoData(ServerID::Gate, values);
        EXPECT_THAT(takeSent(), ElementsAre(std::string("Gate ") + text));
    }

    // Putting "type" again replaces its value but keeps its place, hence 3 before 2; the names are
    // not sent. The request to service 7 does not reach the wire.
    Map<std::string, ValueText> named;
    named.put("type", 1);
    named.put("count", 2);
    named.put("type", 3);
    host.net.SendData(static_cast<int>(ServerID::Gate), client.network.reqParamEncode(named));
    client.network.SendMoData(static_cast<ServerID>(7), {1});
    EXPECT_THAT(takeSent(), ElementsAre("Gate 3Ω2"));
}

TEST_F(Messages, AReplyReachesOnlyALivingOwnerAndADamagedOneReadsAsEmpty)
{
    // Stands for the owner of the callbacks: `cancelAll` silences the order in flight, so its 5
    // never arrives, but callbacks owned later work again.
    Lifetime screen;
    std::vector<std::int64_t> orders;
    const auto order = [&] {
        client.network.GetBuyOrderId(6, screen.owned([&](std::int64_t id) { orders.push_back(id); }));
    };

    order();
    answer<DefaultData>("bigNum: -1");
    order();
    screen.cancelAll();
    answer<DefaultData>("bigNum: 5");
    order();
    // These bytes do not parse as a record. The callback still runs, with -1 as the id, and the
    // failure is logged under the record's name.
    deliver({wire.lastSent.service, wire.lastSent.request, "\xff\xff"});
    EXPECT_THAT(orders, ElementsAre(-1, -1)) << "a damaged reply names no order";
    EXPECT_THAT(lines.takeComplaints(), ElementsAre(HasSubstr("DefaultData")));
}

TEST_F(Messages, ReconnectingWaitsHalfASecondAndADisconnectCallsItOff)
{
    int attempts = 0;
    client.network.DoConnect(client.owned([&](bool) { ++attempts; }));
    // The waits add up to 0.4 and then 0.5 seconds. Each `wait(0)` gives the network a further
    // step, in which it can read the wire's news that the connection is open.
    wait(0.4);
    wait(0);
    EXPECT_FALSE(host.net.connected());
    wait(0.1);
    wait(0);
    EXPECT_EQ(attempts, 1);

    client.network.DoConnect();
    client.network.Disconnect();
    wait(1);
    wait(0);
    EXPECT_FALSE(host.net.connected());
}

TEST_F(Messages, PushesChangeThePlayerOnlyAfterALoginButAlwaysNotify)
{
    // Six pushes lead to three notices on these two topics, with or without a login; without one,
    // the player's record stays empty.
    int notices = 0;
    host.facade.listen(MVCConst::UPDATE_MNY, client.owned([&](std::optional<MoneyChange>) { ++notices; }));
    host.facade.listen(MVCConst::SHOWREDICON, client.owned([&](NoBody) { ++notices; }));
    const auto pushAll = [&] {
        push<TeamMoneyData>(ServerID::MnyChge, "gold: 5");
        push<TeamAbilityData>(ServerID::Team_BodyAbility, "power: 30");
        push<TeamStatusData>(ServerID::NewAchievement, "honor: true friend: false sign: true");
        push<DefaultData>(ServerID::NewMail, "");
        push<EquiInfoData>(ServerID::EquipChange, "equId: 5001");
        push<PushHeroData>(ServerID::NewHero, "status: 'ADD' heroList { id: 1 }");
    };

    pushAll();
    EXPECT_EQ(client.playerData.playerData().ShortDebugString(), "");
    EXPECT_EQ(notices, 3);

    // Money is replaced as a whole, so the push with gold alone drops the exp of 2. The status is
    // merged instead: `friend: false` does not clear the flag from the login, and `sign` is not
    // taken over. The guild id comes from text and must stay exact beyond 2^53.
    logIn("team { teamMoney { gold: 1 exp: 2 } } status { friend: true }");
    pushAll();
    push<DefaultData>(ServerID::LeagueApplyAgree, "msg: '9007199254740993'");
    EXPECT_EQ(client.playerData.playerData().ShortDebugString(),
        "team { heros { id: 1 } teamMoney { gold: 5 } teamAbility { power: 30 } leagueId: 9007199254740993 "
        "equi { equiList { equId: 5001 } } } status { friend: true honor: true mail: true }");
}

TEST_F(Messages, AGuildIdThatIsNoNumberIsNoGuildAndAPieceMayComeTwice)
{
    // The login sets a guild, so the unreadable id has to clear it and not merely leave it unset.
    logIn("team { leagueId: 7 }");
    push<DefaultData>(ServerID::LeagueApplyAgree, "msg: 'abc'");
    EXPECT_FALSE(client.teamData.IsJoinedLeague());

    // Both pieces are kept under the same id, and the lookup returns the one that came first.
    push<EquiInfoData>(ServerID::EquipChange, "equId: 5001 status: 1");
    push<EquiInfoData>(ServerID::EquipChange, "equId: 5001 status: 0");
    EXPECT_THAT(client.teamData.GetRoleEquiList(), SizeIs(2));
    EXPECT_EQ(client.teamData.getRoleEqui(5001)->status(), 1);
}

TEST_F(Messages, OtherPushesAndDefaultRepliesFindTheirRows)
{
    std::string shown;
    // Reads the broadcast inside the hook, which proves that the text is stored before the hook is
    // called.
    client.hooks.showGameTip = client.owned([&] { shown = client.gameCfgDataProxy.GetBroadcast(); });
    push<DefaultData>(ServerID::GameTip, "msg: 'news'");
    EXPECT_EQ(shown, "news");

    // An unknown service is passed over without a complaint, even with a body that does not parse.
    // The two pushes after it make the client send requests of its own.
    deliver({999, 0, "\xff"});
    push<DefaultData>(ServerID::ActNewData, "");
    push<DefaultData>(ServerID::LeaguePVPMatched, "");
    EXPECT_THAT(takeSent(), ElementsAre("Act_AllData ", "LeaguePVP_Ety "));

    // The 1 must vanish, as the reply replaces the list instead of adding to it.
    client.teamData.gotHeros.add(1);
    client.network.ReqGotHeroInfo();
    answer<HeroBooksData>("heros: [11001, 12001]");
    EXPECT_THAT(client.teamData.gotHeros.values(), ElementsAre(11001, 12001));

    // The server's time is taken at 12.3456 seconds and read at 20.0009. The 7.6553 seconds
    // between them count as 7655 milliseconds, and the text cuts them to whole seconds.
    wait(12.3456);
    client.network.ReqGetSysDate();
    answer<DefaultData>("bigNum: 1480000000000");
    wait(20.0009 - 12.3456);
    EXPECT_EQ(client.playerData.getCurSysTime(), 1'480'000'007'655);
    EXPECT_EQ(client.playerData.getCurTimeStr(client.playerData.getCurSysTime()).text, "2016/11/24 15:06:47");
}

} // namespace
} // namespace annals
