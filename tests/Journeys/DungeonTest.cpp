/*
 * Plays the dungeon screen from login to reward, with the client and its server in one test. A
 * test shapes the campaign on the server or queues a reply with answer(), opens the screen, taps
 * controls by path, and then checks the texts shown, the client's data and the requests sent.
 * Reading sent() empties it, so it is often called just before the step under test to drop what
 * came earlier. Replies need a moment to arrive, hence the short waits between a tap and its
 * checks. Derived fixtures add the idle fight, full chests and screen heights to the same base.
 */
#include "StandIn/Dungeon.h"
#include "Define/Text.h"
#include "Game/Common/Client.h"
#include "Game/Common/Config.h"
#include "Game/Common/Const/ConstantNames.h"
#include "Game/Common/Const/MVCConst.h"
#include "Game/Common/Data/FBData.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Data/PropDataProxy.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Common/Hooks.h"
#include "Game/Common/UI/Script.h"
#include "Game/Common/UI/ViewUtil.h"
#include "Game/FB/Logic/FBControler.h"
#include "Host/Animation/Figure.h"
#include "Host/Host.h"
#include "Host/Widgets/ProgressBar.h"
#include "Host/Widgets/Sprite.h"
#include "Records/Default.pb.h"
#include "Records/Dungeons.pb.h"
#include "Records/Hero.pb.h"
#include "StandIn/Core/Battle.h"
#include "StandIn/Core/Campaign.h"
#include "StandIn/Core/World.h"
#include "StandIn/DungeonState.pb.h"
#include "StandIn/Server.h"
#include "support/Journey.h"

namespace annals {
namespace {

// These strings are built from one another and are initialised from top to bottom, so each must
// stay below those it uses. Those ending in a slash are prefixes for longer paths.
const std::string fbScreen = "FBMain(Clone)/";
const std::string info = fbScreen + "Mode/Top/Panel/FBInfo/";
const std::string tabs = info + "CallBG/";
const std::string centre = fbScreen + "Mode/Center/Panel/";
const std::string fight = centre + "FightBtn";
const std::string bottom = fbScreen + "Mode/Bottom/Panel/ListBG/";
const std::string rows = "SpaceMain(Clone)/Mode/Center/Panel/ScrollBG/ScrollView/Panel/Grid/";

// Gates count from 1, so house(2) ends in "fightBG/house2".
std::string house(int gate)
{
    return centre + "fightBG/house" + std::to_string(gate);
}

/// The veteran: chapters 1 to 11 cleared at every difficulty, idling on 12-1.
class Dungeon : public Journey {
protected:
    // The short wait lets the replies to the opening requests arrive, so a test can read the
    // screen right after this call.
    void openDungeon()
    {
        open(ModuleName::FB);
        wait(0.2);
    }

    /// Gives the veteran's campaign another shape, then logs in again.
    void arrange(int clearedThrough, int idleChapter, int idleGate)
    {
        // The player must be logged in first: rearrange() looks it up by name on the server and
        // uses the result unchecked.
        play();
        rearrange(clearedThrough, idleChapter, idleGate);
    }

    void rearrange(int clearedThrough, int idleChapter, int idleGate)
    {
        // The change is made behind the client's back, so the client has to log in again below
        // before it shows the new campaign.
        server().run([&](standin::World& world) {
            const standin::Campaign campaign(*world.playerNamed("青史客"));
            campaign.skipThrough(clearedThrough);
            campaign.idleAt(standin::Stage::at(idleChapter, idleGate));
        });
        restart();
        enter();
        requests();
    }

    /// Idling at the fifth gate of a cleared chapter, the dungeon gives the hint of the difficulty that opens, once.
    void expectHintOnce(int chapter, const char* words)
    {
        // Gate 5 is the last of its chapter, so the chapter is complete and the next difficulty
        // has just become available.
        arrange(chapter, chapter, 5);
        openDungeon();
        EXPECT_THAT(text("EasyGuideGO/Container/TalkPanel/guideWord"), HasSubstr(words));
        tap("EasyGuideGO/Container");
        wait(0.5);

        // Leaving and coming back is a fresh opening of the screen, which would bring the hint up
        // again if it were not remembered.
        open(ModuleName::MAIN);
        open(ModuleName::FB);
        wait(0.2);
        EXPECT_FALSE(visible("EasyGuideGO/Container"));
    }

    // Tells the state of the fight button by which of its three children is visible: FightReady
    // while the lock counts down, FightNow once the gate can be fought, and FightNext when the
    // gate is already passed and the button leads onwards.
    std::string face() const
    {
        for (const char* each : {"FightNow", "FightNext", "FightReady"})
            if (visible(fight + "/" + each))
                return each;
        return "none";
    }

    /// Drags the list to the chapter's row; the list opens at the selected chapter.
    void reveal(int chapter) { scrollTo(rows + std::to_string(100 + chapter)); }

    // Starts and ends on the dungeon screen. Rows are named 100 plus the chapter, so chapter 11 is
    // row "111", and the row must be scrolled into view before it can be tapped.
    void chooseChapter(int chapter)
    {
        tap(bottom + "Space");
        waitFor(ModuleName::SPACE);
        reveal(chapter);
        tap(rows + std::to_string(100 + chapter));
        waitFor(ModuleName::FB);
        wait(0.2);
    }
};

TEST_F(Dungeon, CountsTheGateLockDownAndFightsItOnceItHasRunOut)
{
    play();
    openDungeon();
    // Chapter 12 travels as 112, and gate 12-1 as 112 * 100 + 1 = 11201. The number after the Ω is
    // the difficulty, 1 being the lowest.
    EXPECT_THAT(sent(), ElementsAre("FB 112Ω1", "Gate 11201Ω1", "ChestRewards"));
    EXPECT_EQ(text(info + "nameBG/gateNum"), "12-1");
    EXPECT_EQ(text(info + "GoldNum"), "170");
    EXPECT_EQ(text(info + "ExpNum"), "85");
    EXPECT_EQ(text(info + "GateTitle"), "三家分晋");
    EXPECT_EQ(face(), "FightReady");

    // The chapter's heroes to win: a tap shows one on the hero card in place of the dungeon, and back returns.
    EXPECT_EQ(find(tabs + "DropPanel/DropIcon1")->childAt(0)->name(), "zhuanzhu");
    tap(tabs + "DropPanel/DropIcon1/zhuanzhu");
    waitFor(ModuleName::HP);
    EXPECT_THAT(modules(), ElementsAre("Com", "HeroProp"));
    EXPECT_EQ(text("HeroPropMain(Clone)/Mode/Top/Panel1/heroBG/BG/HeroName"), "专诸");
    tap("HeroPropMain(Clone)/Mode/Bottom/Panel/BtnBack");
    waitFor(ModuleName::FB);
    wait(0.2);
    sent();
    EXPECT_THAT(modules(), ElementsAre("Com", "FB"));

    tap(fight);
    // While the lock runs, a tap gives only a message and opens no confirmation.
    EXPECT_THAT(messages(), ElementsAre("倒计时未结束!"));
    EXPECT_FALSE(exists(fbScreen + "FightMsgBox"));

    const std::string before = text(info + "nameBG/gateTime");
    wait(10);
    // Comparing the texts works because the times have a fixed width with leading zeros:
    // "00:00:20" sorts before "00:00:30" just as it comes before it in time.
    EXPECT_LT(text(info + "nameBG/gateTime"), before);
    waitUntil([&] { return face() == "FightNow"; }, "the lock to run out", 60);
    EXPECT_EQ(text(info + "nameBG/gateTime"), "00:00:00");

    tap(fight);
    EXPECT_EQ(text(fbScreen + "FightMsgBox/Panel/GateTitle"), "12-1");
    EXPECT_THAT(text(fbScreen + "FightMsgBox/Panel/Content"), Not(IsEmpty()));
    sent();
    // The first tap on the fight button only asks for confirmation; the request goes out from this
    // one, and the box closes with it.
    tap(fbScreen + "FightMsgBox/Panel/BtnFight");
    EXPECT_THAT(sent(), ElementsAre("Fight"));
    EXPECT_FALSE(exists(fbScreen + "FightMsgBox"));
}

TEST_F(Dungeon, ARefusalOfItsDataLooksForNoChapter)
{
    constexpr int notLoggedIn = 102; // as while logging in again after a lost connection
    play();
    // Queued before the screen opens, so that the very first request for the chapter meets the
    // refusal.
    answer(ServerID::FB, withCode(notLoggedIn));
    openDungeon(); // and no chapter 0 is looked for
    EXPECT_TRUE(isOpen(ModuleName::FB));
}

TEST_F(Dungeon, TheGateIdledOnPaysItsIncomePerSecond)
{
    play();
    openDungeon();
    const std::int64_t gold = client().teamData.GetGold();
    const std::int64_t exp = client().teamData.GetExp();
    // Twenty seconds at 170 gold make at least 3400. The upper limit of 30 seconds, 5100, leaves
    // room for the scrolling and waiting below. Gate 11-1 is the one selected when the totals are
    // read, but the income is still that of 12-1.
    wait(20);
    chooseChapter(11);
    tap(house(1));
    wait(0.2);
    EXPECT_GE(client().teamData.GetGold() - gold, 20 * 170);
    EXPECT_LT(client().teamData.GetGold() - gold, 30 * 170);
    EXPECT_GE(client().teamData.GetExp() - exp, 20 * 85);
}

TEST_F(Dungeon, AWonGateIsPassedOnReturnAndTheFightButtonMovesOn)
{
    play();
    openDungeon();
    waitUntil([&] { return face() == "FightNow"; }, "the lock to run out", 60);
    tap(fight);
    tap(fbScreen + "FightMsgBox/Panel/BtnFight");
    // The battle is played out on the screen before the victory module opens, so the limit is
    // generous.
    waitFor(ModuleName::WIN, 180);

    // Leaving the victory screen comes back here and selects the gate again.
    tap("FightVictoryMain(Clone)/ShadeView/Panel/Collider");
    tap("FightVictoryMain(Clone)/FightOverAwards(Clone)/Mode/Center/Panel/BtnGain");
    waitFor(ModuleName::FB);
    wait(0.5);
    EXPECT_EQ(face(), "FightNext");
    EXPECT_EQ(text(info + "nameBG/gateTime"), "00:00:00");
    // One victory opens just one more gate.
    EXPECT_TRUE(tappable(house(2)));
    EXPECT_FALSE(tappable(house(3)));

    sent();
    // On a passed gate the button moves the selection and starts no fight: 12-2 is requested, and
    // its own lock starts to count down.
    tap(fight);
    wait(0.2);
    EXPECT_THAT(sent(), ElementsAre("Gate 11202Ω1", "ChestRewards"));
    EXPECT_EQ(text(info + "nameBG/gateNum"), "12-2");
    EXPECT_EQ(face(), "FightReady");
}

TEST_F(Dungeon, AVictoryThatBringsADropHeroShowsItsCardAmongTheRewards)
{
    play();
    openDungeon();
    waitUntil([&] { return face() == "FightNow"; }, "the lock to run out", 60);
    // The stand-in's dice are seeded so that the next fight is won and one of the chapter's drop heroes comes with it.
    std::vector<int> dropped;
    server().run([&](standin::World& world) {
        const standin::Player player = *world.playerNamed("青史客");
        const standin::Stage stage = standin::Stage::at(12, 1);
        // Seeds are tried from 1 upwards, each time deciding the battle first and the prize
        // second, the order the real fight has to repeat. Only a prize that comes with a victory
        // counts.
        for (std::uint64_t seed = 1; dropped.empty(); ++seed) {
            world.dice() = standin::Dice(seed);
            const bool won = decideBattle(world, armyOf(player), gateArmy(world, stage)).won;
            for (const standin::Goods& goods : gatePrize(player, stage))
                if (won && goods.id >= standin::firstHeroId)
                    dropped.push_back(goods.id);
            // The trial has used up rolls, so the seed found is set once more for the real fight.
            // Anything that rolls the dice between here and that fight would change its outcome.
            if (!dropped.empty())
                world.dice() = standin::Dice(seed);
        }
    });
    // Counted before the fight, so that the total afterwards can be checked against the number of
    // heroes dropped.
    const auto heroes = client().teamData.GetAllHeros().size();
    tap(fight);
    tap(fbScreen + "FightMsgBox/Panel/BtnFight");
    waitFor(ModuleName::WIN, 180);
    EXPECT_EQ(client().teamData.GetAllHeros().size(), heroes + dropped.size());

    tap("FightVictoryMain(Clone)/ShadeView/Panel/Collider");
    const std::string panel = "FightVictoryMain(Clone)/FightOverAwards(Clone)/Mode/Center/Panel/";
    const std::string grid = panel + "ScrollViewBG/ScrollView/Panel/Grid/";
    // Each card's node and its sprite both carry the hero's prefab name from the config table.
    // Inside this loop the local variable hides the fixture's face().
    for (const int heroId : dropped) {
        const std::string face = client().config.getHerosData().row(heroId).text("#prefab_name");
        EXPECT_TRUE(visible(grid + face)) << heroId;
        EXPECT_EQ(find(grid + face + "/Sprite")->get<Sprite>()->spriteName(), face);
    }
    // One hero dropped makes two entries. The signed size avoids mixing signed and unsigned in the
    // comparison.
    EXPECT_EQ(find(grid)->childCount(), 1 + std::ssize(dropped)); // and the gate's strengthening stones
    wait(1);
    tap(panel + "BtnGain");
    wait(1);
    EXPECT_TRUE(isOpen(ModuleName::FB) || isOpen(ModuleName::HP));
}

TEST_F(Dungeon, TheFightButtonFightsTheGateIdledOnWhateverIsShown)
{
    play();
    openDungeon();
    waitUntil([&] { return face() == "FightNow"; }, "the lock to run out", 60);
    // Chapter 11 is only looked at here; the team goes on idling at 12-1, and that is the gate the
    // button must offer.
    chooseChapter(11);
    sent();
    tap(fight);
    EXPECT_EQ(text(fbScreen + "FightMsgBox/Panel/GateTitle"), "12-1");
    // Going back to the idle gate's chapter asks for the chapter alone, not for the gate again.
    EXPECT_THAT(sent(), ElementsAre("FB 112Ω1"));
    EXPECT_EQ(client().fbData.GetCurChapterId(), 12);
    EXPECT_EQ(client().fbData.GetCurHouseId(), 1);
}

TEST_F(Dungeon, AChestComesWithItsPeriodAndIsCollected)
{
    play();
    openDungeon();
    EXPECT_EQ(text(info + "Chest/ChestNum"), "0/3");
    // With no chest waiting, the tap answers with a message and opens no reward pane.
    tap(info + "Chest/Box");
    wait(0.2);
    EXPECT_THAT(messages(), ElementsAre("还没有奖励"));
    EXPECT_FALSE(exists(fbScreen + "FBAwardPane(Clone)"));

    // The first chest of 12-1 comes after two minutes; the next period is the longer one.
    sent();
    // The limit of 130 seconds leaves ten to spare over the two-minute period. The screen asks for
    // the gate again by itself when the period ends, which the next check confirms.
    waitUntil([&] { return text(info + "Chest/ChestNum") == "1/3"; }, "the first chest", 130);
    EXPECT_THAT(sent(), Contains("Gate 11201Ω1"));
    wait(0.2);
    EXPECT_EQ(text(info + "Chest/ChestTime"), "00:05:00");

    tap(info + "Chest/Box");
    wait(0.2);
    const std::string pane = fbScreen + "FBAwardPane(Clone)/Mode/Center/Panel/";
    ASSERT_EQ(find(pane + "ScrollViewBG/ScrollView/Panel/Grid")->childCount(), 1);
    sent();
    wait(2);
    tap(pane + "BtnGain");
    // The count drops with the tap itself, before any reply. The success message waits for the
    // server's answer, so it must be absent now and present 0.2 seconds later.
    EXPECT_EQ(text(info + "Chest/ChestNum"), "0/3");
    EXPECT_THAT(sent(), ElementsAre("GainRewards", "Gate 11201Ω1"));
    EXPECT_FALSE(exists(fbScreen + "FBAwardPane(Clone)"));
    EXPECT_THAT(messages(), Not(Contains("领取成功")));
    wait(0.2);
    EXPECT_THAT(messages(), Contains("领取成功"));

    wait(2);
    tap(info + "Chest/Box");
    wait(0.2);
    EXPECT_THAT(messages(), Contains("还没有奖励"));
}

TEST_F(Dungeon, DifficultiesOpenOnlyWhereTheLowerOneIsCleared)
{
    play();
    openDungeon();
    // The tab already chosen cannot be tapped and shows FG1; a tab still locked shows FG2, and a
    // tap on it gives a message without a request.
    EXPECT_FALSE(tappable(tabs + "BtnSoldier"));
    EXPECT_TRUE(visible(tabs + "BtnSoldier/FG1"));
    EXPECT_TRUE(visible(tabs + "BtnGeneral/FG2"));
    sent();
    tap(tabs + "BtnGeneral");
    EXPECT_THAT(messages(), ElementsAre("请先通过当前难度"));
    EXPECT_THAT(sent(), IsEmpty());

    // Chapter 11 is cleared: a higher difficulty opens all five gates, none chosen until a tap.
    chooseChapter(11);
    sent();
    tap(tabs + "BtnKing");
    wait(0.2);
    // No gate request follows here, because changing the difficulty leaves no gate selected.
    EXPECT_THAT(sent(), ElementsAre("FB 111Ω3", "ChestRewards"));
    EXPECT_FALSE(tappable(tabs + "BtnKing"));
    EXPECT_TRUE(visible(tabs + "BtnKing/FG1"));
    for (int gate = 1; gate <= 5; ++gate)
        EXPECT_TRUE(tappable(house(gate))) << gate;
    tap(house(3));
    wait(0.2);
    // Gate 3 of chapter 11 is 111 * 100 + 3, now sent with difficulty 3.
    EXPECT_THAT(sent(), Contains("Gate 11103Ω3"));
    EXPECT_EQ(text(info + "nameBG/gateNum"), "11-3");
    EXPECT_EQ(face(), "FightNext");
    EXPECT_EQ(text(info + "nameBG/gateTime"), "00:00:00");

    // Chapters offer as many tabs as they have difficulties.
    for (const auto& [chapter, shown] : {std::pair(1, 1), std::pair(5, 2), std::pair(10, 3)}) {
        chooseChapter(chapter);
        EXPECT_EQ(visible(tabs + "BtnGeneral"), shown >= 2) << chapter;
        EXPECT_EQ(visible(tabs + "BtnKing"), shown >= 3) << chapter;
    }
}

TEST_F(Dungeon, ARefusedDifficultyKeepsTheProgressAndTheDifficultyShown)
{
    play();
    openDungeon();
    chooseChapter(11);
    tap(house(2));
    wait(0.2);
    const FBData& campaign = client().fbData;
    // Both values are noted before the refusal, since they must come through it unchanged.
    const int frontierGate = campaign.GetLastHouseId();
    const int serverLevel = campaign.GetLastHardLevelRPC();

    // This takes the place of the reply to the chapter request that the next tap sends.
    answer(ServerID::FB, withCode(102));
    tap(tabs + "BtnKing");
    wait(0.2);
    EXPECT_EQ(campaign.GetCurHardLevel(), 1);
    EXPECT_EQ(campaign.GetLastHouseId(), frontierGate);
    EXPECT_EQ(campaign.GetLastHardLevelRPC(), serverLevel);
    EXPECT_TRUE(visible(tabs + "BtnSoldier/FG1"));
    sent();
    tap(house(4));
    wait(0.2);
    // The later request still carries difficulty 1, so the refused one has not leaked into the
    // state that requests are built from.
    EXPECT_THAT(sent(), Contains("Gate 11104Ω1"));
}

TEST_F(Dungeon, TheFightButtonWaitsAtItsGatesUntilTheTutorialHasCaughtUp)
{
    // Idling at a passed gate, the button moves on to the next gate or chapter only once the step is reached.
    const struct {
        int chapter, gate, step;
        // From the fifth gate the way on is the next chapter, so 1-5 leads to "FB 102Ω1"; from 2-2
        // it is the next gate, 10203.
        const char* onwards;
    } cases[] = {{1, 5, 330, "FB 102Ω1"}, {2, 5, 450, "FB 103Ω1"}, {2, 2, 390, "Gate 10203Ω1"}};
    play();
    // Kept so that the step can be put back after each case, which leaves the next one to start
    // from a finished tutorial.
    const int finished = client().playerData.getMyGuideStep();
    for (const auto& [chapter, gate, step, onwards] : cases) {
        rearrange(chapter, chapter, gate);
        openDungeon();
        ASSERT_EQ(face(), "FightNext") << chapter << "-" << gate;
        // The step just below comes first, as that tap must leave the selection where it is for
        // the second. For 1-5, a tap at step 329 sends nothing onwards and a tap at 330 sends the
        // request once.
        for (const int saved : {step - 1, step}) {
            client().playerData.setMyGuideStep(saved);
            sent();
            tap(fight);
            wait(0.2);
            // Only the onward request is counted, so others that go out with the tap do not
            // matter.
            EXPECT_EQ(std::ranges::count(sent(), onwards), saved < step ? 0 : 1)
                << chapter << "-" << gate << ": " << saved;
        }
        client().playerData.setMyGuideStep(finished);
        wait(0.1);
    }
}

TEST_F(Dungeon, TheChapterListShowsTheOpenChaptersAndGoesToOne)
{
    play();
    openDungeon();
    tap(bottom + "Space");
    waitFor(ModuleName::SPACE);
    EXPECT_EQ(find(rows)->childCount(), 16);
    // Chapter 12 is the one now shown, and its own row takes no tap.
    EXPECT_FALSE(tappable(rows + "112"));
    EXPECT_EQ(text(rows + "112/SpaceCloud(Clone)/Panel/Power"), "33.2K");
    EXPECT_FALSE(exists(rows + "111/SpaceCloud(Clone)"));
    EXPECT_FALSE(tappable(rows + "113"));

    // In these numerals the 0 takes the place of the ten: chapter 10 reads "0" and chapter 12
    // reads "02".
    const std::pair<std::string, std::string> numerals[] = {{"101", "1"}, {"110", "0"}, {"111", "01"}, {"112", "02"}};
    for (const auto& [row, numeral] : numerals)
        EXPECT_EQ(text(rows + row + "/Chapter"), numeral) << row;
    // Chapter 11 is cleared at all three difficulties, so its third star is lit. Chapter 1 has a
    // single difficulty and therefore shows no second star.
    EXPECT_EQ(sprite(rows + "111/Grid/Star3"), "starLight");
    EXPECT_EQ(sprite(rows + "112/Grid/Star1"), "starGrey");
    EXPECT_FALSE(find(rows + "101/Grid/Star2")->activeSelf());

    sent();
    tap("SpaceMain(Clone)/Mode/Bottom/Panel/BtnBack");
    waitFor(ModuleName::FB);
    EXPECT_EQ(client().fbData.GetCurChapterId(), 12);

    chooseChapter(11);
    EXPECT_THAT(sent(), Contains("FB 111Ω1"));
    EXPECT_EQ(client().fbData.GetCurChapterId(), 11);
    // House 0 means that no gate is selected, as happens on entering a chapter other than the one
    // idled on.
    EXPECT_EQ(client().fbData.GetCurHouseId(), 0);
    EXPECT_EQ(text(centre + "fightBG/house5/gateNum"), "11-5");

    // Back in the chapter idled on, at its first difficulty, the gate idled on is chosen again.
    const HangUpGate hangUp = client().fbData.GetHangUpGate();
    // These make sure that the team idles on a real gate at the first difficulty; otherwise the
    // comparison at the end would prove nothing.
    ASSERT_EQ(hangUp.chapterId, 12);
    ASSERT_EQ(hangUp.hardLevel, 1);
    ASSERT_GT(hangUp.houseId, 0);
    // Seen from chapter 11, the row of chapter 12 can be tapped, unlike above where chapter 12 was
    // already shown.
    chooseChapter(12);
    EXPECT_EQ(client().fbData.GetCurChapterId(), 12);
    EXPECT_EQ(client().fbData.GetCurHouseId(), hangUp.houseId);
}

TEST_F(Dungeon, TheFightButtonGoesOnToTheNextChapterWhenTheTeamIsStrongEnough)
{
    play();
    openDungeon();
    chooseChapter(11);
    // The last gate of a cleared chapter, so the button's next move is to leave for chapter 12.
    tap(house(5));
    wait(0.2);
    sent();
    // The first reply for a chapter just entered is read as idling at the first difficulty.
    TeamDungeonsData reply;
    reply.set_dungeonsid(112);
    reply.set_curindex(11201);
    reply.set_curlevel(3);
    reply.set_curgatelevel(2);
    // Queued right before the tap so that the request for chapter 12 gets it. The reply carries
    // levels 3 and 2, yet the difficulty selected has to come out as 1.
    answer(ServerID::FB, reply);
    tap(fight);
    wait(0.2);
    EXPECT_THAT(sent(), Contains("FB 112Ω1"));
    EXPECT_EQ(client().fbData.GetCurChapterId(), 12);
    EXPECT_EQ(client().fbData.GetCurHardLevel(), 1);
    EXPECT_EQ(text(info + "GateTitle"), "三家分晋");
    EXPECT_EQ(text(centre + "fightBG/house1/gateNum"), "12-1");
}

TEST_F(Dungeon, TheFightButtonStopsAtAChapterThatTheTeamIsTooWeakFor)
{
    arrange(14, 14, 5);
    openDungeon();
    EXPECT_EQ(face(), "FightNext");
    sent();
    tap(fight);
    // The client turns the move down by itself from the team's power: the message appears at once
    // and no request is sent.
    EXPECT_THAT(messages(), ElementsAre("战力不足,所需战力:46800"));
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_EQ(client().fbData.GetCurChapterId(), 14);
}

TEST_F(Dungeon, TheLastGateOfTheLastChapterLeadsNowhere)
{
    arrange(54, 54, 5);
    openDungeon();
    sent();
    tap(fight);
    wait(0.2);
    // With no chapter to go to, the button selects the same gate again: chapter 54, gate 5, is 154
    // * 100 + 5 = 15405.
    EXPECT_THAT(sent(), ElementsAre("Gate 15405Ω1", "ChestRewards"));
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_EQ(client().fbData.GetCurChapterId(), 54);
    EXPECT_EQ(client().fbData.GetCurHouseId(), 5);
}

TEST_F(Dungeon, EachFocusAsksAgainAndPutsTheSelectionBackToTheGateIdledOn)
{
    play();
    openDungeon();
    waitUntil([&] { return face() == "FightNow"; }, "the lock to run out", 60);
    tap(fight);
    // The box has to be open here, or its absence after the return would prove nothing.
    ASSERT_TRUE(exists(fbScreen + "FightMsgBox"));
    open(ModuleName::MAIN);
    open(ModuleName::FB);
    EXPECT_FALSE(exists(fbScreen + "FightMsgBox"));

    // Coming back from the chapter list keeps the chapter chosen there.
    chooseChapter(11);
    EXPECT_EQ(client().fbData.GetCurChapterId(), 11);

    // Any other way back selects the gate idled on again.
    open(ModuleName::MAIN);
    sent();
    open(ModuleName::FB);
    wait(0.2);
    EXPECT_THAT(sent(), ElementsAre("FB 112Ω1", "Gate 11201Ω1", "ChestRewards"));
    EXPECT_EQ(client().fbData.GetCurChapterId(), 12);

    // After a battle the victory screen has the gate selected again.
    client().host.facade.sendNotification(MVCConst::UPDATE_FB);
    wait(0.2);
    EXPECT_THAT(sent(), ElementsAre("Gate 11201Ω1", "ChestRewards"));
}

TEST_F(Dungeon, AReplyIdlingAboveTheDifficultyReachedSelectsTheOneReached)
{
    play();
    openDungeon();
    // Leaving the screen first makes the next opening send a new chapter request, which then gets
    // the reply prepared below.
    open(ModuleName::MAIN);
    TeamDungeonsData reply;
    reply.set_dungeonsid(112);
    reply.set_curindex(11201);
    // The difficulty reached is 1 while the one idled at is given as 3; the client must fall back
    // to 1.
    reply.set_curlevel(1);
    reply.set_curgatelevel(3);
    answer(ServerID::FB, reply);
    openDungeon();
    EXPECT_EQ(client().fbData.GetLastHardLevelRPC(), 1);
    EXPECT_EQ(client().fbData.GetCurHardLevel(), 1);
    EXPECT_TRUE(visible(tabs + "BtnSoldier/FG1"));
    EXPECT_FALSE(visible(tabs + "BtnKing/FG1"));
}

TEST_F(Dungeon, TheTimeOnTheScreenIsSavedOnceEveryTenSeconds)
{
    play();
    openDungeon();
    const double start = client().fbData.timers.LoadData().value_or(0);
    // The extra tenths carry the wait just past a save. After about 10 seconds one has happened,
    // after 15 the value is unchanged, and after 20 the second has been made. A missing value
    // reads as 0.
    wait(10.1);
    const double saved = client().fbData.timers.LoadData().value_or(0);
    EXPECT_GT(saved, start);
    wait(5);
    EXPECT_EQ(client().fbData.timers.LoadData().value_or(0), saved);
    wait(5.1);
    EXPECT_GT(client().fbData.timers.LoadData().value_or(0), saved);

    // Away from the screen nothing is written.
    open(ModuleName::MAIN);
    const double away = client().fbData.timers.LoadData().value_or(0);
    // Two whole save periods, so a timer still running in the background would show.
    wait(20);
    EXPECT_EQ(client().fbData.timers.LoadData().value_or(0), away);
}

TEST_F(Dungeon, AHigherDifficultyIsPointedOutOnceWhenItOpens)
{
    expectHintOnce(5, "更高的难度");
}

TEST_F(Dungeon, TheHighestDifficultyIsPointedOutOnceWhenItOpens)
{
    expectHintOnce(10, "最高难度");
}

TEST_F(Dungeon, TheTutorialGoesOnWhereItWaitsOnTheDungeon)
{
    // Step 220 waits for 1-3 to be passed, or for the team to idle on 1-4 before it is. The tutorial waits hidden
    // at the start, as the team idles on 1-3 before passing it; then 1-3 is passed while the client does not know.
    const struct {
        int step;
        bool resumes;
    } cases[] = {{220, true}, {221, false}};
    start(Preset::New);
    enter();
    for (const auto& [step, resumes] : cases) {
        const std::int64_t teamId = client().playerData.GetRoleTeamId();
        // The server's campaign and tutorial step are set up anew for each case, and the client
        // picks them up at the login that follows.
        server().run([step, teamId](standin::World& world) {
            standin::Player player = world.player(teamId);
            const standin::Campaign campaign(player);
            for (int gate = 1; gate <= 2; ++gate)
                campaign.clear(standin::Stage::at(1, gate));
            campaign.idleAt(standin::Stage::at(1, 3));
            player.team().set_helpindex(step);
        });
        restart();
        enter();
        wait(0.2);
        if (resumes) {
            EXPECT_FALSE(client().hooks.isGuideShowing());
        }
        // Cleared on the server alone: the client learns of it only from the reply when the
        // dungeon opens, and that is the moment the tutorial should go on.
        server().run([teamId](standin::World& world) {
            standin::Campaign(world.player(teamId)).clear(standin::Stage::at(1, 3));
        });
        const Ref<Node> root = client().viewUtil.getUIRoot();
        std::vector<GuideNext> received;
        // Registered in each round because restart() replaces the client. Notifications without a
        // state are passed over, so only those that set the tutorial going are counted.
        client().host.facade.listen(MVCConst::GUIDE_NEXT, root.owned([&received](const GuideNext& body) {
            if (body.state)
                received.push_back(body);
        }));

        openDungeon();
        wait(0.6);
        EXPECT_EQ(received.size(), resumes ? 1U : 0U) << step;
        if (!received.empty()) {
            EXPECT_FALSE(received.front().fromPK);
            EXPECT_EQ(received.front().first, std::nullopt);
            EXPECT_EQ(received.front().state, GuideState::Running);
        }
    }
}

/// The veteran's idle fight, with the first page cut down to a number of heroes.
class IdleFight : public Dungeon {
protected:
    // Reads the fight's state straight from the view, as clashes and positions are not available
    // as text. The tests use it after playWith() has opened the dungeon.
    IdleBattle& idle() { return client().GetCtrl<FBControler>().view->idle; }

    void playWith(int heroes)
    {
        play();
        TeamData& team = client().teamData;
        std::vector<std::string> ids;
        for (const HeroData& hero : team.GetHerosByIndex(1))
            if (std::ssize(ids) < heroes)
                ids.push_back(std::to_string(hero.id()));
        // The page is cut down before the dungeon opens, because the screen builds its figures
        // from it. The ids are joined with commas, as in "3,7,9".
        team.SetCurPageIndex(1);
        team.SetHeroOnlyIds(1, join(ids, ","));
        openDungeon();
        // An ASSERT leaves only this helper, not the test that called it, so a test goes on after
        // a mismatch here.
        ASSERT_EQ(std::ssize(idle().heroList), heroes);
    }

    /// The numbers of the heroes that strike, clash by clash.
    std::vector<int> fighters(int clashes)
    {
        std::vector<int> numbers;
        bool wasSkilling = false;
        waitUntil(
            [&] {
                // Only the change from not striking to striking is recorded, so a clash that lasts
                // many frames adds one number. The states no, yes, yes, no, yes give two.
                if (idle().skilling && !wasSkilling)
                    numbers.push_back(figureNumber(idle().heroObj));
                wasSkilling = idle().skilling;
                return std::ssize(numbers) >= clashes;
            },
            "the clashes", 120);
        return numbers;
    }
};

TEST_F(IdleFight, AFullTeamTakesTurnsAndEachFadesToTheBack)
{
    playWith(5);
    // The sixth clash shows the turn coming round to the first hero again.
    EXPECT_THAT(fighters(6), ElementsAre(1, 2, 3, 4, 5, 1));
}

TEST_F(IdleFight, ASmallerTeamKeepsItsFrontHeroFighting)
{
    playWith(4);
    const Ref<Node> front = idle().heroList.front();
    float faintest = 1;
    bool wasSkilling = false;
    int clashes = 0;
    waitUntil(
        [&] {
            // The lowest alpha over all frames is kept, so even a brief fade of the front hero
            // would be caught by the check for 1.
            faintest = std::min(faintest, front->child("body")->require<Figure>()->alpha());
            clashes += idle().skilling && !wasSkilling;
            wasSkilling = idle().skilling;
            return clashes >= 3;
        },
        "three clashes", 120);
    EXPECT_EQ(faintest, 1);
    EXPECT_EQ(idle().heroObj, front);
    // The rest of the team stays behind the front hero, who alone steps forward to fight.
    for (const Ref<Node>& other : std::vector(idle().heroList.begin() + 1, idle().heroList.end()))
        EXPECT_LT(other->position().x, 20) << figureNumber(other);
}

TEST_F(IdleFight, AResetInMidFlightHangsTheBossBackInItsQueue)
{
    playWith(5);
    const Ref<Node> actors = find(fbScreen + "Mode/Center/BGPanel/Heros");
    // Waits for the moment when the struck boss hangs under the fling's node instead of in the
    // queue; the pointers are checked first because either can be empty between clashes.
    waitUntil([&] { return idle().bossObj && idle().place && idle().bossObj->isWithin(idle().place); }, "a fling", 60);
    // Held separately, since the reset may set the current boss to another figure or to none.
    const Ref<Node> flung = idle().bossObj;
    tap(house(1));
    EXPECT_EQ(flung->parent(), actors);
    for (const Ref<Node>& boss : idle().bossList)
        EXPECT_EQ(boss->position(), Vec2(250 + 60 * static_cast<float>(figureNumber(boss) - 1), -40))
            << figureNumber(boss);
    // Gives anything left over from the interrupted fling time to run, to show that it does not
    // move the boss again.
    wait(2);
    EXPECT_EQ(flung->parent(), actors);
}

TEST_F(IdleFight, TheBossesAreTheChaptersAndLeaveWithTheFocus)
{
    playWith(5);
    // Chapter 12's five gates bring their leaders and troops, from the boss table.
    EXPECT_GE(idle().bossList.size(), 5U);
    open(ModuleName::MAIN);
    // The figures are switched off, not destroyed, so the lists can still be walked while the
    // screen is away.
    for (const Ref<Node>& figure : idle().bossList)
        EXPECT_FALSE(figure->activeSelf());
    for (const Ref<Node>& figure : idle().heroList)
        EXPECT_FALSE(figure->activeSelf());

    // The figures are kept for the next time.
    const std::vector<Ref<Node>> before = idle().heroList;
    open(ModuleName::FB);
    // Compares the nodes themselves, so figures built afresh would not pass even if they looked
    // the same.
    EXPECT_EQ(idle().heroList, before);
}

TEST_F(Dungeon, WithThreeChestsWaitingTheFullLaterPeriodShows)
{
    play();
    openDungeon();
    // Selecting a gate asks for both the gate and the chests, so both replies have to be ready
    // before the tap.
    answer(ServerID::ChestRewards, withCode(0, "1013:1,1021:1,1013:1"));
    answer(ServerID::Gate, withCode(0, "0,3,3"));
    tap(house(1));
    wait(0.2);
    EXPECT_EQ(text(info + "Chest/ChestNum"), "3/3");
    EXPECT_EQ(text(info + "Chest/ChestTime"), "00:05:00");
    // A full bar stands beside a whole period on the clock, as no time counts while three chests
    // wait.
    EXPECT_EQ(find(info + "Chest/process")->require<ProgressBar>()->value(), 1);
}

/// With three chests waiting nothing counts toward the next one, so each gate reply gives a whole period again: the
/// screen asks once a period, and nothing else, however long it stays.
class FullChests : public Dungeon {
protected:
    /// Fills the chests of the role, after `arrange` has shaped its campaign on the server, and opens the dungeon.
    void openWithFullChests(const std::function<void(standin::Player)>& arrange = {})
    {
        const std::int64_t teamId = client().playerData.GetRoleTeamId();
        server().run([&](standin::World& world) {
            standin::Player player = world.player(teamId);
            // By default the function is empty and the campaign stays as it is. The parameter
            // hides the fixture's arrange() in here.
            if (arrange)
                arrange(player);
            for (int chest = 0; chest < 3; ++chest)
                player.state<standin::DungeonState>().add_chests("1013:1");
        });
        restart();
        enter();
        openDungeon();
        ASSERT_EQ(text(info + "Chest/ChestNum"), "3/3");
        // Drops the login and opening requests so that the count of asks starts at zero.
        sent();
    }

    void expectOneAskPerPeriod(const std::string& gate, double period)
    {
        // Three and a half periods keep the end of the wait half a period away from any ask. With
        // 120 seconds, asks fall near 120, 240 and 360, and the wait ends at 420; with 3 seconds
        // it ends at 10.5, after the third.
        wait(3.5 * period);
        EXPECT_THAT(sent(), ElementsAre(gate, gate, gate));
        EXPECT_EQ(text(info + "Chest/ChestNum"), "3/3");
    }
};

TEST_F(FullChests, TheVeteranAsksOnceAPeriodOfItsGate)
{
    play();
    openWithFullChests();
    expectOneAskPerPeriod("Gate 11201Ω1", 120);
}

TEST_F(FullChests, ANewcomerWaitingOnTheTutorialAsksOnceTheShortFirstPeriodOfItsGate)
{
    start(Preset::New);
    enter();
    openWithFullChests([](standin::Player player) {
        const standin::Campaign campaign(player);
        campaign.clear(standin::Stage::at(1, 1));
        campaign.idleAt(standin::Stage::at(1, 2));
        player.team().set_helpindex(220);
    });
    // Confirms that the client took over the step set on the server, since the short period
    // belongs to a newcomer still in the tutorial.
    EXPECT_EQ(client().playerData.getMyGuideStep(), 220);
    expectOneAskPerPeriod("Gate 10102Ω1", 3);
}

TEST_F(Dungeon, ARefusedCollectionIsNotCalledASuccess)
{
    play();
    openDungeon();
    waitUntil([&] { return text(info + "Chest/ChestNum") == "1/3"; }, "the first chest", 130);
    tap(info + "Chest/Box");
    wait(0.2);
    // Set only once the pane is open, so that it meets the collection request and nothing before
    // it.
    answer(ServerID::GainRewards, withCode(120));
    // The tap alone already lowers the count shown, so 1/3 at the end means that the count has
    // been corrected from the server.
    tap(fbScreen + "FBAwardPane(Clone)/Mode/Center/Panel/BtnGain");
    wait(0.2);
    EXPECT_THAT(messages(), Contains("服务器繁忙，请稍后再试"));
    EXPECT_THAT(messages(), Not(Contains("领取成功")));
    // The next gate reply tells the chest that still waits.
    wait(0.2);
    EXPECT_EQ(text(info + "Chest/ChestNum"), "1/3");
}

TEST_F(Dungeon, TheBagOpensOverTheDungeonAndClosesBackToIt)
{
    play();
    openDungeon();
    tap(bottom + "Package");
    waitFor(ModuleName::PROP);
    // The chapter list and the hero card take the dungeon's place, but the bag leaves it open
    // underneath.
    EXPECT_TRUE(isOpen(ModuleName::FB)) << "the bag opens over the dungeon";
    tap("PropMain(Clone)/Top/CloseBtn");
    wait(0.2);
    EXPECT_FALSE(isOpen(ModuleName::PROP));
    EXPECT_TRUE(tappable(fight));
}

// The parameter is the screen's height in pixels at a width of 640.
class DungeonHintsAt : public Dungeon, public testing::WithParamInterface<int> {};

// The line and its speaker leave the ringed control in sight.
TEST_P(DungeonHintsAt, LeaveTheControlTheyRingUncovered)
{
    options.size = PixelSize{640, GetParam()};
    play();
    openDungeon();
    const std::pair<ConstantNames::EasyGuideKind, std::string> hints[] = {
        {ConstantNames::EasyGuide_FBPKFail, bottom + "Intensify"},
        {ConstantNames::EasyGuide_FBMidCard, tabs + "BtnGeneral"},
        {ConstantNames::EasyGuide_FBHardCard, tabs + "BtnKing"},
    };
    for (const auto& [kind, target] : hints) {
        // Names the ringed control in each failure message, as the checks below are shared by all
        // three hints.
        SCOPED_TRACE(target);
        client().viewUtil.showEasyGuide(kind);
        wait(0.1);
        ASSERT_TRUE(visible("EasyGuideGO/Container/CircleEff"));
        // Measured while the hint is up, in the same world coordinates as the panels it is
        // compared with.
        const Rect ringed = find(target)->worldRect();
        for (const char* cover : {"TalkPanel", "TalkPanel/Guide"})
            EXPECT_TRUE(ringed.intersected(find(std::string("EasyGuideGO/Container/") + cover)->worldRect()).empty())
                << cover;
        // Closes this hint completely, so the next round measures only its own.
        tap("EasyGuideGO/Container");
        EXPECT_FALSE(exists("EasyGuideGO"));
    }
}

// The generated names end in the height, as in "/960", so a failure tells which screen size it
// came from.
INSTANTIATE_TEST_SUITE_P(Heights, DungeonHintsAt, testing::Values(960, 1386), testing::PrintToStringParamName());

} // namespace
} // namespace annals
