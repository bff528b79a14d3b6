/*
 * Covers the events, the achievements and the monthly sign-in as a client meets them. Progress is
 * arranged directly on the player or made by moving the clock, then a claim is sent and its
 * refusal code compared with the expected one. Where a claim pays, the goods held before and after
 * are compared too. Pushes are checked where the server has news that the client did not ask for.
 */
#include "Records/Active.pb.h"
#include "Records/Honor.pb.h"
#include "Server/Wire.h"

namespace annals::standin {
namespace {

using enum ServerID;
using testing::ElementsAre;

// The code refusal() gives for a request that went through, so both outcomes can be compared in
// the same way.
constexpr Code accepted{0};

/// A veteran, who has something to claim in every event.
class Events : public testing::Test {
protected:
    /// Of a hero, how many the team has.
    std::int64_t count(int itemId)
    {
        // Ids below firstHeroId are looked up as goods. From there on they are heroes, counted one
        // by one in the roster, so two of the same kind count as 2.
        std::int64_t held = 0;
        client.arrange([&](Player player) {
            held = itemId < firstHeroId ? player.count(itemId)
                                        : std::ranges::count(player.peekTeam().heros(), itemId, &HeroData::heroid);
        });
        return held;
    }

    TestServer server;
    WireClient client{server, "甲"};
};

TEST_F(Events, TheListNamesEveryKindWithItsConfiguration)
{
    const auto events = client.ask<GameActiveMain>(Act_AllData);
    std::vector<int> ids;
    for (const GameActiveData& event : events.activelist())
        ids.push_back(event.id());
    // The order is checked along with the ids, and it is not numeric: event 4 comes second.
    EXPECT_THAT(ids, ElementsAre(1, 4, 2, 3, 9, 10, 6, 7, 8, 12, 5, 11));
    // Commas part the tiers and semicolons the goods within one: the first tier pays 50 of 1003
    // and 20000 of 1002. Event 4, next in the list, carries no configuration at all, which
    // has_config() tells apart from an empty one.
    EXPECT_THAT(events.activelist(0).config().config(), testing::StartsWith("0:1:1003=50;1002=20000,1:2:"));
    EXPECT_FALSE(events.activelist(1).has_config());
}

// NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding): the fields read as the table below does, for ten rows.
struct Claim {
    // Printed when a check fails, since all rows run through the same lines.
    const char* what;
    ServerID service;
    // Joined with "Ω" into the text of one request; the gift code is the one row with a single
    // field.
    std::vector<std::string> fields;
    int itemId; ///< what the claim pays
    // Negative where the claim takes goods: the hero exchange costs 30 of 2065.
    std::int64_t paid;
};

TEST_F(Events, EachKindPaysItsClaimOnceAndNoMore)
{
    client.arrange([](Player player) {
        player.report(Deed::DailyLogin, 4); // a login ladder's fourth day
        // The collection claim below needs this: for a veteran without these grants it is refused
        // with ConditionNotMet.
        for (const int heroId : {14042, 14043, 14045, 14046})
            player.grantHero(heroId);
    });
    server.wait(8 * 3600); // 20:00, when the first red packets drop
    const Claim claims[] = {
        {"login", Act_LoginRwd_Get, {"1", "3"}, 1024, 3},
        {"comeback", Act_LoginRwd_Get, {"12", "1"}, 1008, 1},
        {"arena", Act_Arena_Get, {"2", "2"}, 1062, 40},
        {"diamond recruits", Act_Diamond_Get, {"3", "2"}, 1008, 1},
        {"friends' gifts", Act_FriendGift_Get, {"9", "1"}, item::friendship, 150},
        {"mine monsters", Act_ExploreFightBoss_Get, {"10", "1"}, 1011, 2},
        {"hero exchange", Act_Exchange_Get, {"6", "4"}, 2065, -30},
        {"idle-play set", Act_Exchange_Get, {"7", "0"}, 2070, 1},
        {"collection", Act_Collect_Get, {"8", "0"}, 15064, 1},
        {"gift code", Act_CDKEY_Get, {"XINSHOU888"}, 1007, 2},
    };
    for (const Claim& claim : claims) {
        // Taken once per row and used for both checks. The second must find the same difference as
        // the first, so a repeated claim that was refused and yet paid would show.
        const std::int64_t before = count(claim.itemId);
        const auto ask = [&] { return client.refusal(claim.service, fmt::format("{}", fmt::join(claim.fields, "Ω"))); };
        EXPECT_EQ(ask(), accepted) << claim.what;
        EXPECT_EQ(count(claim.itemId) - before, claim.paid) << claim.what;
        EXPECT_EQ(ask(), Code::AlreadyClaimed) << claim.what;
        EXPECT_EQ(count(claim.itemId) - before, claim.paid) << claim.what;
    }
    // What a packet holds is not fixed, so the gain is checked against a range, 8 to 88 diamonds.
    const std::int64_t diamonds = count(item::diamonds);
    EXPECT_EQ(client.refusal(Act_RedPacket_Get, 4), accepted);
    EXPECT_THAT(count(item::diamonds) - diamonds, testing::AllOf(testing::Ge(8), testing::Le(88)));
    EXPECT_EQ(client.refusal(Act_RedPacket_Get, 4), Code::AlreadyClaimed);
}

TEST_F(Events, ProgressCountsWhatThePlayerDoesAndShowsWhatWasClaimed)
{
    EXPECT_EQ(client.refusal(Act_Arena_Get, 2, 3), Code::ConditionNotMet); // 10 wins needed, 6 won
    // Six wins and four more make exactly 10, so the tier must open on reaching its target, not
    // after passing it.
    client.arrange([](Player player) { player.report(Deed::ArenaWin, 4); });
    EXPECT_EQ(client.refusal(Act_Arena_Get, 2, 3), accepted);
    const auto arena = client.ask<ArenaActiveMain>(Act_Arena_Ety, 2);
    EXPECT_EQ(arena.count(), 10);
    // One flag for each of the five tiers, counted from 0; the claim of tier 3 set the fourth.
    EXPECT_EQ(arena.gifts(), "0,0,0,1,0");

    const auto days = client.ask<LoginActiveMain>(Act_LoginRwd_Ety, 12);
    EXPECT_EQ(days.day(), 1);
    EXPECT_EQ(client.ask<ExchangeActiveMain>(Act_Exchange_Ety, 7).source(), ",0");
    EXPECT_EQ(client.ask<CollectActiveMain>(Act_Collect_Ety, 8).gifts(), 0);
}

TEST_F(Events, RequestsOutsideTheirEventAreRefused)
{
    // Event 3 is the one for diamond recruits and event 2 the arena's, so each is refused by
    // another event's service. The arena's tiers run from 0 to 4, which puts 9 outside.
    EXPECT_EQ(client.refusal(Act_Arena_Ety, 3), Code::BadRequest);
    EXPECT_EQ(client.refusal(Act_LoginRwd_Get, 2, 0), Code::BadRequest);
    EXPECT_EQ(client.refusal(Act_Arena_Get, 2, 9), Code::BadRequest);
    // Unlike in the test of all claims, no heroes were granted here.
    EXPECT_EQ(client.refusal(Act_Collect_Get, 8, 0), Code::ConditionNotMet);
    EXPECT_EQ(client.refusal(Act_CDKEY_Get, "NOSUCHCODE"), Code::NotFound);
    // An empty code is treated like an unknown one, not as a malformed request.
    EXPECT_EQ(client.refusal(Act_CDKEY_Get, ""), Code::NotFound);
    EXPECT_EQ(client.refusal(Act_RedPacket_Get, 4), Code::NotOpen); // at noon
    // -1 means that no packet is open; after 20:00 the same request answers 0 for the first.
    EXPECT_EQ(client.ask<RedPacketActiveMain>(Act_RedPacket_Ety, 4).step(), -1);
    // Takes away all of 2064, so that the exchange fails for want of goods and not for another
    // reason.
    client.arrange([](Player player) { player.pay(2064, player.count(2064)); });
    EXPECT_EQ(client.refusal(Act_Exchange_Get, 6, 0), Code::NotEnoughItems);
    EXPECT_EQ(client.ask<ExchangeActiveMain>(Act_Exchange_Ety, 6).source(), "0,0,0,0,0,0");
}

TEST_F(Events, ADropThatOpensTellsThoseInTheGame)
{
    // The wait passes 20:00 without a request from the client, so the ActNewData it then finds was
    // sent by the server on its own.
    server.wait(8 * 3600);
    EXPECT_THAT(client.received(), testing::Contains(ActNewData));
    EXPECT_EQ(client.ask<RedPacketActiveMain>(Act_RedPacket_Ety, 4).step(), 0);
}

TEST_F(Events, AchievementsAreClaimedTierByTier)
{
    const auto tiers = client.ask<HonorMainData>(Achievement_Ety);
    // Gives a copy of one tier. The id has to be in the list, because the result of the search is
    // dereferenced directly.
    const auto tier = [&](int id) { return *std::ranges::find(tiers.honorlist(), id, &HonorData::honorid); };
    EXPECT_EQ(tier(22).status(), 1); // the first gates' tier is there to claim
    EXPECT_EQ(tier(22).curtarget(), 11105);
    EXPECT_EQ(client.refusal(Achievement_Get, 23), Code::ConditionNotMet); // the tier below comes first
    EXPECT_EQ(client.refusal(Achievement_Get, 22), accepted);
    EXPECT_EQ(client.refusal(Achievement_Get, 22), Code::AlreadyClaimed);
    // The veteran has already met this tier's condition, so claiming 22 is enough to open it.
    EXPECT_EQ(client.refusal(Achievement_Get, 23), accepted);
    EXPECT_EQ(client.refusal(Achievement_Get, 99), Code::NotFound);

    const std::int64_t before = count(1062);
    client.arrange([](Player player) { player.report(Deed::ArenaWin, 3); });
    // Reporting the wins is what triggers this push; the client has not asked for its achievements
    // again.
    EXPECT_TRUE(client.pushed<TeamStatusData>(NewAchievement).honor());
    EXPECT_EQ(client.refusal(Achievement_Get, 13), accepted); // three arena wins
    EXPECT_EQ(count(1062) - before, 10);
}

TEST(NewPlayer, TheTutorialsAchievementOpensWithGateOneFive)
{
    TestServer server(Preset::New);
    WireClient client(server, "甲");
    EXPECT_EQ(client.refusal(Achievement_Get, 22), Code::ConditionNotMet);
    client.arrange([](Player player) {
        // Clears 1-1 to 1-5 in order. That meets tier 22 but not 23, which stays closed even after
        // 22 is claimed, unlike for the veteran.
        for (int gate = 1; gate <= 5; ++gate)
            Campaign(player).clear(Stage::at(1, gate));
    });
    EXPECT_TRUE(client.pushed<TeamStatusData>(NewAchievement).honor());
    const auto tiers = client.ask<HonorMainData>(Achievement_Ety);
    EXPECT_EQ(std::ranges::find(tiers.honorlist(), 22, &HonorData::honorid)->status(), 1);
    EXPECT_EQ(client.refusal(Achievement_Get, 22), accepted);
    EXPECT_EQ(client.refusal(Achievement_Get, 23), Code::ConditionNotMet);
}

// A new player has signed in on no day, so the whole month starts at 0. The server's date at the
// start is 27 February of a leap year.
class SignIn : public testing::Test {
protected:
    TestServer server{Preset::New};
    WireClient client{server, "甲"};
};

TEST_F(SignIn, TheMonthFollowsTheCalendarThroughALeapFebruary)
{
    // One entry for each of the 29 days, 0 until that day is signed.
    EXPECT_EQ(client.ask(SignInWnd).msg(), "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(client.refusal(SignInToday), accepted); // the 27th
    EXPECT_EQ(client.refusal(SignInToday), Code::AlreadyClaimed);
    EXPECT_EQ(client.refusal(SignInSumRwd), Code::ConditionNotMet);
    for (int day = 28; day <= 29; ++day) {
        // A full day's wait lands on the next date at the same hour, so the loop signs the 28th
        // and then the 29th.
        server.wait(24 * 3600);
        EXPECT_EQ(client.refusal(SignInToday), accepted) << day;
    }
    const DefaultData february = client.ask(SignInWnd);
    EXPECT_THAT(february.msg(), testing::EndsWith(",0,1,1,1"));
    // The code counts the sum rewards claimed this month: 0 here, 1 after the claim, and 0 again
    // in March.
    EXPECT_EQ(february.code(), 0);
    EXPECT_EQ(client.refusal(SignInSumRwd), accepted); // two days or more
    EXPECT_EQ(client.ask(SignInWnd).code(), 1);
    // Three days are signed, enough for the reward at two but not for the one at five.
    EXPECT_EQ(client.refusal(SignInSumRwd), Code::ConditionNotMet); // five days for the next

    server.wait(24 * 3600); // 1 March: a new month, from nothing
    const DefaultData march = client.ask(SignInWnd);
    // Thirty commas part 31 entries, the length of March.
    EXPECT_EQ(std::ranges::count(march.msg(), ',') + 1, 31);
    EXPECT_EQ(march.msg().find('1'), std::string::npos);
    EXPECT_EQ(march.code(), 0);
    EXPECT_EQ(client.refusal(SignInToday), accepted);
    EXPECT_THAT(client.ask(SignInWnd).msg(), testing::StartsWith("1,0,"));
}

} // namespace
} // namespace annals::standin
