/*
 * Tests what the client keeps about a player and what it works out from the tables: heroes and
 * their power, team pages, the bag, the guild, texts and music. A test usually logs in with a
 * record in text form, changes it through a setter or a server push, and reads the result through
 * the data classes, which all belong to the same client. Expected numbers therefore depend on the
 * small fixture tables as well as on the login record.
 */
#include "Core/ClientFixture.h"
#include "Game/Common/Config.h"
#include "Game/Common/Const/AudioConst.h"
#include "Game/Common/Data/GameCfgDataProxy.h"
#include "Game/Common/Data/HeroDataProxy.h"
#include "Game/Common/Data/LeagueData.h"
#include "Game/Common/Data/PropDataProxy.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Common/Data/UILang.h"
#include "Game/Common/Data/WordData.h"
#include "Game/Common/Tools/SimpleAudio.h"
#include "Game/Common/Tools/SimpleCache.h"

namespace annals {
namespace {

using namespace testing;

// Gathers the ids in the order of the records, so that one comparison checks both content and
// order. It serves vectors and protobuf's repeated fields; the latter return their size as an int,
// hence the cast.
template <class Records>
std::vector<std::int64_t> idsOf(const Records& records)
{
    std::vector<std::int64_t> ids;
    ids.reserve(static_cast<std::size_t>(records.size()));
    for (const auto& record : records)
        ids.push_back(record.id());
    return ids;
}

struct Player : ClientFixture {
    // Logs in with heroes 11, 9 and 12, where `id` names the owned hero and `heroId` its table
    // row. Hero 9, with row 1, is the role itself. `more` is placed inside the team record.
    void logInWithHeroes(const std::string& more = {})
    {
        logIn("team { heros { id: 11 heroId: 11001 } heros { id: 9 heroId: 1 } heros { id: 12 heroId: 12001 }" + more
            + "}");
    }

    TeamData& team = client.teamData;
    HeroDataProxy& heroes = client.heroDataProxy;
    PropDataProxy& bag = client.propDataProxy;
};

TEST_F(Player, HeroPowerFollowsTheFormula)
{
    // The first four rows raise one value at a time, adding 30, 15 and 54. Growth values as far
    // out as INT32_MAX, -1 and 99 add nothing, so the 500 of the first row returns. Hero 999 has
    // no power, and a result too large for the type stops at its limit.
    const struct {
        int heroId, level, wiseup, strengthen;
        std::int64_t power;
    } cases[] = {{13001, 0, 0, 0, 500}, {13001, 1, 0, 0, 530}, {13001, 1, 1, 0, 545}, {13001, 1, 1, 1, 599},
        {13001, INT32_MAX, -1, 99, 500}, {12001, 1, 1, 0, 50}, {999, 1, 1, 1, 0}, {16001, 1, 1, 1, INT64_MAX}};
    for (const auto& [heroId, level, wiseup, strengthen, power] : cases)
        EXPECT_EQ(heroes.getHeroAbility(heroId, level, wiseup, strengthen), power) << heroId << ' ' << level;
}

TEST_F(Player, GrowthIsReadFromTheLevelTable)
{
    EXPECT_EQ(heroes.getHeroShowLvl(30, 0), "30");
    // With 1 as the second argument, level 30 shows as 1 again; INT32_MAX shows as 0 rather than
    // overflowing.
    EXPECT_EQ(heroes.getHeroShowLvl(30, 1), "1");
    EXPECT_EQ(heroes.getHeroShowLvl(INT32_MAX, 0), "0");
    EXPECT_EQ(heroes.getHeroWiseByLvl(32), -1);
    EXPECT_EQ(heroes.getHeroLvlDeltaExp(1), 0);
    EXPECT_THAT(heroes.getHeroStrongProps(1), ElementsAre(ItemCount{301, 5}));
    EXPECT_THAT(heroes.getHeroWiseupProps(0), ElementsAre(ItemCount{304, 2}));
    EXPECT_THAT(heroes.getHeroCfgById(11001).getHeroSkills(), ElementsAre(7, 8));
    EXPECT_EQ(heroes.allHeroNum(), 4);
}

TEST_F(Player, APageHoldsItsOwnedHeroesOnceAndAlwaysTheRole)
{
    // Even before a login the page holds one blank record, in the place of the role.
    EXPECT_THAT(idsOf(team.GetHerosByIndex(1)), ElementsAre(0));
    EXPECT_EQ(team.GetPower(), 0);

    // Page 6 falls back to page 1. Of the text for page 2 only one 12 survives: 187 is not owned,
    // the second 12 is a repeat and x is no number. The role's 9 is then added.
    logInWithHeroes("curInedx: 6 heroIndexs { index: 2 heroIds: '12,187,12,x' }");
    EXPECT_EQ(team.GetCurPageIndex(), 1);
    team.SetCurPageIndex(2);
    EXPECT_EQ(team.getMyCurTeamHeros(), ",12,9,");
    // Takes the table's id and returns the id of the owned hero.
    EXPECT_EQ(team.IsFightHero(12001), 12);
    EXPECT_FALSE(team.IsFightHero(11001));

    // Saving drops the 0, giving "11,9". Removing hero 11 afterwards leaves a 0 in its slot, so
    // the 9 does not move up.
    team.SetCampByIndex(2, {11, 0, 9});
    EXPECT_EQ(team.GetHeroOnlyIds(2)->heroids(), "11,9");
    EXPECT_THAT(idsOf(team.GetRestHeros()), ElementsAre(12));
    team.DelCampOnlyId(2, 11);
    EXPECT_THAT(team.GetCampByIndex(2), ElementsAre(0, 9));
    EXPECT_EQ(team.GetCurRolePower(), 1000);
}

TEST_F(Player, TeamPowerCountsTheCacheOnceItIsFilled)
{
    // Logging in twice shows that a login empties the cache. The first call after it gives 1180
    // and the next one 180, a difference of 1000, which is also the role's power. Hero 13 is on
    // the page but not owned, and adds nothing.
    for (int login = 0; login < 2; ++login) {
        logInWithHeroes("curInedx: 3 heroIndexs { index: 3 heroIds: '11,12,13' } teamAbility { power: 30 }");
        EXPECT_EQ(team.GetPower(), 1180);
        EXPECT_EQ(team.GetPower(), 180);
    }
    // The change lifts hero 11 from 100 to 110, and the cached team power has to follow by the
    // same 10.
    team.updateHeroInfo({.onlyId = 11, .strengthen = 1});
    EXPECT_EQ(team.getMyHeroDataById(11)->power(), 110);
    EXPECT_EQ(team.GetPower(), 190);
}

TEST_F(Player, HugeAmountsStopAtTheLimit)
{
    // Gold and team power start at the largest value, so any addition would overflow. The negative
    // amount leaves the experience at 1.
    logInWithHeroes("teamMoney { gold: 9223372036854775807 exp: 1 } teamAbility { power: 9223372036854775807 }");
    team.AddGold(1);
    team.AddExp(-5);
    EXPECT_EQ(client.playerData.getMyGold(), INT64_MAX);
    EXPECT_EQ(team.GetExp(), 1);
    EXPECT_EQ(team.GetPower(), INT64_MAX);
}

TEST_F(Player, HeroPushesAddReplaceAndRemove)
{
    logInWithHeroes();
    team.setAlreadyGotHeros({11001});
    // Hero 12 is already there: it causes the message and the complaint, but the rest of the push
    // still counts. Hero 20 is of a known kind and so not new. Heroes 21 and 22 share a new kind;
    // both are listed as new, while the kind is noted once.
    push<PushHeroData>(ServerID::NewHero, R"(status: "ADD" heroList { id: 12 heroId: 12001 }
        heroList { id: 20 heroId: 11001 } heroList { id: 21 heroId: 13001 } heroList { id: 22 heroId: 13001 })");
    EXPECT_THAT(takeMessages(), ElementsAre("id重复"));
    EXPECT_THAT(lines.takeComplaints(), SizeIs(1));
    EXPECT_THAT(idsOf(heroes.newHeroList), ElementsAre(21, 22));
    EXPECT_THAT(team.gotHeros.values(), ElementsAre(11001, 13001));

    // A replaced hero moves to the end of the list, which is why 11 comes last. The unknown 99 is
    // neither added nor a cause for complaint, and the status is matched with its case, so 'del'
    // removes nothing.
    push<PushHeroData>(ServerID::NewHero, "status: 'REP' heroList { id: 11 level: 2 } heroList { id: 99 }");
    push<PushHeroData>(ServerID::NewHero, "status: 'DEL' heroList { id: 20 } heroList { id: 99 }");
    push<PushHeroData>(ServerID::NewHero, "status: 'del' heroList { id: 21 }");
    EXPECT_THAT(idsOf(team.GetAllHeros()), ElementsAre(9, 12, 21, 22, 11));
    EXPECT_EQ(team.getMyHeroDataById(11)->level(), 2);
}

TEST_F(Player, TheBagTakesNewTotalsAndDropsWhatHasExpired)
{
    // Two stacks share prop 1 and add up to 2 + 3. The entry without a number is not shown, and
    // prop 77 appears only in the tab for everything.
    logIn(R"(pagData { propList { id: 1 propId: 1 num: 2 } propList { id: 2 propId: 1 num: 3 endTime: 2000 }
        propList { id: 3 propId: 10 num: 1 } propList { id: 4 propId: 77 num: 1 } propList { id: 5 propId: 2 } })");
    EXPECT_EQ(bag.getPropNumByPropId(1), 5);
    EXPECT_THAT(idsOf(bag.getMyPropsByType(BagTab::All)), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(idsOf(bag.getMyPropsByType(BagTab::Items)), ElementsAre(3));
    EXPECT_THAT(idsOf(bag.getMyPropsByType(BagTab::Training)), ElementsAre(1, 2));

    // Numbers in a push are new totals, not differences: stack 1 goes from 2 to 7, which makes 10
    // with the 3 of stack 2. An entry is known by both ids, so id 1 with prop 2 is a separate one.
    push<PushPropData>(
        ServerID::PropChge, "status: 'ADD' propList { id: 1 propId: 1 num: 7 } propList { id: 1 propId: 2 num: 1 }");
    // Despite its status, the push removes only what has no number left: entry 3 goes, entry 4
    // stays with 3, and the unknown entry 8 is not added.
    push<PushPropData>(ServerID::PropChge, R"(status: "DEL" propList { id: 3 propId: 10 }
        propList { id: 4 propId: 77 num: 3 } propList { id: 8 propId: 1 num: 1 })");
    EXPECT_EQ(bag.getPropNumByPropId(1), 10);
    EXPECT_EQ(bag.getPropNumByPropId(77), 3);

    // After two seconds the clock reaches the end time of 2000 milliseconds, so stack 2 expires.
    // Entry 5 stays in the bag although it holds nothing.
    wait(2);
    bag.clearOutOfDateProps();
    EXPECT_THAT(idsOf(bag.myProps()), ElementsAre(1, 4, 5, 1));
}

TEST_F(Player, TheTutorialStepIsSavedOnTheServer)
{
    // Starts one step before the final one, which the fixture's hook sets to 530.
    logIn("team { helpIndex: 529 }");
    EXPECT_TRUE(client.playerData.guideNotEnd());
    client.playerData.setMyGuideStep(finalGuideStep);
    EXPECT_FALSE(client.playerData.guideNotEnd());
    EXPECT_THAT(takeSent(), ElementsAre("Guide_Save 530"));
}

TEST(Calendar, MonthsHaveTheirGregorianLength)
{
    // 1900 and 2000 check the rule for centuries: only those divisible by 400 are leap years.
    const std::array<std::array<int, 3>, 6> cases{
        {{2016, 2, 29}, {2017, 2, 28}, {1900, 2, 28}, {2000, 2, 29}, {2016, 12, 31}, {2017, 4, 30}}};
    for (const auto& [year, month, days] : cases)
        EXPECT_EQ(PlayerData::getTotalDaysOfMonth(year, month), days) << year << "-" << month;
}

TEST_F(Player, TheGuildRecordIsBlankUntilTheHallAndANumberThatIsNoClassKeepsTheLeader)
{
    LeagueData& league = client.get<LeagueData>();
    EXPECT_EQ(league.GetLeagueBadgeId(), 0);
    EXPECT_EQ(league.GetLeagueBadgeLevel(), 0);
    EXPECT_EQ(league.GetLeagueFunds(), 0);
    EXPECT_FALSE(league.IsCaptain());

    // Class 5 is the leader. Numbers outside the classes are ignored and keep the 5, whereas 4 is
    // accepted and ends the leadership.
    league.SetMyClass(5);
    for (const int none : {0, 6, -1}) {
        league.SetMyClass(none);
        EXPECT_TRUE(league.IsCaptain()) << none;
    }
    league.SetMyClass(4);
    EXPECT_FALSE(league.IsCaptain());

    league.Init(recordOf<LeagueMainData>("league { logoId: 2 logoLevel: 4 gold: 7 }"));
    // A record without a guild must not wipe the one received before.
    league.Init(LeagueMainData());
    EXPECT_EQ(league.GetLeagueBadgeId(), 2);
    EXPECT_EQ(league.GetLeagueBadgeLevel(), 4);
    EXPECT_EQ(league.GetLeagueFunds(), 7);
}

TEST_F(Player, ConstantsAndTextsFallBackWhenMissing)
{
    const GameCfgDataProxy& constants = client.gameCfgDataProxy;
    EXPECT_EQ(constants.getMaxHeroNumPerTeam(), 1);
    EXPECT_EQ(constants.getPieceNumByFireHero(12001), 4);
    EXPECT_EQ(constants.getPieceNumByFireHero(13001), 1);
    EXPECT_THAT(constants.getDropValueByName("Gift"),
        ElementsAre(Property(&DropConfig::getMinNum, 5), Property(&DropConfig::getMinNum, 6)));
    EXPECT_THAT(constants.getDropValueByName("Missing"), IsEmpty());

    EXPECT_EQ(client.config.GetWord(101), "请求有误");
    // "Silent" has an empty text, which stays apart from the single blank returned for an id such
    // as -1.
    EXPECT_EQ(client.config.GetWord("Silent"), "");
    EXPECT_EQ(client.config.GetWord("Foreign"), " ");
    EXPECT_EQ(client.config.GetWord(-1), " ");

    // Names and texts are trimmed, and a written \n becomes a line break. The text ends at a
    // second equals sign, so "three" is lost. Lines without a sign or a name are skipped, and the
    // later "a" replaces the first but keeps its place.
    client.uiLang.init("a=old\r\n b = one\\ntwo =three\nplain\n=nameless\na=new");
    EXPECT_THAT(client.uiLang.texts().values(), ElementsAre("new", "one\ntwo"));

    // Each hit becomes one star whatever its length, and case matters, so "Bad" stays. The empty
    // entry between the commas blocks nothing. With the second argument set, a blank in the text
    // counts as blocked too.
    host.files.WriteContentToFile("Text/blockwords.txt", "外挂,,bad");
    const WordData words(client);
    EXPECT_EQ(words.maskBlockedWords("bad 外挂外挂 Bad"), "* ** Bad");
    EXPECT_FALSE(words.holdsBlockedWord("a b"));
    EXPECT_TRUE(words.holdsBlockedWord("a b", true));
}

TEST_F(Player, AMissingTableStopsStartUpWithItsName)
{
    // The folder is this test's own copy, so no other test loses the table. A second `Config` is
    // needed to read it after the removal; it reports the missing table by name but still serves
    // the others.
    std::filesystem::remove(assetDir.path() / "Configs/payment.json");
    const Config config(client);
    EXPECT_THAT([&] { config.awaitAll(); }, ThrowsMessage<TableError>(HasSubstr("payment.json")));
    EXPECT_THAT([&] { config.getPaymentData(); }, ThrowsMessage<TableError>(HasSubstr("payment.json")));
    EXPECT_EQ(config.getHerosData().size(), client.config.getHerosData().size());
    EXPECT_EQ(config.getHeroLvlupSubWake().row(1).integer("type"), 3);
}

TEST_F(Player, MusicStartsASecondLateAndObeysTheRolesSwitch)
{
    SimpleAudio& audio = client.simpleAudio;
    // Before the switches are loaded, no effect is heard.
    audio.PlayEffect("tap");
    EXPECT_THAT(host.sound.effects(), IsEmpty());

    audio.loadSwitches();
    // The second request replaces the first and starts the second anew. "fight" would have been
    // due at 1.0, yet at 1.4 nothing plays, and at 1.5 "explore" begins.
    audio.playScreenMusic("fight");
    wait(0.5);
    audio.playScreenMusic("explore");
    wait(0.9);
    EXPECT_EQ(host.sound.music(), "");
    wait(0.1);
    audio.playScreenMusic("explore");
    EXPECT_EQ(host.sound.music(), "explore");

    audio.PlayMusic("main");
    // Also calls off a start that is still waiting, so the long wait brings no music.
    audio.StopMusic();
    wait(2);
    EXPECT_EQ(host.sound.music(), "");

    // The setting is stored under the role's id, as in 42_soundBG, and takes effect only when the
    // switches are loaded again. Role 43 has no entry, which means on.
    client.playerData.SetRoleTeamId(42);
    client.simpleCache.setCache(SimpleCache::soundBG, "0");
    EXPECT_EQ(host.preferences.getString("42_soundBG"), "0");
    audio.loadSwitches();
    EXPECT_FALSE(client.audioConst.musicIsOn());
    client.playerData.SetRoleTeamId(43);
    audio.loadSwitches();
    EXPECT_TRUE(client.audioConst.musicIsOn());
}

} // namespace
} // namespace annals
