/*
 * Checks the rules behind the hero screens: the totals of a camp page, the order and filter of a
 * hero list, the selection after a dismissal, and which heroes may be dismissed. The first three
 * are called directly with small hand-made data. The tests on HeroModel start a game with play()
 * and then overwrite the client's team data in place, because the code under test reads its
 * equipment, heroes and pages from there.
 */
#include "Game/Common/Client.h"
#include "Game/Common/Config.h"
#include "Game/Common/Data/ConfigRows.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Common/UI/HeroClass.h"
#include "Game/Hero/Logic/CampTotals.h"
#include "Game/Hero/Logic/FireRules.h"
#include "Game/Hero/Logic/HeroList.h"
#include "Host/Services/Log.h"
#include "Records/Team.pb.h"
#include "Tables/Table.h"
#include "support/Journey.h"

namespace annals {
namespace {

// Skill 1 is a plain skill of 5%; 2 a combination of heroes 11001 and 11002 at 5% that adds 1, 2, 3 and 4 to xg, wz,
// sb and fy; 3 the same bonus under a condition; 4 a certain blow; 5 a skill of 90%; 6 a combination whose bonus has
// a blank and a word in the places of wz and sb.
const Table skills = Table::parse(R"({
    "1": {"hero_id": "0", "limit_value": "0", "probability": 500},
    "2": {"hero_id": "11001:11002", "limit_value": "0", "probability": 500, "effect_id": 100, "effect_value": "1:2:3:4"},
    "3": {"hero_id": "11001:11002", "limit_value": "5", "probability": 500, "effect_id": 100, "effect_value": "1:2:3:4"},
    "4": {"hero_id": "0", "limit_value": "0", "probability": 10000},
    "5": {"hero_id": "0", "limit_value": "0", "probability": 9000},
    "6": {"hero_id": "11001:11002", "limit_value": "5", "effect_id": 100, "effect_value": "1::x:4"}
})");

TEST(CampTotals, CountChancesOnceAPageAndBonusesAtEveryOccurrence)
{
    // Only this hero brings values of its own, which are the leading 1 in each sum expected for
    // "both partners".
    const CampHero a{.onlyId = 1, .heroId = 11001, .skills = {2, 1}, .xg = 1, .fy = 1, .sb = 1, .wz = 1};
    const CampHero b{.onlyId = 2, .heroId = 11002, .skills = {2, 4}};
    // Both of its skills are combinations that need 11002, so alone it gets neither a bonus nor a
    // chance.
    const CampHero lone{.onlyId = 3, .heroId = 11001, .skills = {2, 3}};
    struct Case {
        const char* what;
        std::vector<CampHero> page;
        int badge;
        CampTotals expected;
        std::string shown;
    };
    // The expected order is xg, fy, sb, wz, chance, while a bonus is written xg, wz, sb, fy. With
    // both partners, skill 2 occurs twice and adds 2, 4, 6 and 8, but its 5% counts once; with the
    // 5% of skill 1 that makes 0.1. Skill 4 adds no chance, and neither does skill 3 with its
    // condition. A plain skill counts each time: two of 90% make 1.8, which is cut to 1.
    const Case cases[] = {
        {"no chance", {{.onlyId = 1, .heroId = 11003, .skills = {4}}}, 0, {}, "0%"},
        {"both partners", {a, b}, 0, {1 + 2, 1 + 8, 1 + 6, 1 + 4, 0.1}, "10%"},
        {"a partner missing", {lone}, 0, {}, "0%"},
        {"a condition", {{.onlyId = 1, .heroId = 11001, .skills = {3}}, b}, 0, {1 + 1, 4 + 4, 3 + 3, 2 + 2, 0.05},
            "5%"},
        {"a bonus with gaps", {{.onlyId = 1, .heroId = 11001, .skills = {6}}, {.onlyId = 2, .heroId = 11002}}, 0,
            {1, 4, 0, 0, 0}, "0%"},
        {"above certainty", {{.onlyId = 1, .heroId = 11003, .skills = {5, 5}}}, 0, {0, 0, 0, 0, 1}, "100%"},
        {"the badge", {}, 10, {3, 2, 2, 3, 0}, "0%"},
        {"no badge", {}, 11, {}, "0%"},
    };
    Log log;
    for (const Case& c : cases) {
        const CampTotals totals = campTotals(c.page, skills, c.badge, log);
        EXPECT_EQ(std::tie(totals.xg, totals.fy, totals.sb, totals.wz),
            std::tie(c.expected.xg, c.expected.fy, c.expected.sb, c.expected.wz))
            << c.what;
        // The chance is a sum of fractions, so it is compared with a tolerance for rounding; the
        // four values above are whole numbers and must match exactly.
        EXPECT_DOUBLE_EQ(totals.chance, c.expected.chance) << c.what;
        EXPECT_EQ(chanceText(totals.chance), c.shown) << c.what;
    }
    EXPECT_EQ(chanceText(0.125), "12.5%");
}

TEST(HeroList, SortsStablyAndFiltersByQuality)
{
    // Both quality fields get the same number, so the expected orders hold whichever of them the
    // list reads.
    const auto hero = [](std::int64_t id, int quality, std::string prefab, int level) {
        ListedHero entry{.quality = quality, .prefabName = std::move(prefab), .level = level};
        entry.configuredQuality = quality;
        entry.data.set_id(id);
        return entry;
    };
    const std::vector source{hero(1, 4, "b", 3), hero(2, 6, "z", 9), hero(3, 4, "a", 3), hero(4, 4, "a", 1)};
    const auto order = [](const std::vector<ListedHero>& heroes) {
        std::vector<std::int64_t> ids;
        ids.reserve(heroes.size());
        for (const ListedHero& entry : heroes)
            ids.push_back(entry.data.id());
        return ids;
    };

    HeroList list;
    // Heroes 3 and 4 tie on quality and on picture, so they keep the order of the source.
    list.rebuild(source);
    EXPECT_THAT(order(list.heroList), ElementsAre(2, 3, 4, 1)); // quality down, then the picture's name
    EXPECT_TRUE(list.choose(HeroList::Sort, HeroList::Level));
    // Choosing what is already in force reports false. A choice shows in heroList only after the
    // next rebuild, which starts from the full source again.
    EXPECT_FALSE(list.choose(HeroList::Sort, HeroList::Level));
    list.rebuild(source);
    EXPECT_THAT(order(list.heroList), ElementsAre(2, 1, 3, 4)); // ties keep the source's order
    list.choose(HeroList::Sort, HeroList::Faction);
    list.rebuild(source);
    EXPECT_THAT(order(list.heroList), ElementsAre(1, 2, 3, 4));
    // The filter leaves the chosen sort in place; a quality that no hero has gives an empty list.
    list.choose(HeroList::Filter, 4);
    list.rebuild(source);
    EXPECT_THAT(order(list.heroList), ElementsAre(1, 3, 4));
    list.choose(HeroList::Filter, 7);
    list.rebuild(source);
    EXPECT_THAT(order(list.heroList), IsEmpty());
}

TEST(DismissalSelection, MovesToTheNextHeroThatStays)
{
    // The ids start at 1 because 0 stands for no selection.
    enum : std::int64_t { A = 1, B, C, D, E };
    const std::vector<std::int64_t> list{A, B, C, D, E};
    struct Case {
        std::int64_t selected;
        std::set<std::int64_t> dismissed;
        std::int64_t expected;
    };
    // The selection goes to the next hero that stays, C to E past the dismissed D. With none left
    // behind it, it goes back, E to C. A selected hero that stays is kept, and 0 comes back when
    // nobody is left or nothing was selected.
    const Case cases[] = {{C, {C, D}, E}, {E, {D, E}, C}, {B, {A}, B}, {A, {A, B, C, D, E}, 0}, {0, {A}, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(selectionAfter(list, c.selected, c.dismissed), c.expected) << c.selected;
}

using HeroModel = Journey;

TEST_F(HeroModel, TheRoleTakesItsSkillsFromItsEquipmentTheWeaponInUseFirst)
{
    play();
    auto& pieces = *client().teamData.team().mutable_equi()->mutable_equilist();
    pieces.Clear();
    // The piece of type 4 comes first in the list, so the weapon in use can lead the skills only
    // if the model puts it there. The spare weapon has status 0 and gives no skill.
    for (const auto& [equId, type, status] : {std::tuple{5009, 4, 1}, {5002, 1, 1}, {5003, 1, 0}}) {
        EquiInfoData& piece = *pieces.Add();
        piece.set_equid(equId);
        piece.set_type(type);
        piece.set_status(status);
    }
    const Ref<Node> node = client().viewUtil.popUp("UI/Hero");
    HeroClass& model = HeroClass::bindHeroObj(client(), node);
    HeroData role;
    role.set_id(7);
    role.set_heroid(1);
    role.set_soldiers(30);
    model.init(role, 3);
    EXPECT_THAT(model.skillIds, ElementsAre("300002:300009"));
    EXPECT_EQ(model.propAtk, 2 + 3 + 0); // the spare weapon counts too
    EXPECT_EQ(model.level, 1);
    EXPECT_EQ(model.placeId, 3);
    // The role's record says 30 soldiers, yet the model shows none.
    EXPECT_EQ(model.soldiers, 0);

    // A hero that the table lacks leaves nothing of the one before on the card.
    HeroData unknown;
    unknown.set_id(8);
    unknown.set_heroid(19999);
    model.init(unknown);
    model.draw(true);
    EXPECT_EQ(model.onlyId, 8);
    EXPECT_THAT(model.skillIds, IsEmpty());
    EXPECT_EQ(model.heroName, "");
    // This init() was given no place, so the one from the call before remains.
    EXPECT_EQ(model.placeId, 3);
    node->destroy();
}

TEST_F(HeroModel, DismissalOffersNeitherTheRoleNorAHeroOnAPageTheBestFirst)
{
    play();
    std::map<int, std::vector<std::int64_t>> byQuality; // configuration ids, ascending
    // Ids up to 10 are left out, which keeps the role with id 1 from being picked as an ordinary
    // hero.
    for (const Table::Entry& entry : client().config.getHerosData().entries())
        if (entry.id > 10)
            byQuality[HeroConfig(entry.row()).getHeroQuality()].push_back(entry.id);
    const std::int64_t better = byQuality.rbegin()->second.at(0);
    // Needs two qualities in the table, and two heroes in the second best; at() throws if a hero
    // is lacking.
    const std::vector<std::int64_t>& lower = std::next(byQuality.rbegin())->second;

    TeamBaseData& team = client().teamData.team();
    team.clear_heros();
    team.clear_heroindexs();
    // Hero 11 is added before 12 but has the higher configuration id, so the expected order 13,
    // 12, 11 cannot come from the order of adding. Hero 10 is the role, and 15 will stand on the
    // page.
    for (const auto& [onlyId, heroId] : {std::pair<std::int64_t, std::int64_t>{10, 1}, {11, lower.at(1)},
             {12, lower.at(0)}, {13, better}, {15, better}}) {
        HeroData& hero = *team.add_heros();
        hero.set_id(onlyId);
        hero.set_heroid(heroId);
    }
    TeamHeroIndexData& page = *team.add_heroindexs();
    page.set_index(5);
    // The text "112" contains "12", so a plain search for the digits would wrongly find hero 12 on
    // this page.
    page.set_heroids("112,15");

    EXPECT_FALSE(standsOnPage(team, 12)) << "a whole item only";
    EXPECT_TRUE(standsOnPage(team, 15));
    std::vector<std::int64_t> offered;
    for (const HeroData& hero : dismissible(client()))
        offered.push_back(hero.id());
    EXPECT_THAT(offered, ElementsAre(13, 12, 11));
}

} // namespace
} // namespace annals
