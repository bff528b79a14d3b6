/*
 * Follows the clocks of the campaign's gates and the chests that fill while a team idles. Each
 * test moves the server's time with wait() and reads the result through client requests, whose
 * answers are partly comma-separated text. A chapter's id is 100 plus its number, and a gate's id
 * adds two digits, so gate 12-1 is 11201.
 */
#include "Server/Wire.h"
#include "StandIn/Core/Arguments.h"
#include "StandIn/Core/Goods.h"

#include <map>

namespace annals::standin {
namespace {

/// The veteran idles on 12-1: a lock of 50 seconds, a first chest after 120 and each later one after 300.
struct DungeonTest : testing::Test {
    TestServer server;
    WireClient client{server, "甲"};

    std::vector<std::string> chests() { return split(client.ask(ServerID::ChestRewards).msg(), ","); }
    // Moves the team to the gate and returns its clock: seconds into the current period, then two
    // numbers that follow the chests waiting. Asking for the gate already idled on does not
    // restart it: 119 seconds and one more make the 120 of the first chest.
    std::string idleOn(int gateId, int difficulty = 1) { return client.ask(ServerID::Gate, gateId, difficulty).msg(); }
};

TEST_F(DungeonTest, AChapterTellsItsFrontierAndTheClocksOfItsGates)
{
    const auto open = client.ask<TeamDungeonsData>(ServerID::FB, 112, 1);
    EXPECT_EQ(open.curindex(), 11201);
    EXPECT_EQ(open.curlevel(), 1);
    ASSERT_EQ(open.infodatalist_size(), 5);
    server.wait(20);
    EXPECT_EQ(client.ask<TeamDungeonsData>(ServerID::FB, 112, 1).infodatalist(0).gatesecond(), 20);

    // A chapter cleared at all three difficulties reports the one beyond, and its locks as run out.
    const auto cleared = client.ask<TeamDungeonsData>(ServerID::FB, 111, 3);
    EXPECT_EQ(cleared.curlevel(), 4);
    EXPECT_EQ(cleared.curindex(), 11101);
    EXPECT_EQ(cleared.infodatalist(4).gatesecond(), 135);

    // The frontier is 11201, so both the gate after it and a later chapter are closed.
    EXPECT_EQ(client.refusal(ServerID::FB, 114, 1), Code::NotOpen);
    EXPECT_EQ(client.refusal(ServerID::Gate, 11202, 1), Code::NotOpen);
}

TEST_F(DungeonTest, ChestsFillWhileIdlingAndAtMostThreeWait)
{
    EXPECT_THAT(chests(), testing::IsEmpty());
    server.wait(119);
    EXPECT_EQ(idleOn(11201), "119,0,0");
    server.wait(1);
    EXPECT_EQ(idleOn(11201), "0,1,1");
    // Five periods on top of one chest would make six, but filling stops at three and the clock
    // then stands at 0.
    server.wait(300 * 5);
    EXPECT_EQ(chests().size(), 3u);
    EXPECT_EQ(idleOn(11201), "0,3,3");

    // Opening them pays what each one holds.
    std::map<int, std::int64_t> owed;
    // Several chests may hold the same goods, so amounts are summed by id before they are
    // compared.
    for (const std::string& chest : chests())
        for (const Goods& goods : parseGoods(chest))
            owed[goods.id] += goods.count;
    std::map<int, std::int64_t> before;
    client.arrange([&](Player player) {
        for (const auto& [id, count] : owed)
            before[id] = player.count(id);
    });
    client.ask(ServerID::GainRewards);
    EXPECT_THAT(chests(), testing::IsEmpty());
    client.arrange([&](Player player) {
        for (const auto& [id, count] : owed)
            EXPECT_EQ(player.count(id), before[id] + count) << id;
    });
    server.wait(300);
    EXPECT_EQ(chests().size(), 1u);
}

TEST_F(DungeonTest, AChestPeriodWaitsWhileTheTeamIdlesElsewhere)
{
    server.wait(60);
    // Had the 100 seconds spent here counted for 11201, its first chest would be full at 160.
    // Instead its clock resumes at the 60 it was left with.
    EXPECT_EQ(idleOn(11101), "0,0,0");
    server.wait(100);
    EXPECT_EQ(idleOn(11201), "60,0,0");
}

} // namespace
} // namespace annals::standin
