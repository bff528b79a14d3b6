/*
 * Plays the exploration map with two clients, so that each action can be seen from the side of the
 * one who acts and of one who looks on. The fixture enters both, then writes positions, supply and
 * relics straight into the saved state, and last drops the messages this caused. Tests then send
 * moves, digs, robberies and challenges, and compare the direct answer, the pushes to each client
 * and a freshly fetched map.
 */
#include "Records/Archaeological.pb.h"
#include "Server/Wire.h"
#include "StandIn/Explore/ExploreState.pb.h"

namespace annals::standin {
namespace {

using enum ServerID;
using testing::ElementsAre;

// The direction that raises y by one: it leads from (10, 10) to (10, 11).
constexpr int up = 2;
constexpr int relicKind = 1041;

/// Two people on the first map, the first of them on (10, 10) with a relic, unseen, just above.
class Explore : public testing::Test {
protected:
    Explore()
    {
        // Both enter before anything is arranged, since the steps below change teams and a map
        // that entering has brought into play.
        for (WireClient* client : {&first, &second})
            client->ask(ExploreEty);
        first.arrange([](Player player) {
            auto& team = player.state<ExploreTeamState>();
            team.set_x(10);
            team.set_y(10);
            team.set_supply(5);
            // The supply's clock starts now, so the time until the next one can be counted from
            // the setup.
            team.set_supplysince(player.world().now());
            auto& map = player.world().state<ExploreMapState>(1);
            // Blanks the row y = 11, which makes the relic's place unseen.
            map.set_rows(11, 0);
            auto& relics = *map.mutable_relics();
            // Clears away other relics within two steps, so that the planted one is the only one
            // near. One at (11, 11) is two steps off and goes; one at (12, 11) is three off and
            // stays. This must come before the new relic is added, or it would go as well.
            relics.erase(
                std::remove_if(relics.begin(), relics.end(),
                    [](const auto& relic) { return std::abs(relic.x() - 10) + std::abs(relic.y() - 10) <= 2; }),
                relics.end());
            ExploreRelic& relic = *map.add_relics();
            relic.set_x(10);
            relic.set_y(11);
            relic.set_giftid(relicKind);
        });
        // Well away from the first team but on the same map, so a push that arrives here does not
        // depend on being near.
        second.arrange([](Player player) {
            auto& team = player.state<ExploreTeamState>();
            team.set_x(20);
            team.set_y(30);
        });
        // Empties both inboxes, as the tests compare exact lists of what arrives.
        first.received();
        second.received();
    }

    // Enters again, because the map comes as a push of its own before the short reply. Both
    // messages land in the inbox, so a later received() lists them too.
    ArcMapMainData mapOf(WireClient& client)
    {
        client.ask(ExploreEty);
        return client.pushed<ArcMapMainData>(ExploreMapPanel);
    }

    // Declared before the clients that are built on it, so it is also destroyed after them.
    TestServer server;
    WireClient first{server, "甲"};
    WireClient second{server, "乙"};
};

TEST_F(Explore, EnteringAnswersWithAMapThatListsTheOwnTeam)
{
    EXPECT_EQ(first.ask(ExploreEty).code(), 0);
    EXPECT_THAT(first.received(), ElementsAre(ExploreMapPanel, ExploreEty));
    const ArcMapMainData map = first.pushed<ArcMapMainData>(ExploreMapPanel);
    EXPECT_EQ(map.maplevel(), 1);
    EXPECT_EQ(map.activationmap_size(), 40);
    EXPECT_EQ(map.team().maxsupply(), 5);
    const auto own =
        std::ranges::find_if(map.teams(), [&](const auto& team) { return team.teamid() == first.teamId(); });
    ASSERT_NE(own, map.teams().end());
    EXPECT_EQ(own->position().x(), 10);
    EXPECT_EQ(own->position().y(), 10);
    // Two of these are the clients' teams, so a third must be a bot.
    EXPECT_GE(map.teams_size(), 3) << "bots walk the first map too";
}

TEST_F(Explore, AMoveOntoAnUnseenRelicStartsItsDigAndOnlyOthersAreTold)
{
    // In these answers status 2 is a dig begun, 1 a dig claimed and -1 a refusal.
    const auto reply = first.ask<ArcMapPoinData>(ExplorePlayersMove, up);
    EXPECT_EQ(reply.status(), 2);
    EXPECT_EQ(reply.giftid(), relicKind);
    EXPECT_EQ(reply.x(), 10);
    EXPECT_EQ(reply.y(), 11);
    // The mover gets the reply alone; the push about the move goes to the other client.
    EXPECT_THAT(first.received(), ElementsAre(ExplorePlayersMove));

    const auto seen = second.pushed<PushArcMapPoinData>(ExplorePushPlayersMove);
    EXPECT_EQ(seen.teamid(), first.teamId());
    EXPECT_EQ(seen.position().status(), 2);
    // The move has cost one supply of the five.
    EXPECT_EQ(mapOf(first).team().supply(), 4);

    // The dig holds the team until it is claimed, and a claim comes only when it is due.
    EXPECT_EQ(first.ask<ArcMapPoinData>(ExplorePlayersMove, up).status(), -1);
    const auto early = first.ask<ArcMapPoinData>(ExploreGetRwd);
    EXPECT_EQ(early.status(), -1);
    EXPECT_GT(early.second(), 0);
    // A claim made too early is refused but tells the seconds left, and waiting just that long is
    // enough.
    server.wait(early.second());
    const auto claimed = first.ask<ArcMapPoinData>(ExploreGetRwd);
    EXPECT_EQ(claimed.status(), 1);
    EXPECT_EQ(claimed.giftid(), relicKind);
    EXPECT_EQ(first.ask<ArcMapPoinData>(ExploreDigProps).status(), -1) << "the relic has gone";
}

TEST_F(Explore, EverySecondClaimStirsAnUprisingAndAMapShortOfRelicsGetsNewOnes)
{
    first.ask<ArcMapPoinData>(ExplorePlayersMove, up);
    first.arrange([](Player player) {
        // With one claim on record the next is the second, the one that stirs the uprising.
        player.state<ExploreTeamState>().set_claims(1);
        // Only the relic being dug is left.
        auto& relics = *player.world().state<ExploreMapState>(1).mutable_relics();
        relics.erase(std::remove_if(relics.begin(), relics.end(),
                         [](const auto& relic) { return relic.x() != 10 || relic.y() != 11; }),
            relics.end());
    });
    first.received();
    second.received();
    // The early claim serves only to learn how long the dig still takes.
    server.wait(first.ask<ArcMapPoinData>(ExploreGetRwd).second());

    EXPECT_EQ(first.ask<ArcMapPoinData>(ExploreGetRwd).status(), 1);
    for (WireClient* client : {&first, &second}) {
        const auto relics = client->pushed<PushArcMapPoinEndData>(ExplorePushSpecialResource);
        EXPECT_EQ(relics.poins_size(), 30) << "a quarter of the map's 120";
        EXPECT_TRUE(std::ranges::all_of(relics.poins(), [](const auto& point) { return point.giftid() > 1000; }));
    }
    // The code is the level of the uprising, the same 1 that the map shows as npclevel below.
    EXPECT_EQ(first.pushed(ExplorePushNPCLvl).code(), 1);
    const std::vector<ServerID> told = first.received();
    const auto reply = std::ranges::find(told, ExploreGetRwd);
    ASSERT_NE(reply, told.end());
    EXPECT_NE(std::find(reply, told.end(), ExplorePushNPCLvl), told.end()) << "the uprising comes after the reply";
    const ArcTeamData team = mapOf(first).team();
    EXPECT_EQ(team.npcstatus(), 1);
    EXPECT_EQ(team.npclevel(), 1);
}

TEST_F(Explore, SupplyComesBackAfterThePeriodAndASecond)
{
    first.ask<ArcMapPoinData>(ExplorePlayersMove, up);
    EXPECT_EQ(mapOf(first).team().supply(), 4);
    // At 59.5 seconds the supply is still 4, and at 60.1 it is back at 5. Fetching the map in
    // between must not restart the period.
    server.wait(59.5);
    EXPECT_EQ(mapOf(first).team().supply(), 4);
    server.wait(0.6);
    EXPECT_EQ(mapOf(first).team().supply(), 5);
}

TEST_F(Explore, TheCrushIsAnsweredBeforeItsBattle)
{
    EXPECT_EQ(first.refusal(ExploreChallenge), Code::ConditionNotMet);
    // Without an uprising the crush was refused; status 1 is what marks one as going on.
    first.arrange([](Player player) {
        auto& team = player.state<ExploreTeamState>();
        team.set_npclevel(2);
        team.set_npcstatus(1);
    });
    first.ask(ExploreChallenge);
    // The battle follows the reply by itself, so it is given a moment to arrive.
    server.wait(0.1);
    EXPECT_THAT(first.received(), ElementsAre(ExploreChallenge, PKFight));
}

TEST_F(Explore, PacifyingCostsDiamondsAndEndsTheUprising)
{
    EXPECT_EQ(first.refusal(ExploreResetStandup), Code::ConditionNotMet);
    first.arrange([](Player player) {
        player.state<ExploreTeamState>().set_npclevel(3);
        player.state<ExploreTeamState>().set_npcstatus(1);
        // Leaves exactly 99 diamonds. That is refused, and one more is accepted, which pins the
        // price at 100.
        player.pay(item::diamonds, player.count(item::diamonds) - 99);
    });
    EXPECT_EQ(first.refusal(ExploreResetStandup), Code::NotEnoughDiamonds);
    first.arrange([](Player player) { player.grant(item::diamonds, 1); });
    EXPECT_EQ(first.refusal(ExploreResetStandup), Code{0});
    const ArcTeamData team = mapOf(first).team();
    // Pacifying takes the level from 3 back to 1, not down by one.
    EXPECT_EQ(team.npclevel(), 1);
    EXPECT_EQ(team.npcstatus(), 0);
}

TEST_F(Explore, RobbingAsksForATentThatMayBeRobbed)
{
    // Robbing oneself is a malformed request, whereas the other team is a proper target that has
    // nothing to rob yet.
    EXPECT_EQ(first.refusal(ExploreRobResource, first.teamId()), Code::BadRequest);
    EXPECT_EQ(first.refusal(ExploreRobResource, second.teamId()), Code::ConditionNotMet);
    second.arrange([](Player player) {
        player.state<ExploreTeamState>().set_lootcount(3);
        player.state<ExploreTeamState>().set_lastrelic(relicKind);
    });
    EXPECT_EQ(first.refusal(ExploreRobResource, second.teamId()), Code{0});
    EXPECT_THAT(first.received(), testing::Contains(PKFight));
}

TEST_F(Explore, BotsWalkTheMapInSight)
{
    // Neither client moves meanwhile, so the team seen moving has to be one of the bots.
    server.wait(30);
    const auto seen = first.pushed<PushArcMapPoinData>(ExplorePushPlayersMove);
    EXPECT_NE(seen.teamid(), second.teamId());
    EXPECT_NE(seen.teamid(), first.teamId());
    EXPECT_TRUE(seen.position().has_x());
}

TEST_F(Explore, ChoosingALevelMovesTheTeamAndTellsTheOldMap)
{
    EXPECT_EQ(first.refusal(ExploreSltMap, 5), Code::BadRequest);
    EXPECT_EQ(first.refusal(ExploreSltMap, 3), Code{0});
    // Fetching the map enters again, which must keep the chosen level.
    EXPECT_EQ(mapOf(first).maplevel(), 3);
    // The second client stays on the first map and learns by team id who has left it.
    EXPECT_EQ(second.pushed(ExplorePushRemovePlayer).bignum(), first.teamId());
}

} // namespace
} // namespace annals::standin
