/*
 * Plays whole battles through the client's screens and checks what the player sees and what the
 * client sends and stores. Most tests build a BattleData, push it, let it run to WIN or FAIL, then
 * tap through the result back to the home screen or the guild battlefield. The fixtures differ in
 * how the client starts: Battle enters the game in its SetUp, the early defeats and the local
 * battle start inside their tests, and the tutorial fixture starts a new player with the guide
 * running. Tests that loop over cases reuse one client, so each pass has to leave it ready for the
 * next.
 */
#include "Game/Common/Client.h"
#include "Game/Common/Config.h"
#include "Game/Common/Const/MVCConst.h"
#include "Game/Common/Data/FBData.h"
#include "Game/Common/Data/HeroDataProxy.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Common/Hooks.h"
#include "Game/Common/Network/Network.h"
#include "Game/Common/Tools/SimpleCache.h"
#include "Game/Common/UI/ViewManager.h"
#include "Game/Fight/Logic/BaseAction.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/ProgressBar.h"
#include "Journeys/BattleJourney.h"
#include "Records/Default.pb.h"
#include "Records/LeagueFight.pb.h"
#include "StandIn/Core/Campaign.h"
#include "StandIn/Core/World.h"
#include "StandIn/Server.h"

#include <fmt/format.h>

namespace annals {
namespace {

const std::string field = "FightMain(Clone)/";
const std::string victory = "FightVictoryMain(Clone)/";
const std::string defeat = "FightFailureMain(Clone)/";
// The path below the root of a rewards panel, the same for both panels, so it is appended to the
// victory screen's path and the panel's name.
const std::string awards = "Mode/Center/Panel/";

class Battle : public BattleJourney {
protected:
    void SetUp() override { play(); }

    // Reads the campaign from the server's world, so the tests compare against the server's
    // progress and not the client's copy. The stage is filled through the captured reference
    // inside the run.
    standin::Stage frontier()
    {
        standin::Stage stage;
        server().run([&](standin::World& world) {
            stage = standin::Campaign(world.player(client().playerData.GetRoleTeamId())).frontier(12);
        });
        return stage;
    }

    float bar(const std::string& panel)
    {
        return find(field + "Top/Panel/" + panel + "/hpBar")->get<ProgressBar>()->value();
    }
};

TEST_F(Battle, AWonGateFightPaysItsRewardsAndLeadsOnToTheNextGate)
{
    ASSERT_EQ(frontier(), standin::Stage::at(12, 1));
    // Until its lock has run out, the gate is refused.
    const std::int64_t lock = client().config.getGatesData().rows(11201).front().integer("gate_lock_time");
    sent();
    client().network.ReqFightFB();
    wait(0.2);
    EXPECT_FALSE(isOpen(ModuleName::FIGHT));
    // Together with the 0.2 seconds above, this waits slightly longer than the whole lock.
    wait(static_cast<double>(lock));
    // Called for its effect: it drops what was recorded so far, so that the check below sees the
    // second attempt's request alone.
    sent();
    client().network.ReqFightFB();
    EXPECT_THAT(sent(), ElementsAre("Fight"));
    waitFor(ModuleName::FIGHT);
    EXPECT_EQ(text(field + "Top/Panel/EnemyInfo/RoleName"), "智伯索地");
    EXPECT_EQ(text(field + "Top/Panel/RoundInfo/GateTitle"), "12-1");
    playToTheEnd();
    ASSERT_TRUE(isOpen(ModuleName::WIN));
    EXPECT_EQ(frontier(), standin::Stage::at(12, 2));

    tap(victory + "ShadeView/Panel/Collider");
    const std::string panel = victory + "FightOverAwards(Clone)/" + awards;
    EXPECT_EQ(text(panel + "Grid/ExpNum"), "+5100");
    EXPECT_EQ(text(panel + "Grid/GoldNum"), "+10200");
    EXPECT_FALSE(visible(panel + "Grid/GemNum"));
    EXPECT_FALSE(visible(panel + "Grid/PowerNum"));
    EXPECT_EQ(find(panel + "ScrollViewBG/ScrollView/Panel/Grid")->childCount(), 1);
    wait(1);
    tap(panel + "BtnGain");
    waitFor(ModuleName::MAIN);
    EXPECT_THAT(modules(), Not(Contains("Fight")));
}

// No end report is set here, so the win flag keeps its default of false and the battle counts as
// lost.
TEST_F(Battle, TheSkipEndsTheBattleAtOnceAndADefeatLeadsBack)
{
    BattleData battle = battleOf(5, 5);
    for (int round = 1; round <= 4; ++round) {
        report(battle, round, true, 100001, "50101");
        report(battle, round, false, 100001, "50201");
    }
    pushBattle(battle);
    wait(2.5);
    // Something must be under way before the skip, or the empty queue after it would prove
    // nothing. The wait above has to be long enough for a blow to begin and too short for all
    // eight to finish.
    ASSERT_FALSE(fight().getActionManager()->beganQueue().empty());
    tap(field + "Bottom/Panel/BtnBack");
    EXPECT_TRUE(fight().getActionManager()->beganQueue().empty());
    waitFor(ModuleName::FAIL);
    EXPECT_FALSE(fight().rewards);
    // The battle stays under its result.
    EXPECT_TRUE(isOpen(ModuleName::FIGHT));

    tap(defeat + "ShadeView/Panel/Collider");
    waitFor(ModuleName::MAIN);
    EXPECT_FALSE(isOpen(ModuleName::FIGHT));
}

TEST_F(Battle, ThreeFigurePropertiesStayClearOfTheNextIcon)
{
    constexpr int large = 999;
    BattleData battle = battleOf(1, 1);
    for (BattleTeamData* team : {battle.mutable_hometeam(), battle.mutable_awayteam()}) {
        TeamAbilityData& ability = *team->mutable_teamability();
        ability.set_xg(large);
        ability.set_fy(large);
        ability.set_sb(large);
        ability.set_wz(large);
    }
    pushBattle(battle);
    wait(0.2);
    // Pairs each number with the icon it must not touch. The last number has no icon after it, so
    // it is held against its own, and the check of the panel's right edge covers its other side.
    const std::pair<const char*, const char*> nextTo[] = {
        {"atkNum", "IconDef"}, {"defNum", "IconDodge"}, {"dodgeNum", "IconKing"}, {"kingNum", "IconKing"}};
    for (const std::string team : {"HeroInfo", "EnemyInfo"}) {
        const std::string panel = field + "Top/Panel/" + team + "/";
        for (const auto& [number, icon] : nextTo) {
            SCOPED_TRACE(panel + number);
            ASSERT_EQ(text(panel + number), std::to_string(large));
            const Ref<Node> label = find(panel + number);
            // The label's bounds are in its node's own space, so they are brought into world space
            // before they are compared with the icon's rectangle. This measures the text as
            // written, which may be wider than the node.
            const Rect written = label->worldTransform().bounds(label->require<Label>()->bounds());
            EXPECT_TRUE(written.intersected(find(panel + icon)->worldRect()).empty());
            EXPECT_LE(written.right, find(panel)->worldRect().right);
        }
    }
}

// Awards of the same id are added up: 100 and 50 of 1002 show as +150. In the second case 1001,
// 1003 and 1004 fill their labels, while 21001 and 1021 become the two entries of the grid. The
// panel differs too: FightOverAwards2 comes without such entries, FightOverAwards with them.
TEST_F(Battle, TheRewardsPanelShowsWhatWasWon)
{
    const struct {
        std::vector<std::pair<int, int>> awards;
        std::string panel;
        std::vector<std::string> shown;
        int items;
    } cases[] = {
        {{{1002, 100}, {1002, 50}}, "FightOverAwards2", {"", "+150", "", ""}, 0},
        {{{1001, 7}, {1003, 9}, {1004, 2}, {21001, 1}, {1021, 3}}, "FightOverAwards", {"+7", "", "+9", "+2"}, 2},
    };
    for (const auto& [won, panel, shown, items] : cases) {
        BattleData battle = battleOf(1, 1);
        win(battle);
        for (const auto& [id, count] : won) {
            BattleAwardData& award = *battle.mutable_endreport()->add_awards();
            award.set_propid(id);
            award.set_num(count);
        }
        pushBattle(battle);
        playToTheEnd();
        tap(victory + "ShadeView/Panel/Collider");
        const std::string at = fmt::format("{}{}(Clone)/{}", victory, panel, awards);
        const char* labels[] = {"ExpNum", "GoldNum", "GemNum", "PowerNum"};
        // A hidden label counts as an empty string, so "" in a case means that the player must not
        // see that label.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(visible(at + "Grid/" + labels[i]) ? text(at + "Grid/" + labels[i]) : "", shown[i]) << labels[i];
        EXPECT_EQ(find(at + "ScrollViewBG/ScrollView/Panel/Grid")->childCount(), items);
        wait(1);
        tap(at + "BtnClose");
        waitFor(ModuleName::MAIN);
    }
}

// Each pass enters the battlefield first, fights, and leaves by another way. All ways end on the
// battlefield again, so only the count of join requests tells them apart.
TEST_F(Battle, OnTheGuildBattlefieldEveryWayBackAsksToJoinAgainButTheRewardsButtons)
{
    LeagueFightBattlePKMainData ground;
    auto& team = *ground.add_teamlist();
    team.mutable_position()->set_teamid(client().playerData.GetRoleTeamId());
    team.mutable_position()->set_x(3);
    team.mutable_position()->set_y(8);
    team.set_heroid(11001);
    team.set_name("青史客");
    team.set_myleauge(true);

    const std::string panel = victory + "FightOverAwards2(Clone)/";
    const struct {
        const char* way;
        bool won, rewards, joins;
        std::string tapped;
    } cases[] = {
        {"a defeat", false, false, true, defeat + "ShadeView/Panel/Collider"},
        {"a victory without rewards", true, false, true, victory + "ShadeView/Panel/Collider"},
        {"outside the rewards", true, true, true, ""},
        {"the rewards' close", true, true, false, panel + awards + "BtnClose"},
        {"the rewards' gain", true, true, false, panel + awards + "BtnGain"},
    };
    for (const auto& [way, won, rewards, joins, tapped] : cases) {
        push(ServerID::LeaguePVPFighting, ground);
        waitFor(ModuleName::LeaguePVPFighting);
        BattleData battle = battleOf(1, 1);
        win(battle, won);
        if (rewards) {
            BattleAwardData& award = *battle.mutable_endreport()->add_awards();
            award.set_propid(1002);
            award.set_num(100);
        }
        pushBattle(battle);
        playToTheEnd();
        if (rewards) {
            tap(victory + "ShadeView/Panel/Collider");
            wait(1);
        }
        // The order matters: older requests are dropped and the join's answer is laid ready before
        // the tap, since the tap may send the request at once.
        sent();
        answer(ServerID::LeaguePVPJoin, DefaultData{});
        if (tapped.empty())
            touch({0, screenArea().top - 68}); // above the panel, on its shade
        else
            tap(tapped);
        waitFor(ModuleName::LeaguePVPFighting);
        wait(0.1);
        // Counts by name, so other requests sent on the way back do not disturb the result.
        EXPECT_EQ(std::ranges::count(sent(), "LeaguePVPJoin"), joins ? 1 : 0) << way;
        if (!joins)
            requests(); // the join answered for nobody
    }
}

TEST_F(Battle, AVictoryWithoutRewardsLeavesAtTheFirstTap)
{
    BattleData battle = battleOf(2, 2);
    win(battle);
    pushBattle(battle);
    playToTheEnd();
    ASSERT_TRUE(isOpen(ModuleName::WIN));
    tap(victory + "ShadeView/Panel/Collider");
    waitFor(ModuleName::MAIN);
}

TEST_F(Battle, TheDisplayShowsTheRoundAndEachSidesLife)
{
    BattleData battle = battleOf(3, 3, 1000);
    battle.mutable_awayteam()->mutable_teamability()->set_power(0);
    battle.mutable_hometeam()->mutable_teamability()->set_xg(7);
    // Reports exist for rounds 7 and 10 alone, which shows that the display follows the report's
    // round and pads it to two digits.
    report(battle, 7, true, 100001, "50101", 400);
    report(battle, 10, false, 100001, "50201", 2500);
    pushBattle(battle);
    EXPECT_EQ(text(field + "Top/Panel/HeroInfo/atkNum"), "7");
    EXPECT_EQ(text(field + "Top/Panel/HeroInfo/hpBar/power"), "1000");
    // A side without life shows an empty bar.
    EXPECT_EQ(bar("EnemyInfo"), 0);

    waitUntil([this] { return text(field + "Top/Panel/RoundInfo/RoundNum/Word") == "07"; }, "round 7");
    waitUntil([this] { return text(field + "Top/Panel/RoundInfo/RoundNum/Word") == "10"; }, "round 10");
    // Only the away side's blow can change this number: the home side's 400 falls on the enemy.
    // The 2500 meets a life of 1000, which must stop at 0 and not go to -1500.
    waitUntil([this] { return text(field + "Top/Panel/HeroInfo/hpBar/power") != "1000"; }, "the blow");
    // More damage than there is life leaves nothing, and the battle goes on.
    EXPECT_EQ(text(field + "Top/Panel/HeroInfo/hpBar/power"), "0");
    EXPECT_EQ(bar("HeroInfo"), 0);
    // Retrieve adds and Miss takes away: 0 + 1500 gives 1500, then 1500 - 600 gives 900. The life
    // may rise above the 1000 it began with, but the bar stays at 1.
    fight().updateHP(TeamSide::Left, 1500, FightNumExtra::Retrieve);
    EXPECT_EQ(text(field + "Top/Panel/HeroInfo/hpBar/power"), "1500");
    EXPECT_EQ(bar("HeroInfo"), 1);
    fight().updateHP(TeamSide::Left, 600, FightNumExtra::Miss);
    EXPECT_EQ(text(field + "Top/Panel/HeroInfo/hpBar/power"), "900");
    playToTheEnd();
}

TEST_F(Battle, ASecondBattleReplacesTheFirst)
{
    BattleData first = battleOf(25, 25);
    report(first, 1, true, 100001, "50101");
    pushBattle(first);
    wait(1.5);
    BattleData second = battleOf(2, 30);
    report(second, 1, false, 100001, "50201");
    pushBattle(second);
    // The first battle's manager may already have satisfied pushBattle, so this gives the second
    // battle time to take the field before the figures are counted.
    wait(0.1);
    // The first battle's figures are gone; the second team of 30 stands 25.
    EXPECT_EQ(find(field + "ActorObjects/Teammate")->childCount(), 2);
    EXPECT_EQ(find(field + "ActorObjects/Enemy")->childCount(), 25);
    EXPECT_EQ(fight().GetTeamNums(), std::pair(2, 25));
    playToTheEnd();
    EXPECT_TRUE(isOpen(ModuleName::FAIL));
}

TEST_F(Battle, OnlyAWinInTheFrontierChapterOpensTheNextOne)
{
    FBData& fb = client().fbData;
    const int frontierChapter = fb.GetLastChapterId();
    // Strong enough for the next chapter, which only the frontier's win may open.
    ASSERT_GE(client().teamData.GetPower(), fb.GetChapterPower(FBData::GetChapterIdRPC2(frontierChapter + 1)));
    // The progress is set anew in each pass, so both start from the same frontier. A win in
    // chapter 5 must leave it where it is, and a win in the frontier chapter must raise it by one.
    for (const int fought : {5, frontierChapter}) {
        fb.SetLastChapterId(frontierChapter);
        fb.SetCurChapterId(fought);
        fb.SetCurHardLevel(1);
        fb.SetLastHardLevel(1);
        fb.SetLastHouseId(5);
        ASSERT_EQ(fb.GetLastHouseId(), 5);
        // As when the battle was asked for from the dungeon screen.
        client().viewManager.navigation.push_back(ModuleName::FB);
        BattleData battle = battleOf(1, 1);
        win(battle);
        pushBattle(battle);
        playToTheEnd();
        EXPECT_EQ(fb.GetLastChapterId(), fought == frontierChapter ? frontierChapter + 1 : frontierChapter) << fought;
        // Undoes the FB entry pushed above: with all views closed and MAIN last in the navigation,
        // the next pass starts from the home screen.
        client().viewUtil.closeAllViews();
        client().viewManager.navigation.push_back(ModuleName::MAIN);
        open(ModuleName::MAIN);
    }
}

TEST_F(Battle, HeroesGainedDuringABattleWaitForItsEndAndShowLatestFirst)
{
    const std::vector<std::int64_t> fresh = heroesNeverOwned(3);
    ASSERT_EQ(fresh.size(), 3u);
    BattleData battle = battleOf(5, 5);
    report(battle, 1, true, 100001, "50101");
    win(battle);
    pushBattle(battle);
    // The heroes come one at a time with a pause between, so that their order is certain when it
    // is checked in reverse below.
    for (const std::int64_t heroId : fresh) {
        gainHeroes({heroId});
        wait(0.5);
    }
    EXPECT_FALSE(isOpen(ModuleName::HP));
    playToTheEnd();
    // The result screen still holds the heroes back; the tap that leaves it lets them appear.
    EXPECT_FALSE(isOpen(ModuleName::HP));

    tap(victory + "ShadeView/Panel/Collider");
    waitFor(ModuleName::HP);
    const std::string name = "HeroPropMain(Clone)/Mode/Top/Panel1/heroBG/BG/HeroName";
    // Gained as first, second, third, they show as third, second, first. Each tap on the back
    // button brings up the next, and after the last the screen stays closed.
    for (auto heroId = fresh.rbegin(); heroId != fresh.rend(); ++heroId) {
        EXPECT_EQ(text(name), client().heroDataProxy.getHeroCfgById(*heroId).getHeroName());
        tap("HeroPropMain(Clone)/Mode/Bottom/Panel/BtnBack");
        wait(0.2);
    }
    wait(0.3);
    EXPECT_FALSE(isOpen(ModuleName::HP));
}

using EarlyDefeats = BattleJourney;

// The count goes on past the hints: the third defeat is still stored as 3, but no hint follows it.
TEST_F(EarlyDefeats, AreCountedAndTheFirstTwoAreFollowedByAHint)
{
    start(Preset::New, {"openGuide=false"});
    enter();
    ASSERT_FALSE(client().fbData.IsPassedGate(10105, 1));
    for (const int defeats : {1, 2, 3}) {
        pushBattle(battleOf(1, 1));
        playToTheEnd();
        EXPECT_EQ(client().simpleCache.getCacheVal(SimpleCache::simpleCacheFBPkFail), defeats);
        tap(defeat + "ShadeView/Panel/Collider");
        waitFor(ModuleName::MAIN);
        wait(0.5);
        EXPECT_EQ(exists("EasyGuideGO") && visible("EasyGuideGO"), defeats <= 2) << defeats;
        // A hint left from this pass would still be found in the next one, and after the third
        // defeat it would look like a new hint.
        if (exists("EasyGuideGO"))
            find("EasyGuideGO")->destroy();
    }
}

class DuringTheTutorial : public BattleJourney, public Object {
protected:
    void SetUp() override
    {
        start(Preset::New);
        enter();
        // The tutorial's own last step, as the tutorial gives it.
        client().hooks.getFinalGuideStep = owned([] { return 530; });
        ASSERT_TRUE(client().playerData.guideNotEnd());
        // The listener counts through the fixture, so it must not outlive it.
        host().facade.listen(MVCConst::GUIDE_NEXT, owned([this](const GuideNext&) { ++guideNext; }));
    }

    int guideNext = 0;
};

TEST_F(DuringTheTutorial, ABattleCannotBeSkippedAndItsResultMovesTheTutorialOn)
{
    for (const bool won : {false, true}) {
        BattleData battle = battleOf(1, 1);
        win(battle, won);
        pushBattle(battle);
        EXPECT_FALSE(visible(field + "Bottom/Panel/BtnBack"));
        playToTheEnd();
        // Reset just before the tap, so that only the steps caused by leaving the result are
        // counted.
        guideNext = 0;
        tap((won ? victory : defeat) + "ShadeView/Panel/Collider");
        waitFor(ModuleName::MAIN);
        EXPECT_EQ(guideNext, 1);
        // The hint that follows an early defeat.
        if (!won)
            tap("EasyGuideGO/Container");
    }

    // The rewards' own buttons move it on only at the step that waits for them; a tap beside them always does.
    for (const bool button : {true, false}) {
        BattleData battle = battleOf(1, 1);
        win(battle);
        BattleAwardData& award = *battle.mutable_endreport()->add_awards();
        award.set_propid(1002);
        award.set_num(10);
        pushBattle(battle);
        playToTheEnd();
        tap(victory + "ShadeView/Panel/Collider");
        wait(1);
        // The tap that opened the rewards lies before the reset and does not count. From here the
        // gain button must add nothing, as step 530 is not the one that waits for it, while a
        // touch on the shade adds one.
        guideNext = 0;
        if (button)
            tap(fmt::format("{}FightOverAwards2(Clone)/{}BtnGain", victory, awards));
        else
            touch({0, screenArea().bottom + 68});
        waitFor(ModuleName::MAIN);
        EXPECT_EQ(guideNext, button ? 0 : 1) << button;
    }
}

using LocalBattle = BattleJourney;

// Nothing is pushed here: with isLocal the client opens the fight by itself, so the test waits for
// the screen and not for pushBattle.
TEST_F(LocalBattle, AClientWithoutServerPlaysAMadeUpBattleToADefeat)
{
    start(Preset::New, {"isLocal=true"});
    waitFor(ModuleName::FIGHT);
    EXPECT_EQ(text(field + "Top/Panel/HeroInfo/RoleName"), "己方");
    EXPECT_EQ(find(field + "ActorObjects/Enemy")->childCount(), 25);
    playToTheEnd();
    EXPECT_TRUE(isOpen(ModuleName::FAIL));
    EXPECT_EQ(fight().getActionManager()->actionMaps().size(), 11);
}

} // namespace
} // namespace annals
