/*
 * Checks what a fight at the gate idled on changes. A request for a fight is answered with a code,
 * and the battle itself comes as a push with its result and awards. The first tests look at the
 * lock, the prize and the frontier, the furthest gate reached. The others seed the server's dice
 * to force a hero to drop, or draw thousands of prizes without a battle to measure how often one
 * does.
 */
#include "Server/Wire.h"
#include "StandIn/Core/Population.h"
#include "StandIn/Dungeon.h"

namespace annals::standin {
namespace {

using namespace testing;

struct FightTest : testing::Test {
    TestServer server;
    WireClient client{server, "甲"};

    // The stage is copied out of the callback, which has run by the time arrange() returns.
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
    // Read from the gate's own row, so the test follows the table. With a lock of 50 the fight is
    // refused at 49 seconds and accepted at 50.
    client.arrange([&](Player player) { lock = rowOf(player.world(), Stage::at(12, 1)).integer("gate_lock_time"); });
    // The wait below is one second less than the lock and must not come to nothing.
    ASSERT_GT(lock, 1);
    EXPECT_EQ(client.refusal(ServerID::Fight), Code::CoolingDown);
    server.wait(static_cast<double>(lock) - 1);
    EXPECT_EQ(client.refusal(ServerID::Fight), Code::CoolingDown);
    EXPECT_THAT(client.received(), testing::Not(testing::Contains(ServerID::PKFight)));
    server.wait(1);
    std::int64_t gold = 0;
    // Read just before the fight, so that gold gained earlier stays out of the difference.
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
        // Every page gets the same single hero, so whichever is used in the fight, the army is as
        // weak.
        for (int page = 1; page <= Player::pageCount; ++page)
            player.setPage(page, {alone});
        Campaign(player).idleAt(Stage::at(11, 5, 3));
    });
    // A lost battle is still a request that succeeded, so the code is 0 and the defeat shows in
    // the report.
    EXPECT_EQ(client.ask(ServerID::Fight).code(), 0);
    const auto battle = client.pushed<BattleData>(ServerID::PKFight);
    EXPECT_FALSE(battle.endreport().iswin());
    EXPECT_EQ(battle.endreport().awards_size(), 0);
    EXPECT_EQ(frontier(), Stage::at(12, 1));
}

/// The veteran idles on 11-1, cleared and so without a lock, whose chapter drops 11001, 12021 and 13033.
struct DropTest : FightTest {
    const Stage stage = Stage::at(11, 1);

    DropTest()
    {
        client.arrange([&](Player player) { Campaign(player).idleAt(stage); });
    }

    /// Seeds the dice so that the next fight is won and brings a hero, as it would by chance.
    void seedForADrop()
    {
        client.arrange([&](Player player) {
            World& world = player.world();
            // Rehearses the fight, drawing for the battle first and the prize second, until a seed
            // gives both a victory and a hero. Setting that seed again lets the real fight draw
            // the same numbers, so nothing else may use the dice in between, and the order here
            // must match that of the fight. The loop has no limit and ends when a seed fits.
            for (std::uint64_t seed = 1;; ++seed) {
                world.dice() = Dice(seed);
                const bool won = decideBattle(world, armyOf(player), gateArmy(world, stage)).won;
                const GoodsList prize = gatePrize(player, stage);
                if (won && std::ranges::any_of(prize, [](const Goods& goods) { return goods.id >= firstHeroId; })) {
                    world.dice() = Dice(seed);
                    return;
                }
            }
        });
    }

    // Draws prizes without fighting and counts the heroes among them by id. Other goods enter the
    // map with a count of 0 and are erased at the end, so an empty result means that no hero
    // dropped.
    std::map<int, int> dropsIn(int victories)
    {
        std::map<int, int> drops;
        client.arrange([&](Player player) {
            for (int i = 0; i < victories; ++i)
                for (const Goods& goods : gatePrize(player, stage))
                    drops[goods.id] += goods.id >= firstHeroId ? 1 : 0;
        });
        std::erase_if(drops, [](const auto& drop) { return drop.second == 0; });
        return drops;
    }
};

TEST_F(DropTest, AVictoryCanBringADropHeroWhoJoinsAfterTheBattle)
{
    int heroes = 0;
    // Counted before the rehearsal, so the last check also shows that working out prizes there
    // added nobody to the roster.
    client.arrange([&](Player player) { heroes = player.peekTeam().heros_size(); });
    seedForADrop();
    EXPECT_EQ(client.ask(ServerID::Fight).code(), 0);

    const auto received = client.received();
    const auto battleAt = std::ranges::find(received, ServerID::PKFight);
    // The search starts at the battle, so a hero announced before it would not be found.
    EXPECT_NE(std::find(battleAt, received.end(), ServerID::NewHero), received.end());
    const auto battle = client.pushed<BattleData>(ServerID::PKFight);
    ASSERT_TRUE(battle.endreport().iswin());
    std::vector<int> dropped;
    for (const auto& award : battle.endreport().awards())
        if (award.propid() >= firstHeroId)
            dropped.push_back(award.propid());
    // Stops here if nothing dropped, since front() is read below.
    ASSERT_FALSE(dropped.empty());
    EXPECT_THAT(dropped, Each(AnyOf(11001, 12021, 13033)));

    const auto joined = client.pushed<PushHeroData>(ServerID::NewHero);
    ASSERT_EQ(joined.herolist_size(), std::ssize(dropped));
    EXPECT_EQ(joined.herolist(0).heroid(), dropped.front());
    client.arrange([&](Player player) { EXPECT_EQ(player.peekTeam().heros_size(), heroes + std::ssize(dropped)); });
}

TEST_F(DropTest, EachDropHeroComesAtItsChanceInTenThousand)
{
    // 3 %, 1 % and 0.2 %: within four standard deviations of 600, 200 and 40.
    const auto drops = dropsIn(20'000);
    // For 11001 one deviation is the root of 20,000 × 0.03 × 0.97, about 24, so four of them give
    // roughly 500 to 700. The pairs must match the whole map, so a hero of any other kind fails
    // the test too.
    EXPECT_THAT(drops,
        ElementsAre(Pair(11001, AllOf(Ge(500), Le(700))), Pair(12021, AllOf(Ge(145), Le(255))),
            Pair(13033, AllOf(Ge(15), Le(65)))));
}

TEST_F(DropTest, NoHeroDropsDuringTheTutorialNorIntoAFullRoster)
{
    // One step short of the end of the tutorial. At 3 % alone, 2,000 victories would bring about
    // 60 heroes, so an empty result is not luck.
    client.arrange([](Player player) { player.team().set_helpindex(tutorialOver - 1); });
    EXPECT_THAT(dropsIn(2'000), IsEmpty());

    client.arrange([](Player player) {
        // Ends the tutorial first, so that the full roster is the one thing left to hold drops
        // back.
        player.team().set_helpindex(tutorialOver);
        while (player.peekTeam().heros_size() < player.world().constant("Max_Hero_Count"))
            player.grantHero(11001);
    });
    EXPECT_THAT(dropsIn(2'000), IsEmpty());
}

} // namespace
} // namespace annals::standin
