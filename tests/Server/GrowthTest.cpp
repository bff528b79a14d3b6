/*
 * Sends hero growth requests (levels, awakening, strengthening, inheritance) through a client and
 * compares the answer, the hero and the player's goods with what the rules ask. A test sets the
 * hero's state with put, notes a balance through owned, sends the request and reads both again.
 * The steps within a test build on one another, so a later expectation rests on the growth and
 * goods that earlier ones left.
 */
#include "Records/Hero.pb.h"
#include "Server/Wire.h"
#include "StandIn/Core/Goods.h"
#include "StandIn/Core/Power.h"

namespace annals::standin {
namespace {

using enum ServerID;

constexpr Code accepted{0};

/// A veteran with one hero, not the role, put at the growth that a test names.
class GrowthRules : public testing::Test {
protected:
    GrowthRules()
    {
        const TeamLoadData record = client.record();
        for (const HeroData& hero : record.team().heros())
            if (hero.heroid() > 10 && heroId == 0)
                heroId = hero.id();
    }

    void put(int level, int strengthen = 0)
    {
        client.arrange([&](Player player) { setGrowth(player.world(), player.hero(heroId), level, strengthen); });
    }

    // Asks for a new record on each call, so it shows the state after the latest request. An
    // unknown id gives a default HeroData, whose level is 0.
    HeroData hero()
    {
        const TeamLoadData record = client.record();
        for (const HeroData& each : record.team().heros())
            if (each.id() == heroId)
                return each;
        return {};
    }

    std::int64_t owned(int itemId)
    {
        std::int64_t count = 0;
        client.arrange([&](Player player) { count = player.count(itemId); });
        return count;
    }

    TestServer server;
    WireClient client{server, "甲"};
    std::int64_t heroId = 0;
};

TEST_F(GrowthRules, ALevelTargetPaysEachLevelOnTheWayWithinTheStage)
{
    put(10);
    const std::int64_t exp = owned(item::exp);
    std::int64_t cost = 0;
    client.arrange([&](Player player) {
        // The row of a level holds the price of reaching it, so going from 10 to 14 sums rows 11,
        // 12, 13 and 14 and leaves out row 10.
        for (int level = 11; level <= 14; ++level)
            cost += growthRow(player.world(), Growth::Level, level).integer("exp");
    });
    EXPECT_EQ(client.refusal(HU_LvlUp, heroId, 14), accepted);
    EXPECT_EQ(hero().level(), 14);
    EXPECT_EQ(owned(item::exp), exp - cost);
    EXPECT_EQ(client.refusal(HU_LvlUp, heroId, 14), accepted) << "a target reached already costs nothing";
    EXPECT_EQ(owned(item::exp), exp - cost);

    EXPECT_EQ(client.refusal(HU_LvlUp, heroId, 31), Code::ConditionNotMet) << "past the stage's end";
    // 999 lies past the stage's end too, so this answer shows that the maximum is judged first.
    EXPECT_EQ(client.refusal(HU_LvlUp, heroId, 999), Code::AtMaximum);
    // With no exp left, level 15, still inside the stage that ends at 30, can fail for its price
    // alone.
    client.arrange([](Player player) { player.pay(item::exp, player.count(item::exp)); });
    EXPECT_EQ(client.refusal(HU_LvlUp, heroId, 15), Code::NotEnoughExp);
    EXPECT_EQ(hero().level(), 14);
}

TEST_F(GrowthRules, AwakeningNeedsTheStagesEndItsGoldAndItsItems)
{
    put(29);
    EXPECT_EQ(client.refusal(HU_WakeUp, heroId, 29), Code::ConditionNotMet);
    // The level sent must match the hero's own: at 30, a request that still says 29 is refused
    // although the stage's end is reached.
    put(30);
    EXPECT_EQ(client.refusal(HU_WakeUp, heroId, 29), Code::ConditionNotMet) << "the level that the client shows";
    const std::int64_t gold = owned(item::gold);
    EXPECT_EQ(client.refusal(HU_WakeUp, heroId, 30), accepted);
    EXPECT_EQ(hero().wiseup(), 1);
    EXPECT_EQ(owned(item::gold), gold - 20'000);
    EXPECT_EQ(client.refusal(HU_LvlUp, heroId, 31), accepted) << "the next stage is open";

    put(60);
    client.arrange([](Player player) { player.pay(item::gold, player.count(item::gold)); });
    EXPECT_EQ(client.refusal(HU_WakeUp, heroId, 60), Code::NotEnoughGold);
    client.arrange([](Player player) { player.pay(1025, player.count(1025)); });
    client.arrange([](Player player) { player.grant(item::gold, 1'000'000); });
    EXPECT_EQ(client.refusal(HU_WakeUp, heroId, 60), Code::NotEnoughItems);
    EXPECT_EQ(hero().wiseup(), 1);
}

TEST_F(GrowthRules, StrengtheningPaysAndAnswersWithTheLevelAfter)
{
    put(10, 5);
    const std::int64_t diamonds = owned(item::diamonds);
    // At strengthen 5 the chance is 106 - 3 * 5 = 91 %, so 9 points are bought to reach 100 % and
    // the outcome is certain. A point costs one diamond, hence the 9 below.
    const auto certain = client.ask<DefaultData>(HU_Intensify, heroId, 100 - (106 - 3 * 5));
    EXPECT_EQ(certain.code(), 0);
    EXPECT_EQ(certain.msg(), "6");
    EXPECT_EQ(hero().strengthen(), 6);
    EXPECT_EQ(owned(item::diamonds), diamonds - 9);

    EXPECT_EQ(client.refusal(HU_Intensify, heroId, 100), Code::BadRequest) << "beyond certainty";
    EXPECT_EQ(client.refusal(HU_Intensify, heroId, -1), Code::BadRequest);

    // At 20 % some attempts fail, keep the level and still cost the items.
    put(10, 29);
    int failures = 0;
    // A success lifts the hero to 30 and ends the loop, which otherwise stops after 20 attempts.
    // Items are granted before each attempt because a failure uses them up as well.
    for (int attempt = 0; attempt < 20 && hero().strengthen() == 29; ++attempt) {
        client.arrange([](Player player) { player.grant(1023, 10); });
        const auto outcome = client.ask<DefaultData>(HU_Intensify, heroId, 0);
        if (outcome.code() == -1) {
            ++failures;
            EXPECT_EQ(outcome.msg(), "29");
        }
    }
    EXPECT_GT(failures, 0);
    put(10, 30);
    EXPECT_EQ(client.refusal(HU_Intensify, heroId, 0), Code::AtMaximum);
}

TEST_F(GrowthRules, InheritanceSwapsGrowthForTheHigherQualitysPrice)
{
    std::int64_t other = 0;
    std::int64_t role = 0;
    const TeamLoadData record = client.record();
    for (const HeroData& each : record.team().heros()) {
        if (each.heroid() <= 10)
            role = each.id();
        else if (each.id() != heroId && other == 0)
            other = each.id();
    }
    put(40, 3);
    client.arrange([&](Player player) { setGrowth(player.world(), player.hero(other), 7, 0); });
    EXPECT_EQ(client.refusal(HeroChange, heroId, role), Code::NoRight);
    EXPECT_EQ(client.refusal(HeroChange, heroId, heroId), Code::BadRequest);

    std::int64_t quality = 0;
    client.arrange([&](Player player) {
        for (const std::int64_t id : {heroId, other})
            quality = std::max(quality, player.world().table("heros").row(player.hero(id).heroid()).integer("quality"));
    });
    // Quality counts from 1 and the array from 0, so quality 4 costs 30. A quality outside 1 to 6
    // makes at throw instead of reading beyond the prices.
    const std::int64_t price = std::array<std::int64_t, 6>{0, 5, 10, 30, 100, 200}.at(quality - 1);
    const std::int64_t diamonds = owned(item::diamonds);
    EXPECT_EQ(client.refusal(HeroChange, heroId, other), accepted);
    EXPECT_EQ(hero().level(), 7);
    EXPECT_EQ(hero().strengthen(), 0);
    EXPECT_EQ(owned(item::diamonds), diamonds - price);
    // hero() looks up heroId, so swapping the two ids turns the remaining checks to the other
    // hero.
    std::swap(heroId, other);
    EXPECT_EQ(hero().level(), 40);
    EXPECT_EQ(hero().wiseup(), 1);
    EXPECT_EQ(hero().strengthen(), 3);
}

} // namespace
} // namespace annals::standin
