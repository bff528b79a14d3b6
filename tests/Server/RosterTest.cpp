/*
 * Tests how a player puts heroes on team pages and dismisses those on none. The fixture sorts the
 * veteran's heroes into role, placed and spare, and the tests build id lists from these groups.
 * Each test first goes through lists that must be refused, then sends a good one and reads the
 * player's record to see what was stored or removed.
 */
#include "Records/Hero.pb.h"
#include "Server/Wire.h"

namespace annals::standin {
namespace {

using enum ServerID;

constexpr Code accepted{0};

/// A veteran: the role and four heroes on page 1, five heroes on page 2, the rest on no page.
class Roster : public testing::Test {
protected:
    Roster()
    {
        const TeamBaseData team = client.record().team();
        // Sorts by heroid(), the kind of hero, but keeps id(), which names the single hero and is
        // what the requests carry.
        for (const HeroData& hero : team.heros())
            (hero.heroid() <= 10 ? role : (onPage(team, hero.id()) ? placed : spare)).push_back(hero.id());
    }

    static bool onPage(const TeamBaseData& team, std::int64_t id)
    {
        return std::ranges::any_of(team.heroindexs(), [&](const TeamHeroIndexData& page) {
            // Commas on both sides make whole ids match: the page "112,7" becomes ",112,7,", which
            // contains ",7," but not ",12,".
            return (',' + page.heroids() + ',').find(fmt::format(",{},", id)) != std::string::npos;
        });
    }

    std::string ids(std::initializer_list<std::int64_t> list) { return fmt::format("{}", fmt::join(list, ",")); }

    // Must stand before the client, which is built from it and is destroyed first.
    TestServer server;
    WireClient client{server, "甲"};
    std::vector<std::int64_t> role, placed, spare;
};

TEST_F(Roster, APageIsCheckedAndStoredOnTheLastSelectedPage)
{
    const std::pair<std::string, Code> cases[] = {
        {"", Code::BadRequest},
        {ids({spare[0], spare[1]}), Code::ConditionNotMet}, // without the role
        {ids({role[0], 999999}), Code::NoSuchHero},
        {ids({role[0], spare[0], spare[0]}), Code::BadRequest},
        {fmt::format("{},{}", role[0], fmt::join(spare, ",")), Code::AtMaximum},
        {"1,x", Code::BadRequest},
    };
    // CampConfirm carries no page number, so this choice decides where the later list is stored.
    EXPECT_EQ(client.refusal(CampSelectPage, 3), accepted);
    for (const auto& [text, code] : cases)
        EXPECT_EQ(client.refusal(CampConfirm, text), code) << text;
    // A refused selection must not move the current page: the confirmation that follows still
    // lands on page 3.
    EXPECT_EQ(client.refusal(CampSelectPage, 6), Code::BadRequest);

    EXPECT_EQ(client.refusal(CampConfirm, ids({spare[1], role[0]})), accepted);
    const TeamBaseData team = client.record().team();
    EXPECT_EQ(team.curinedx(), 3);
    // The list counts from 0, so page 3 has index 2. The ids keep the order in which they were
    // sent.
    EXPECT_EQ(team.heroindexs(2).heroids(), ids({spare[1], role[0]}));
}

TEST_F(Roster, DismissalTakesOnlyHeroesOnNoPageAndGrantsShards)
{
    const std::pair<std::string, Code> cases[] = {
        {ids({spare[0], role[0]}), Code::NoRight},
        {ids({spare[0], placed[0]}), Code::ConditionNotMet},
        {ids({spare[0], spare[0]}), Code::BadRequest},
        {"", Code::BadRequest},
    };
    const int heroes = client.record().team().heros_size();
    for (const auto& [text, code] : cases)
        EXPECT_EQ(client.refusal(BatFire_FireHero, text), code) << text;
    // Three of the lists contain a hero who could be dismissed, so an unchanged number shows that
    // a bad list is refused as a whole.
    EXPECT_EQ(client.record().team().heros_size(), heroes);

    client.received();
    EXPECT_EQ(client.refusal(BatFire_FireHero, ids({spare[0], spare[1]})), accepted);
    EXPECT_THAT(client.received(), testing::IsSupersetOf({NewHero, PropChge}));
    const PushHeroData gone = client.pushed<PushHeroData>(NewHero);
    EXPECT_EQ(gone.status(), "DEL");
    EXPECT_THAT(gone.herolist(),
        testing::ElementsAre(testing::Property(&HeroData::id, spare[0]), testing::Property(&HeroData::id, spare[1])));
    EXPECT_EQ(client.record().team().heros_size(), heroes - 2);
    EXPECT_EQ(client.refusal(BatFire_FireHero, ids({spare[0]})), Code::NoSuchHero);
}

} // namespace
} // namespace annals::standin
