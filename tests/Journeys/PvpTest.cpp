/*
 * Plays the player battles: the hub, the arena and the brawl, with their counts, countdowns,
 * challenges, ranking, shop and rules. A test either takes the server's own replies or queues
 * records made by arenaWith() and brawlWith(), and then opens the module anew so that it asks for
 * them. PKFight pushes are counted in fights, which shows that a challenge led to a battle.
 * openAgain() empties the list of requests, so that the checks after it see what the taps sent.
 */
#include "Game/Common/Client.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Network/Network.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/ProgressBar.h"
#include "Records/Arena.pb.h"
#include "Records/Default.pb.h"
#include "Records/Funzion.pb.h"
#include "support/Journey.h"

#include <limits>

namespace annals {
namespace {

const std::string hub = "PVPMain(Clone)/Mode/Top/Panel/ScrollBG/ScrollView/Grid/";
const std::string arenaEntry = hub + "BarPVP1(Clone)/BarBtn";
const std::string brawlEntry = hub + "BarPVP2(Clone)/BarBtn";
const std::string arena = "ArenaMain(Clone)/Mode/";
const std::string arenaInfo = arena + "Top/Panel/InfoBG/";
const std::string rivals = arena + "Top/Panel/ScrollBG/ScrollView/Panel/Grid/";
const std::string brawl = "WorldBattleMain(Clone)/Mode/";
const std::string brawlInfo = brawl + "Top/Panel/InfoBG/";
const std::string opponents = brawl + "Top/Panel/ScrollBG/ScrollView/Panel/Grid/";

class Pvp : public Journey, public Object {
protected:
    void SetUp() override
    {
        play();
        client().network.onPush(ServerID::PKFight, owned([this] { ++fights; }));
    }

    /// Opens the hub from the navigation bar, its request answered with this.
    void openHubWith(const PVPMainData& data)
    {
        answer(ServerID::PVP, data);
        tap("ComMain(Clone)/Bottom/Panel2/Grid/btn04");
        waitFor(ModuleName::PVP);
        wait(0.1);
    }

    /// Opens a module anew, so that it asks for its data.
    void openAgain(ModuleName module)
    {
        // A module that is already open is first left for the main one, since the data is asked
        // for on opening.
        if (isOpen(module))
            open(ModuleName::MAIN);
        open(module);
        wait(0.1);
        sent();
    }

    // Builds an arena with the player at rank 40. A rival's rank equals its team id, so 33 appears
    // twice in "ArenaPK 33Ω33Ω40", followed by the player's own rank. The count is of challenges
    // used, not left: 3 shows as 7. The lock time is in seconds.
    ArenaMainData arenaWith(int count, std::int64_t lockTime, const std::vector<std::int64_t>& teamIds)
    {
        ArenaMainData data;
        data.mutable_myarena()->set_rank(40);
        data.mutable_myarena()->set_count(count);
        data.mutable_myarena()->set_locktime(lockTime);
        for (const std::int64_t teamId : teamIds) {
            ArenaFightData& rival = *data.add_fightlist();
            rival.set_teamid(teamId);
            rival.set_teamname(fmt::format("对手{}", teamId));
            rival.set_rank(static_cast<int>(teamId));
            rival.mutable_ability()->set_power(1000);
        }
        return data;
    }

    // Here the count is of challenges left, unlike in the arena. A status of 1 marks an opponent
    // as beaten, which disables its button and fills the victory bar; the 600 seconds show as
    // 00:10:00.
    FunzionMainData brawlWith(int fightCount, const std::vector<std::pair<std::int64_t, int>>& entries)
    {
        FunzionMainData data;
        data.set_fightcount(fightCount);
        data.set_refreshsecond(600);
        for (const auto& [teamId, status] : entries) {
            FunzionOpponentData& opponent = *data.add_opponentslist();
            opponent.set_teamid(teamId);
            opponent.set_teamname(fmt::format("对手{}", teamId));
            opponent.set_status(status);
            opponent.set_power(500);
        }
        return data;
    }

    float winsShown() { return find(brawl + "Bottom/Panel/VictoryBar")->get<ProgressBar>()->value(); }
    std::int64_t ownId() { return client().playerData.GetRoleTeamId(); }

    int fights = 0;
};

TEST_F(Pvp, TheHubCountsInSixtyFourBitsWhateverTheServerSends)
{
    PVPMainData data;
    // The hub shows ten less the count, 10 + 2147483648 = 2147483658, which does not fit into 32
    // bits.
    data.set_arenacount(std::numeric_limits<int>::min());
    openHubWith(data);
    EXPECT_EQ(text(arenaEntry + "/SpriteBG/Count"), "2147483658/10");
}

TEST_F(Pvp, TheHubShowsStandingsAndCountsDown)
{
    PVPMainData data;
    data.set_arenarank(12);
    // The arena sends challenges used and the brawl those left, so 4 shows as 6/10 and 7 as 7/10.
    data.set_arenacount(4);
    data.set_funzioncount(7);
    data.set_funzionrefreshsecond(125);
    openHubWith(data);
    EXPECT_EQ(text(arenaEntry + "/SpriteBG/Rank"), "12");
    EXPECT_EQ(text(arenaEntry + "/SpriteBG/Count"), "6/10");
    EXPECT_EQ(text(brawlEntry + "/SpriteBG/Count"), "7/10");
    EXPECT_EQ(text(brawlEntry + "/SpriteBG/Time"), "00:02:05");
    wait(3);
    EXPECT_EQ(text(brawlEntry + "/SpriteBG/Time"), "00:02:02");
    // Together with the 3 seconds before, this goes past the 125 the server gave; the clock has to
    // stop at zero.
    wait(125);
    EXPECT_EQ(text(brawlEntry + "/SpriteBG/Time"), "00:00:00");

    tap(brawlEntry);
    waitFor(ModuleName::WB);
    tap(brawl + "Bottom/Panel/BtnBack");
    waitFor(ModuleName::PVP);
    tap("PVPMain(Clone)/Mode/Bottom/Panel/BtnBack");
    waitFor(ModuleName::MAIN);
}

using PvpGates = Journey;

TEST_F(PvpGates, LockedDoorsNameTheirGates)
{
    // This fixture is the plain Journey because Pvp's SetUp would already have started an ordinary
    // player, for whom the doors are open.
    playNewcomerWithoutTutorial();
    open(ModuleName::PVP);
    const std::pair<std::string, std::string> doors[] = {{arenaEntry, "2-5"}, {brawlEntry, "3-5"}};
    for (const auto& [door, gate] : doors) {
        tap(door);
        EXPECT_THAT(messages(), ElementsAre("通关 " + gate + " 后开放")) << door;
        // Lets the message leave the screen, or the next door's check would find two.
        wait(1.8);
    }
    EXPECT_TRUE(isOpen(ModuleName::PVP));
}

TEST_F(Pvp, AnArenaChallengeIsFoughtThenCoolsDown)
{
    openAgain(ModuleName::PVP);
    tap(arenaEntry);
    waitFor(ModuleName::AR);
    wait(0.1);
    EXPECT_EQ(text(arenaInfo + "ChallengeTimes"), "10");
    EXPECT_EQ(text(arenaInfo + "ChallengeCD"), "00:00:00");
    EXPECT_EQ(text(arenaInfo + "RankingNum"), "97");
    ASSERT_EQ(find(rivals)->childCount(), 5);
    // Read before the fight, because the player takes this rank over from 97 and the list changes
    // with it.
    const std::string rank = text(rivals + "Rival4/RankNum");
    scrollTo(rivals + "Rival4/Btn");
    sent();

    tap(rivals + "Rival4/Btn");
    wait(0.1);
    const std::vector<std::string> asked = sent();
    ASSERT_EQ(asked.size(), 2U);
    // A challenge asks for the arena again before it sends ArenaPK with the rival's rank, a number
    // and the player's own rank.
    EXPECT_EQ(asked[0], "Arena");
    EXPECT_THAT(asked[1], testing::MatchesRegex("ArenaPK " + rank + "Ω[0-9]+Ω97"));
    EXPECT_EQ(fights, 1);

    openAgain(ModuleName::AR); // as the battle's result screen does
    EXPECT_EQ(text(arenaInfo + "ChallengeTimes"), "9");
    EXPECT_EQ(text(arenaInfo + "RankingNum"), rank);
    // The lock lasts two minutes; 1:59 is accepted because a second may tick away while the module
    // opens.
    EXPECT_THAT(text(arenaInfo + "ChallengeCD"), testing::MatchesRegex("00:0(2:00|1:59)"));
    tap(rivals + "Rival0/Btn");
    EXPECT_THAT(messages(), ElementsAre("挑战冷却时间未结束"));
    EXPECT_THAT(sent(), IsEmpty());
    wait(121);
    EXPECT_EQ(text(arenaInfo + "ChallengeCD"), "00:00:00");
}

TEST_F(Pvp, TheChallengesLeftStayWithinTheDaysWhateverTheCount)
{
    // Ten less the count is held between 0 and 10: the smallest int and -1 would give more than
    // ten, and the largest int would fall far below zero.
    for (const auto& [count, left] : std::initializer_list<std::pair<int, std::string_view>>{
             {std::numeric_limits<int>::min(), "10"}, {-1, "10"}, {std::numeric_limits<int>::max(), "0"}}) {
        answer(ServerID::Arena, arenaWith(count, 0, {31}));
        openAgain(ModuleName::AR);
        EXPECT_EQ(text(arenaInfo + "ChallengeTimes"), left) << count;
    }
}

TEST_F(Pvp, AnArenaWithoutRivalsShowsTheQuietPicture)
{
    const std::string quiet = arena + "Top/Panel/ScrollBG/Quiet";
    // The player's own entry is no rival, so a list that holds nothing else counts as empty.
    const std::pair<std::vector<std::int64_t>, bool> cases[] = {{{}, true}, {{ownId()}, true}, {{31}, false}};
    for (const auto& [teamIds, empty] : cases) {
        answer(ServerID::Arena, arenaWith(0, 0, teamIds));
        openAgain(ModuleName::AR);
        EXPECT_EQ(visible(quiet), empty) << teamIds.size();
    }
}

TEST_F(Pvp, TheDailyLimitStopsAChallengeAndTheOwnEntryKeepsItsPlace)
{
    // Twelve used of ten shows 0, not -2. The tap still asks for the arena, but no ArenaPK
    // follows.
    answer(ServerID::Arena, arenaWith(12, 0, {31, 32}));
    openAgain(ModuleName::AR);
    EXPECT_EQ(text(arenaInfo + "ChallengeTimes"), "0");
    tap(rivals + "Rival0/Btn");
    EXPECT_THAT(messages(), ElementsAre("挑战次数不足"));
    EXPECT_THAT(sent(), ElementsAre("Arena"));

    answer(ServerID::Arena, arenaWith(3, 90, {31, ownId(), 33}));
    openAgain(ModuleName::AR);
    EXPECT_EQ(text(arenaInfo + "ChallengeTimes"), "7");
    EXPECT_EQ(text(arenaInfo + "ChallengeCD"), "00:01:30");
    // The own entry, second in the list, is skipped without closing the gap, so the third rival is
    // still Rival2.
    EXPECT_FALSE(exists(rivals + "Rival1"));
    // This reply lists rival 31 alone, and the challenge below still goes to 33, the rival the
    // player sees and taps.
    answer(ServerID::Arena, arenaWith(3, 0, {31}));
    wait(90);
    tap(rivals + "Rival2/Btn");
    EXPECT_THAT(sent(), ElementsAre("Arena", "ArenaPK 33Ω33Ω40"));
}

TEST_F(Pvp, TheRankingOutlivesTheArenaAndTheShopAndRulesClose)
{
    openAgain(ModuleName::AR);
    tap(arena + "Bottom/Panel/BtnRanking");
    wait(0.1);
    EXPECT_EQ(find("ComPlayerRankListPane(Clone)/ScrollView/Panel/Grid")->childCount(), 51); // and its hidden row
    EXPECT_TRUE(exists("ScreenMask_ArenaRank"));
    open(ModuleName::PVP);
    // The ranking lies on a mask of its own and stays up when the arena is left. Closing it from
    // the hub has to remove that mask too, or it would go on covering the arena's entry tapped
    // next.
    tap("ComPlayerRankListPane(Clone)/closeBtn");
    EXPECT_FALSE(exists("ComPlayerRankListPane(Clone)"));
    EXPECT_FALSE(exists("ScreenMask_ArenaRank"));
    tap(arenaEntry);
    waitFor(ModuleName::AR);
    wait(0.1);

    tap(arena + "Bottom/Panel/BtnExchange");
    wait(0.1);
    const std::string shop = "ArenaMain(Clone)/ComShopPane(Clone)/";
    EXPECT_EQ(text(shop + "title"), "兑换奖励");
    EXPECT_EQ(find(shop + "ScrollView/Panel/Grid")->childCount(), 9);
    const std::string stock = text(shop + "mny/own_suipian");
    sent();
    tap(shop + "ScrollView/Panel/Grid/HeroBarBase(Clone)/buyBtn");
    tap("CfmPanel(Clone)/MainPanel/OkBtn");
    wait(0.1);
    EXPECT_THAT(messages(), Contains("购买成功"));
    EXPECT_THAT(sent(), ElementsAre(testing::MatchesRegex("ShopPkBuy [0-9]+Ω1")));
    // The stock label catches up about a second after a purchase. The hero bought here costs 600.
    wait(1);
    EXPECT_EQ(text(shop + "mny/own_suipian"), std::to_string(std::stoi(stock) - 600));
    touch({0, 0}); // the new hero flies away
    wait(1);
    tap(shop + "closeBtn");
    EXPECT_FALSE(exists("ArenaMain(Clone)/ComShopPane(Clone)"));

    const std::string drawer = arenaInfo + "BtnInfo/Normal/DrawerAR(Clone)/Panel/Animation";
    tap(arenaInfo + "BtnInfo");
    wait(0.5);
    EXPECT_TRUE(visible(drawer));
    // A touch outside the drawer slides it back in, and the back button must be free again
    // afterwards.
    touch({0, -200});
    wait(0.5);
    EXPECT_FALSE(visible(drawer));
    EXPECT_TRUE(tappable(arena + "Bottom/Panel/BtnBack"));
    tap(arena + "Bottom/Panel/BtnBack");
    waitFor(ModuleName::PVP);
}

TEST_F(Pvp, RulesStillOutWhenAnotherScreenComesLeaveNothingThatBlocksTaps)
{
    openAgain(ModuleName::WB);
    tap(brawlInfo + "BtnInfo"); // as a battle comes, say
    // The module changes with no wait after the tap, while the rules are still on their way out.
    // Their mask has to go with them, or it would swallow the taps on the main screen.
    open(ModuleName::MAIN);
    EXPECT_FALSE(exists("ScreenMask(Clone)"));
    EXPECT_TRUE(tappable("MainMain(Clone)/Mode/Bottom/Panel/Risk"));
}

TEST_F(Pvp, ABrawlChallengeMarksTheOpponentAndAPaidRefreshDealsAgain)
{
    openAgain(ModuleName::WB);
    ASSERT_EQ(find(opponents)->childCount(), 10);
    const std::string quiet = "WorldBattleMain(Clone)/Mode/Top/Panel/ScrollBG/Quiet";
    EXPECT_FALSE(visible(quiet));
    EXPECT_EQ(text(brawlInfo + "ChallengeTimes"), "10");
    tap(opponents + "Opponent0/Btn");
    wait(0.1);
    EXPECT_THAT(sent(), ElementsAre("WBPK 0"));
    EXPECT_EQ(fights, 1);

    openAgain(ModuleName::WB);
    EXPECT_EQ(text(brawlInfo + "ChallengeTimes"), "9");
    // Marked, or not, as the battle went.
    EXPECT_EQ(tappable(opponents + "Opponent0/Btn"), winsShown() == 0);

    tap(brawlInfo + "BtnRefresh");
    EXPECT_EQ(text("CfmPanel(Clone)/MainPanel/text"), "本次刷新需要消耗 100 血钻，确定吗？");
    tap("CfmPanel(Clone)/MainPanel/OkBtn");
    wait(0.1);
    EXPECT_THAT(sent(), ElementsAre("WBRefresh", "WB"));
    EXPECT_TRUE(tappable(opponents + "Opponent0/Btn"));
    EXPECT_FLOAT_EQ(winsShown(), 0);

    // A refused refresh still asks for the list, which may be empty.
    answer(ServerID::WB, brawlWith(5, {}));
    answer(ServerID::WBRefresh, DefaultData());
    tap(brawlInfo + "BtnRefresh");
    tap("CfmPanel(Clone)/MainPanel/OkBtn");
    wait(0.1);
    EXPECT_EQ(find(opponents)->childCount(), 0);
    EXPECT_TRUE(visible(quiet));
    EXPECT_EQ(text(brawlInfo + "ChallengeTimes"), "5");
    EXPECT_EQ(text(brawlInfo + "ChallengeCD"), "00:10:00");
}

TEST_F(Pvp, TheBrawlCountsEveryEntryAndRefusesWithoutChallenges)
{
    // These five and the seven below make twelve entries, of which eleven show because the own one
    // is skipped. Four have status 1, the own one among them, and the bar reads 0.4, so it counts
    // the hidden entry and measures against ten, not twelve.
    std::vector<std::pair<std::int64_t, int>> entries{{31, 1}, {32, 1}, {ownId(), 1}, {34, 0}, {35, 1}};
    for (int i = 0; i < 7; ++i)
        entries.emplace_back(40 + i, 0);
    answer(ServerID::WB, brawlWith(3, entries));
    openAgain(ModuleName::WB);
    EXPECT_EQ(find(opponents)->childCount(), 11);
    EXPECT_FALSE(exists(opponents + "Opponent2"));
    EXPECT_FLOAT_EQ(winsShown(), 0.4F);
    EXPECT_FALSE(tappable(opponents + "Opponent0/Btn"));
    EXPECT_TRUE(tappable(opponents + "Opponent3/Btn"));
    tap(opponents + "Opponent3/Btn");
    // The number sent is the entry's place in the server's list. The gap left by Opponent2 keeps
    // the two in step.
    EXPECT_THAT(sent(), ElementsAre("WBPK 3"));
    wait(0.1);

    // Eight more wins make twelve, and the bar has to stop at 1 rather than reach 1.2. With no
    // challenges left, the tap brings a message and sends nothing.
    for (int i = 0; i < 8; ++i)
        entries.emplace_back(50 + i, 1);
    answer(ServerID::WB, brawlWith(0, entries));
    openAgain(ModuleName::WB);
    EXPECT_FLOAT_EQ(winsShown(), 1);
    tap(opponents + "Opponent3/Btn");
    EXPECT_THAT(messages(), ElementsAre("挑战次数不足"));
    EXPECT_THAT(sent(), IsEmpty());
}

} // namespace
} // namespace annals
