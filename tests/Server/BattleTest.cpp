/*
 * Lets armies fight on a test server and checks the odds, the blow-by-blow reports and the prize.
 * The first two tests call decideBattle and look at its result directly. The third calls fight,
 * which also pays the player and sends the client the battle, so it checks the purse and the
 * pushed message as well.
 */
#include "Server/Wire.h"

#include <set>

namespace annals::standin {
namespace {

struct BattleTest : testing::Test {
    TestServer server;
    // Declared after the server because it is built from it.
    WireClient client{server, "甲"};

    static Army rivalOf(Player player, double share, int count = 12)
    {
        // The share scales the player's own power: at 0.8, a player of 1000 meets a rival of 800.
        // The cast drops any fraction.
        const auto power = static_cast<std::int64_t>(static_cast<double>(player.power()) * share);
        return npcArmy(player.world(), "贼", {16072, 20002, 20011}, count, power);
    }
};

TEST_F(BattleTest, TheStrongerArmyUsuallyWins)
{
    const struct {
        double rivalShare;
        // Wins out of 100 battles, both ends included. The bounds are wide near equal strength,
        // where chance decides, and exact at 0.5 and 2.5, where it may not.
        int fewestWins, mostWins;
    } cases[] = {{0.5, 100, 100}, {0.8, 85, 100}, {1.3, 5, 95}, {1.6, 0, 10}, {2.5, 0, 0}};

    client.arrange([&](Player player) {
        for (const auto& [share, fewest, most] : cases) {
            int wins = 0;
            for (int turn = 0; turn < 100; ++turn)
                wins += decideBattle(player.world(), armyOf(player), rivalOf(player, share)).won;
            EXPECT_THAT(wins, testing::AllOf(testing::Ge(fewest), testing::Le(most))) << share;
        }
    });
}

TEST_F(BattleTest, TheReportsAddUpToTheVerdictAndNoneHidesAnother)
{
    client.arrange([&](Player player) {
        int dodges = 0;
        for (const Player bot : player.world().bots()) {
            // Each bot meets its own equal, so both sides start from the same full life.
            const Battle battle = decideBattle(player.world(), armyOf(bot), armyOf(bot));
            const auto full = bot.power();
            std::int64_t life[] = {full, full};
            std::set<std::pair<int, bool>> turns;
            for (const BattleReportData& report : battle.record.reports()) {
                const bool away = report.teamid() != battle.record.hometeam().teamid();
                // Checked before the report is applied: once a side has fallen to zero, no further
                // report may follow.
                EXPECT_TRUE(life[0] > 0 && life[1] > 0);
                // Each side may report once per round, so a second report for the same pair fails
                // here.
                EXPECT_TRUE(turns.emplace(report.round(), away).second);
                EXPECT_FALSE(report.dodge() && report.damage() != 0);
                EXPECT_FALSE(report.heroreqid().empty());
                // Index 0 is home and 1 is away. A report heals its own side and hurts the other:
                // from 100 each, a home report with 30 damage leaves 100 and 70.
                life[away] += report.restoration();
                life[!away] -= report.damage();
                EXPECT_LE(life[away], full);
                dodges += report.dodge();
            }
            // Equal life at the end counts as no win for the home side.
            EXPECT_EQ(battle.record.endreport().iswin(), life[0] > life[1]);
        }
        // Without a single dodge, the check above on dodged blows would prove nothing.
        EXPECT_GT(dodges, 0);
    });
}

TEST_F(BattleTest, OnlyAVictoryPaysThePrize)
{
    for (const bool wins : {true, false}) {
        client.arrange([&](Player player) {
            const auto before = player.count(item::diamonds);
            // A tenth of the player's power makes a sure win and ten times it a sure loss.
            EXPECT_EQ(fight(player, rivalOf(player, wins ? 0.1 : 10, 30), {{item::diamonds, 7}}).won, wins);
            EXPECT_EQ(player.count(item::diamonds) - before, wins ? 7 : 0);
        });
        const auto pushed = client.pushed<BattleData>(ServerID::PKFight);
        EXPECT_EQ(pushed.endreport().iswin(), wins);
        EXPECT_EQ(pushed.endreport().awards_size(), wins ? 1 : 0);
        EXPECT_EQ(pushed.awayteam().heros_size(), Army::mostFighters);
    }
}

} // namespace
} // namespace annals::standin
