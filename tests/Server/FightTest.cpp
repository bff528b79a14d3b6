#include "Server/Wire.h"

namespace annals::standin {
namespace {

struct FightTest : testing::Test {
    TestServer server;
    WireClient client{server, "甲"};

    Stage frontier()
    {
        Stage stage;
        client.arrange([&](Player player) { stage = Campaign(player).frontier(12); });
        return stage;
    }
};

TEST_F(FightTest, AVictoryAtTheGateIdledOnClearsItAndPaysItsPrize)
{
    ASSERT_EQ(frontier(), Stage::at(12, 1));

    // The gate is locked for a while after the team begins to idle there.
    std::int64_t lock = 0;
    client.arrange([&](Player player) { lock = rowOf(player.world(), Stage::at(12, 1)).integer("gate_lock_time"); });
    ASSERT_GT(lock, 1);
    EXPECT_EQ(client.refusal(ServerID::Fight), Code::CoolingDown);
    server.wait(static_cast<double>(lock) - 1);
    EXPECT_EQ(client.refusal(ServerID::Fight), Code::CoolingDown);
    EXPECT_THAT(client.received(), testing::Not(testing::Contains(ServerID::PKFight)));
    server.wait(1);
    std::int64_t gold = 0;
    client.arrange([&](Player player) { gold = player.count(item::gold); });
    EXPECT_EQ(client.ask(ServerID::Fight).code(), 0);
    const auto battle = client.pushed<BattleData>(ServerID::PKFight);
    ASSERT_TRUE(battle.endreport().iswin());
    EXPECT_EQ(battle.awayteam().teamname(), "智伯索地");
    EXPECT_EQ(battle.endreport().awards_size(), 3);
    EXPECT_EQ(frontier(), Stage::at(12, 2));
    client.arrange([&](Player player) { EXPECT_EQ(player.count(item::gold) - gold, 10200); });
}

TEST_F(FightTest, ADefeatChangesNothing)
{
    client.arrange([](Player player) {
        // One hero alone, at the hardest gate there is.
        const std::int64_t alone = player.lineup().front().id();
        for (int page = 1; page <= Player::pageCount; ++page)
            player.setPage(page, {alone});
        Campaign(player).idleAt(Stage::at(11, 5, 3));
    });
    EXPECT_EQ(client.ask(ServerID::Fight).code(), 0);
    const auto battle = client.pushed<BattleData>(ServerID::PKFight);
    EXPECT_FALSE(battle.endreport().iswin());
    EXPECT_EQ(battle.endreport().awards_size(), 0);
    EXPECT_EQ(frontier(), Stage::at(12, 1));
}

} // namespace
} // namespace annals::standin
