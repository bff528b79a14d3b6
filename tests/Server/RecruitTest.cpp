/*
 * Tests the ways to get heroes: draws for gold and diamonds, the altar that sells for fragments,
 * and the hero roads with their challenges, sweeps and resets. Each test sends requests through a
 * WireClient and checks the reply, the refusal code or the pushes around it. Where playing up to a
 * state would take long, arrange() changes the player on the server directly. Prices are checked
 * as the difference between two calls of count().
 */
#include "Records/HeroCall.pb.h"
#include "Records/HeroRoad.pb.h"
#include "Server/Wire.h"
#include "StandIn/HeroStoryState.pb.h"

#include <ranges>

namespace annals::standin {
namespace {

using enum ServerID;
using testing::ElementsAre;

constexpr Code accepted{0};
constexpr int fragments = 1061;
constexpr int openRoad = 1002; // open on Tuesdays, when the test server starts
constexpr int closedRoad = 1001;

class Recruiting : public testing::Test {
protected:
    TestServer server;
    WireClient client{server, "甲"};

    // The lambda writes to a local by reference, which works because arrange() has run it by the
    // time it returns.
    std::int64_t count(int itemId)
    {
        std::int64_t found = 0;
        client.arrange([&](Player player) { found = player.count(itemId); });
        return found;
    }
};

TEST_F(Recruiting, TheFirstDrawsGiveTheHeroesTheTutorialExpectsAndGoldDrawsDoubleInPrice)
{
    const std::int64_t gold = count(item::gold);
    EXPECT_THAT(client.ask(Lucky_MnyConvert, 1).msg(), testing::StartsWith("13023:"));
    EXPECT_THAT(client.received(), ElementsAre(NewHero, MnyChge, Lucky_MnyConvert));
    client.ask(Lucky_MnyConvert, 1);
    // The first gold draw costs 2000 and the second 4000, so both together take 6000.
    EXPECT_EQ(gold - count(item::gold), 2000 + 4000);
    EXPECT_EQ(client.ask<AltarExchangeMainData>(Lucky_PropConvertEty).daycount(), 2);

    const std::int64_t diamonds = count(item::diamonds);
    const std::string ten = client.ask(Lucky_MnyConvert, 4).msg();
    EXPECT_THAT(ten, testing::StartsWith("14037:"));
    // Ten entries are separated by nine commas.
    EXPECT_EQ(std::ranges::count(ten, ','), 9);
    EXPECT_EQ(diamonds - count(item::diamonds), 2000);
    EXPECT_EQ(client.refusal(Lucky_MnyConvert, 3), Code::BadRequest);
}

TEST_F(Recruiting, ADrawNeedsRoomAndMoney)
{
    client.arrange([](Player player) {
        // Leaves 399 diamonds, enough for one single draw but not for two.
        player.pay(item::diamonds, player.count(item::diamonds) - 399);
        // With 191 heroes a draw of ten would make 201, while a single draw still fits.
        while (player.peekTeam().heros_size() < 191)
            player.grantHero(11001);
    });
    // The diamonds would not pay for ten either, so this code also shows that room is checked
    // before money.
    EXPECT_EQ(client.refusal(Lucky_MnyConvert, 4), Code::TooManyHeroes);
    EXPECT_EQ(client.refusal(Lucky_MnyConvert, 2), accepted);
    EXPECT_EQ(client.refusal(Lucky_MnyConvert, 2), Code::NotEnoughDiamonds);
}

TEST_F(Recruiting, TheAltarSellsEachOfferedHeroOnceForItsFragments)
{
    const auto offer = client.ask<AltarExchangeMainData>(Lucky_PropConvertEty);
    ASSERT_EQ(offer.herolist_size(), 9);
    const std::int64_t before = count(fragments);
    EXPECT_EQ(client.refusal(Lucky_PropConvert, 4), accepted);
    // The price comes from the offer itself, so the test holds whichever heroes the altar shows.
    EXPECT_EQ(before - count(fragments), offer.herolist(4).count());
    EXPECT_EQ(client.refusal(Lucky_PropConvert, 4), Code::AlreadyClaimed);
    // Nine offers have the indices 0 to 8, so 9 is the first one outside.
    EXPECT_EQ(client.refusal(Lucky_PropConvert, 9), Code::BadRequest);

    const auto again = client.ask<AltarExchangeMainData>(Lucky_PropConvertEty);
    EXPECT_EQ(again.herolist(4).heroid(), offer.herolist(4).heroid());
    EXPECT_EQ(again.herolist(4).status(), 1);
    // A day in seconds. After it the same place in the list can be bought again.
    server.wait(86'400);
    EXPECT_EQ(client.ask<AltarExchangeMainData>(Lucky_PropConvertEty).herolist(4).status(), 0);
}

TEST_F(Recruiting, AChallengeIsAnsweredBeforeItsFightAndSpendsATry)
{
    EXPECT_EQ(client.refusal(HeroStoryChge, closedRoad, 1), Code::NotOpen);
    // Difficulty 2 is refused because difficulty 1 has not been cleared yet.
    EXPECT_EQ(client.refusal(HeroStoryChge, openRoad, 2), Code::ConditionNotMet);
    EXPECT_EQ(client.refusal(HeroStoryChge, openRoad, 1), accepted);
    const std::vector<ServerID> order = client.received();
    EXPECT_THAT(order, testing::IsSupersetOf({HeroStoryChge, PKFight}));
    // The client must see the reply to its challenge before the fight arrives, so the order of the
    // messages is checked, not just their presence.
    EXPECT_LT(std::ranges::find(order, HeroStoryChge), std::ranges::find(order, PKFight));
    EXPECT_EQ(order.back(), PKFight);

    const auto progress = client.ask<HeroRoadMainData>(HeroStoryEty);
    EXPECT_EQ(progress.heroroadlist_size(), 5);
    EXPECT_EQ(progress.heroroadlist(1).roadid(), openRoad);
    EXPECT_EQ(progress.heroroadlist(1).count(), 1);
}

TEST_F(Recruiting, ASweepPaysAClearedDifficultyAndAResetBuysTheTriesBack)
{
    EXPECT_EQ(client.refusal(HeroStoryQuickGame, openRoad, 1), Code::ConditionNotMet);
    client.arrange([](Player player) {
        // Writes the progress directly instead of winning three fights. Level 3 opens difficulties
        // 1 and 2 for the sweeps below.
        RoadProgress& road = *player.state<HeroStoryState>().add_roads();
        road.set_roadid(openRoad);
        road.set_level(3);
    });
    // No try has been spent yet, so there is nothing to buy back.
    EXPECT_EQ(client.refusal(HeroStoryReset, openRoad), Code::ConditionNotMet);
    EXPECT_EQ(client.ask(HeroStoryQuickGame, openRoad, 2).msg(), "1001:40000:0,1013:4:0,1014:4:0");
    // The second sweep has another difficulty than the first, yet the third is refused: the tries
    // are counted for the road, not for each difficulty.
    EXPECT_EQ(client.refusal(HeroStoryQuickGame, openRoad, 1), accepted);
    EXPECT_EQ(client.refusal(HeroStoryQuickGame, openRoad, 1), Code::NoAttemptsLeft);

    const std::int64_t diamonds = count(item::diamonds);
    EXPECT_EQ(client.refusal(HeroStoryReset, openRoad), accepted);
    EXPECT_EQ(diamonds - count(item::diamonds), 50);
    EXPECT_EQ(client.refusal(HeroStoryQuickGame, openRoad, 1), accepted);
}

TEST_F(Recruiting, AHeroOfTheHighestQualityIsToldToEverybodyOnTheBroadcastLine)
{
    WireClient other{server, "乙"};
    int told = 0;
    std::string lastTold;
    // Draws are random, so the loop goes on until two such heroes have come, or gives up after 400
    // draws of ten.
    for (int draw = 0; draw < 400 && told < 2; ++draw) {
        client.arrange([](Player player) {
            // The price of one draw of ten, so that money never ends the loop early.
            player.grant(item::diamonds, 2000);
            // The ids are collected first, because removing a hero while walking the list would
            // change the list under the loop. Clearing them each round keeps room for the next
            // ten.
            std::vector<std::int64_t> drawn;
            for (const HeroData& hero : player.peekTeam().heros())
                if (!isRole(hero))
                    drawn.push_back(hero.id());
            for (const std::int64_t heroId : drawn)
                player.removeHero(heroId);
        });
        const std::string drawn = client.ask(Lucky_MnyConvert, 4).msg(); // "hero:new,hero:new,..."
        client.arrange([&](Player player) {
            for (const auto entry : std::views::split(drawn, ',')) {
                const std::string text(entry.begin(), entry.end());
                // An entry such as "11001:1" is cut at the colon, and the number before it finds
                // the row of the hero.
                const auto& row = player.world().table("heros").row(std::stoi(text.substr(0, text.find(':'))));
                if (row.integer("quality") == 6) {
                    ++told;
                    lastTold = fmt::format("恭喜{}招募到{}！", player.name(), row.text("hero_name"));
                }
            }
        });
        // Compared in every round, so a missing push, or one for a lesser hero, fails at the draw
        // that caused it.
        ASSERT_EQ(std::ranges::count(other.received(), GameTip), told);
    }
    // Without this the test could pass the loop having seen no such hero at all.
    ASSERT_GT(told, 0);
    EXPECT_EQ(other.pushed(GameTip).msg(), lastTold);
    EXPECT_EQ(client.pushed(GameTip).msg(), lastTold);
}

} // namespace
} // namespace annals::standin
