/*
 * Runs a server and its clients in one process and checks requests from the bytes sent to the
 * state left behind. Most tests give `serving` a small handler, which answers under the service
 * `probe`; a WireClient then asks for it and looks at the reply, the pushes and the player's
 * record. `arrange` works on the player directly where no request is wanted. The clock moves only
 * through `wait`, so expiry, timers and midnight come at exact moments.
 */
#include "Server/Wire.h"

namespace annals::standin {
namespace {

using enum ServerID;
using testing::ElementsAre;

constexpr ServerID probe{7};
constexpr int stone = 1021;
constexpr int lunchBox = 1020; // lasts a day

// The result is plain options, so a test can still change the offset or the fault handler before
// it builds the server from them.
template <class Function>
Options serving(Function function, Preset preset = Preset::New)
{
    Options options = TestServer::optionsFor(preset);
    options.extraFeature = [function](Registry& registry) { registry.serve(probe, function); };
    return options;
}

TEST(Requests, FieldsReachTheHandlerByTypeOrAreRefused)
{
    TestServer server(serving(
        [](Player, int number, const std::string& text, std::optional<int> maybe, std::vector<std::int64_t> rest) {
            return success(fmt::format("{}|{}|{}|{}", number, text, maybe.value_or(-1), fmt::join(rest, "+")));
        }));
    WireClient client(server, "甲");
    EXPECT_EQ(client.ask(probe, -3, "").msg(), "-3||-1|");
    // The empty third field reads as no value and shows as -1, while the fields after it fill the
    // vector, even with numbers beyond 32 bits.
    EXPECT_EQ(client.ask(probe, 3, "字", "", 123456789012345678, 2).msg(), "3|字|-1|123456789012345678+2");
    // In turn: no fields, the text missing, no number, a fraction, a number too large for int, a
    // word for the optional number, and an empty last field where the vector wants a number.
    for (const char* text : {"", "3", "xΩa", "3.5Ωa", "99999999999Ωa", "3ΩaΩb", "3ΩaΩ1Ω"})
        EXPECT_EQ(client.refusal(probe, text), Code::BadRequest) << text;
    EXPECT_EQ(client.refusal(Guide_Save, 1, 2), Code::BadRequest);
    EXPECT_EQ(client.refusal(ServerID(8)), Code::BadRequest);

    // These bytes bypass `encode` and form no request, so the server closes the connection where a
    // bad field only earns a refusal.
    client.write(std::string(12, '\x7f'));
    server.wait(0);
    EXPECT_TRUE(client.wasClosed());
}

TEST(Requests, ChangesArePushedInTheOrderThatTheClientNeeds)
{
    TestServer server(serving([](Player player, bool battleFirst) {
        // The second request grants the same goods again. By then the hero is known, so the book
        // still lists 11001 once, and the push gives the new total of 2 + 2 = 4, not the 2 just
        // added.
        player.grant(parseGoods("1002:5,1004:30,1021:2,11001,5007"));
        battleFirst ? player.push(PKFight) : player.pushAfterReply(PKFight);
    }));
    WireClient client(server, "甲");
    client.ask(probe, 1);
    EXPECT_THAT(
        client.received(), ElementsAre(PKFight, NewHero, PropChge, EquipChange, Team_BodyAbility, MnyChge, probe));
    client.ask(probe, 0);
    EXPECT_THAT(client.received(), ElementsAre(PropChge, Team_BodyAbility, MnyChge, probe, PKFight, NewHero));
    EXPECT_EQ(client.pushed<PushPropData>(PropChge).proplist(0).num(), 4);
    EXPECT_THAT(client.ask<HeroBooksData>(Hero_AlreadyGot).heros(), ElementsAre(11001));
}

TEST(Requests, ARefusalOrAFaultUndoesStatePushesAndTimers)
{
    // Each change comes before the failing last line, so whatever outlives a failure shows up
    // below. Paying too much is a refusal; granting an unknown item is a fault.
    Options options = serving([](Player player, std::int64_t friendId, bool crash) {
        const Player other = player.world().player(friendId);
        other.grant(item::diamonds, 10);
        other.push(NewMail);
        player.grantHero(11001);
        player.world().after(1, [other] { other.push(GameTip); });
        crash ? player.grant(9999) : player.pay(item::diamonds, 1'000'000);
    });
    std::vector<std::string> faults;
    // The usual handler fails the test on any fault, so the one expected here is collected
    // instead.
    options.onFault = [&](std::string_view fault) { faults.emplace_back(fault); };
    TestServer server(options);
    WireClient client(server, "甲");
    WireClient other(server, "乙");
    const std::int64_t diamonds = other.record().team().teammoney().diamonds();

    EXPECT_EQ(client.refusal(probe, other.teamId(), 0), Code::NotEnoughDiamonds);
    EXPECT_EQ(client.refusal(probe, other.teamId(), 1), Code::ServerFault);
    EXPECT_THAT(faults, ElementsAre("there is no item 9999"));
    // Two seconds go past the timer's one second, so a timer that outlived the failure would have
    // pushed GameTip by now.
    server.wait(2);
    // PlayerFB is the reply to the `record()` call that read the diamonds; nothing has been added
    // to that inbox since.
    EXPECT_THAT(other.received(), ElementsAre(PlayerFB));
    EXPECT_EQ(other.record().team().teammoney().diamonds(), diamonds);
    EXPECT_EQ(client.record().team().heros_size(), 1);

    // With the million in hand the same handler succeeds, and now the push, the money and the
    // timer all reach the other player.
    client.arrange([](Player player) { player.grant(item::diamonds, 1'000'000); });
    EXPECT_EQ(client.ask(probe, other.teamId(), 0).code(), 0);
    server.wait(1);
    EXPECT_THAT(other.received(), ElementsAre(PlayerFB, NewMail, MnyChge, GameTip));
}

TEST(Players, PayAcrossStacksButNeverFromExpiredOnes)
{
    TestServer server(serving([](Player player, int itemId, int count) { player.pay(itemId, count); }));
    WireClient client(server, "甲");
    // Stacks of two are granted at hours 0, 1 and 2. At hour 24 the first has expired, which
    // leaves four: five are refused, and three take 2 from the older stack and 1 from the younger.
    for (int hour = 0; hour < 3; ++hour) {
        client.arrange([](Player player) { player.grant(lunchBox, 2); });
        server.wait(3600);
    }
    server.wait(21 * 3600);

    EXPECT_EQ(client.refusal(probe, lunchBox, 5), Code::NotEnoughItems);
    EXPECT_EQ(client.refusal(probe, stone, -1), Code::BadRequest);
    EXPECT_EQ(client.ask(probe, lunchBox, 3).code(), 0);
    // Must be read before `record()`, whose own request empties the inbox.
    const auto push = client.pushed<PushPropData>(PropChge);
    EXPECT_EQ(push.status(), "DEL");
    ASSERT_EQ(push.proplist_size(), 2);
    EXPECT_EQ(push.proplist(0).num(), 0);
    EXPECT_EQ(push.proplist(1).num(), 1);
    EXPECT_EQ(client.record().pagdata().proplist_size(), 1);
}

TEST(Players, ARemovedHeroLeavesThePagesAndThePower)
{
    TestServer server;
    WireClient(server, "甲").arrange([](Player player) {
        const std::int64_t before = abilityOf(player).power();
        const HeroData second = player.lineup()[1];
        player.removeHero(second.id());
        EXPECT_EQ(player.power(), before - second.power());
        EXPECT_THAT(
            player.team().heroindexs(1).heroids(), testing::Not(testing::HasSubstr(std::to_string(second.id()))));
        EXPECT_THROW(player.removeHero(player.roleHero().id()), Refusal);
    });
}

TEST(Campaigns, OpenGateByGateAndChapterByPower)
{
    TestServer server(Preset::New);
    WireClient(server, "甲").arrange([](Player player) {
        const Campaign campaign(player);
        // For a new player these are the second gate before the first, a higher level, the next
        // chapter, and two ids that name no gate.
        for (const Stage closed : {Stage{10102, 1}, {10101, 2}, {10201, 1}, {10100, 1}, {-5, 0}})
            EXPECT_THROW(campaign.idleAt(closed), Refusal) << closed.gateId;

        // Gate 2 is cleared twice but counts once, so six clears give a tally of 5.
        for (const int gate : {1, 2, 2, 3, 4, 5})
            campaign.clear(Stage::at(1, gate));
        EXPECT_EQ(player.tally(Deed::GateCleared), 5);
        EXPECT_EQ(campaign.furthestGate(), 10105);
        EXPECT_EQ(campaign.record(1).curlevel(), 2);
        EXPECT_FALSE(campaign.isOpen({10101, 2}));
        EXPECT_FALSE(campaign.isOpen({10201, 1}));

        player.grant(item::power, 100'000);
        EXPECT_TRUE(campaign.isOpen({10201, 1}));
        EXPECT_EQ(campaign.loginRecord().dungeonslist_size(), 2);
    });
}

TEST(Campaigns, IdleIncomeFollowsTheGateAndLosesNoFractions)
{
    TestServer server;
    WireClient client(server, "甲");
    std::int64_t expected = client.record().team().teammoney().gold();
    for (const Stage stage : {Stage{10101, 1}, {11105, 3}}) {
        client.arrange([&](Player player) {
            Campaign(player).idleAt(stage);
            expected += 3 * rowOf(player.world(), stage).integer("second_gold");
        });
        // Four waits of 0.75 s make 3 s, and each `record()` asks for the gold in between. At 1
        // gold a second, rounding down each time would give 0 instead of 3.
        for (int i = 0; i < 4; ++i) {
            server.wait(0.75);
            client.record();
        }
    }
    EXPECT_EQ(client.record().team().teammoney().gold(), expected);
}

TEST(Days, EndAtLocalMidnightAlsoForOneWhoStaysOnline)
{
    Options options = serving([](Player player) {
        return success(fmt::format("{} {}", player.tally(Deed::DailyLogin), player.world().weekday()));
    });
    // The clock starts at noon UTC, which is 20:00 here, so midnight is four hours off. The last
    // second still belongs to Tuesday, day 2; the next one counts a second login day without a new
    // login.
    options.utcOffset = 8 * 3600;
    TestServer server(options);
    WireClient client(server, "甲");
    server.wait(4 * 3600 - 1);
    EXPECT_EQ(client.ask(probe).msg(), "1 2");
    server.wait(1);
    EXPECT_EQ(client.ask(probe).msg(), "2 3");
}

} // namespace
} // namespace annals::standin
