/*
 * Plays the exploration module through its screen: a test sets the server's replies or pushes
 * messages, taps squares and buttons, lets time pass, and then compares the requests sent, the
 * messages shown and the state of the view. Most tests start from the same crafted map, which the
 * fixture pushes after the module has opened, so that neighbours, relics and supply are known. A
 * reply has to be set before the tap that sends its request. Reading sent() also empties it, so
 * each check sees only what was sent since the last one. The waits matter as well, because
 * reveals, walks and digs take seconds and change the data only when they end.
 */
#include "Game/Common/Const/AudioConst.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Explore/Logic/ExploreControler.h"
#include "Game/Explore/View/ExplorePlayerRow.h"
#include "Game/Explore/View/ExploreSquRow.h"
#include "Game/Explore/View/MapUnitPanel.h"
#include "Host/Widgets/Label.h"
#include "Records/Default.pb.h"
#include "support/Journey.h"

namespace annals {
namespace {

const std::string root = "ExploreMain(Clone)/";
const std::string uprising = root + "mineDetailPanel/";
const std::string compass = root + "Compass/";
// Ids of the two other teams on the crafted map. They differ in their loot, 3 against 0, and that
// decides which of them may be robbed.
constexpr std::int64_t robbable = 777;
constexpr std::int64_t guarded = 778;

// A place on the map with its state: 0 is used for a relic not yet seen, 1 for a team at rest or a
// seen relic, 2 for a team that digs, and -1 for a reply that refuses the request.
ArcMapPoinData place(int x, int y, int status = 1, int giftId = 0)
{
    ArcMapPoinData made;
    made.set_x(x);
    made.set_y(y);
    made.set_status(status);
    made.set_giftid(giftId);
    return made;
}

/// The player on (10, 10): an unseen relic above, a seen one to the right, a tent that may be robbed to the left and
/// one that may not below.
class Explore : public Journey {
protected:
    void SetUp() override
    {
        play();
        open(ModuleName::EXPLORE);
        wait(0.5);
        // Drops the requests made while opening the module, so that the tests see only their own.
        sent();
        push(ServerID::ExploreMapPanel, craftedMap());
        wait(0.5);
        errors();
    }

    // Builds the map the tests share. The order of the lists matters: tests change relic 0 (above,
    // unseen), relic 1 (to the right, seen) and team 0 (the player's own) by index.
    ArcMapMainData craftedMap(int unexplored = 1240)
    {
        ArcMapMainData map;
        map.set_mapid(1);
        map.set_maplevel(2);
        // Fewer than a row's squares left unexplored: they are the last ones of the bottom row.
        const bool nearlyDone = unexplored < 31;
        for (int y = 0; y < 40; ++y)
            map.add_activationmap(nearlyDone && y > 0 ? 0x7fffffff : 0);
        if (nearlyDone)
            map.set_activationmap(0, 0x7fffffff & ~((1 << unexplored) - 1));
        // Bits 19, 20 and 21 are columns 11, 10 and 9 of row 10: the player's square and its
        // neighbours to the right and left are explored. The squares above and below are not, so
        // stepping there costs supply and needs a reveal.
        map.set_activationmap(10, map.activationmap(10) | 1 << 19 | 1 << 20 | 1 << 21);
        *map.add_specialpoin() = place(10, 11, 0, 1041);
        *map.add_specialpoin() = place(11, 10, 1, 1042);
        ArcTeamData& team = *map.mutable_team();
        team.set_supply(5);
        team.set_maxsupply(5);
        team.set_maxnpclevel(10);
        const auto addTeam = [&map](std::int64_t id, ArcMapPoinData at, int loot) {
            ArcTeamMapData& entry = *map.add_teams();
            entry.set_teamid(id);
            *entry.mutable_position() = at;
            entry.mutable_position()->set_lootcount(loot);
        };
        addTeam(client().playerData.GetRoleTeamId(), place(10, 10), 0);
        addTeam(robbable, place(9, 10), 3);
        addTeam(guarded, place(10, 9), 0);
        return map;
    }

    ExploreView& view() { return *client().GetCtrl<ExploreControler>().view; }

    /// The square on screen at a place of the map.
    std::string square(int x, int y)
    {
        for (const Ref<MapUnitPanel>& panel : view().mapUnitMgr.muInMemoryList)
            if (ExploreSquRow* row = panel ? panel.get()->squareMgr.getMySquareByPos(x, y) : nullptr)
                return row->gameObject->path().substr(std::string("UIRoot/").size());
        ADD_FAILURE() << "no square on screen at " << x << "," << y;
        return {};
    }

    // Gives an empty path without failing when the team has no tent, as some tests check exactly
    // that a tent is gone.
    std::string tentPath(std::int64_t teamId)
    {
        for (const Ref<ExplorePlayerRow>& row : view().playersMgr.playersList)
            if (row && row.get()->teamId == teamId)
                return row.get()->gameObject->path().substr(std::string("UIRoot/").size());
        return {};
    }

    ArcMapPoinData myPosition() { return view().playersMgr.myRecord()->position(); }
    int supply() { return view().mapMainData.team().supply(); }
};

using ExploreEntry = Journey;

// Uses the plain Journey, so the map comes as the reply to the module's own request and not from
// craftedMap().
TEST_F(ExploreEntry, AsksForTheMapAndCentresOnTheTent)
{
    play();
    open(ModuleName::EXPLORE);
    EXPECT_THAT(sent(), ElementsAre("ExploreEty"));
    wait(0.5);
    EXPECT_EQ(client().audioConst.GetBgmName(), "explore");
    // The tent counts as centred within 80 units each way. An exact match cannot be asked for, as
    // the view shifts by whole squares and stops at the edges of the map.
    const auto centred = [this] {
        const Ref<ExplorePlayerRow>& own = client().GetCtrl<ExploreControler>().view->playersMgr.myHero;
        const Rect area = node(own.get()->gameObject->path().substr(std::string("UIRoot/").size())).area;
        const Rect map = node(root + "MapContainer").area;
        return std::abs(area.centre().x - map.centre().x) <= 80 && std::abs(area.centre().y - map.centre().y) <= 80;
    };
    EXPECT_TRUE(centred());
    EXPECT_EQ(text(root + "TopInfo/CommonUpBG/MapLvl/Lvl"), "Lv.1");
    EXPECT_EQ(text(root + "MyPropRow/BuJiInfo/BuJiInfoWord"), "5/5");

    drag(root + "MapContainer", {-400, 500});
    wait(1);
    EXPECT_FALSE(centred());
    // Tapping the bottom bar's button while the map is open brings the dragged view back to the
    // tent.
    tap("ComMain(Clone)/Bottom/Panel2/Grid/btn03");
    wait(0.5);
    EXPECT_TRUE(centred());
}

// Follows one relic from the tap to the claim. The supply is taken at the tap, the position
// changes when the reveal is over, and the claim goes out by itself when the time on the bar has
// run out.
TEST_F(Explore, AStepOntoAnUnseenRelicRevealsItAndDigsUntilTheClaim)
{
    const int cost = view().proxy.getRescSupply(1, {10, 11}, 0);
    ArcMapPoinData reply = place(10, 11, 2, 1041);
    answer(ServerID::ExplorePlayersMove, reply);
    tap(square(10, 11));
    EXPECT_THAT(sent(), ElementsAre("ExplorePlayersMove 2"));
    EXPECT_EQ(supply(), 5 - cost);
    EXPECT_EQ(text(root + "MyPropRow/BuJiInfo/BuJiInfoWord"), std::to_string(5 - cost) + "/5");
    wait(0.5);
    tap(square(10, 9));
    EXPECT_THAT(sent(), IsEmpty()) << "a move waits for its reveal";
    wait(1.5);
    EXPECT_EQ(myPosition().y(), 11);
    EXPECT_EQ(myPosition().status(), 2);
    const std::string bar = tentPath(client().playerData.GetRoleTeamId()) + "/TimeBar/msg";
    EXPECT_EQ(text(bar), "00:00:09");
    // A tap during the dig only shows a message. That it sends nothing is proved by the next check
    // of sent(), which finds the claim alone.
    tap(square(10, 12));
    EXPECT_THAT(messages(), Contains("正在挖掘中"));

    ArcMapPoinData claimed = place(10, 11, 1, 1041);
    answer(ServerID::ExploreGetRwd, claimed);
    // The bar stood at nine seconds, so this wait takes it past zero.
    wait(10.2);
    EXPECT_THAT(sent(), ElementsAre("ExploreGetRwd"));
    wait(0.5);
    EXPECT_EQ(myPosition().giftid(), 0);
    EXPECT_FALSE(view().getPointRsc(10, 11));
    EXPECT_FALSE(exists(square(10, 11) + "/RowProp"));
    // The claim has to end the dig state as well as remove the relic, otherwise this next step
    // would be refused like the tap before it.
    answer(ServerID::ExplorePlayersMove, place(10, 12, 1));
    tap(square(10, 12));
    EXPECT_THAT(sent(), ElementsAre("ExplorePlayersMove 2")) << "the map is free again";
}

// A seen relic needs two requests: the step, and then ExploreDigProps. With an unseen one the
// reply to the step itself already carries the digging state. Here the step succeeds and only the
// dig is refused, so the tent stays on (11, 10) and has to be able to move on.
TEST_F(Explore, ARefusedDigFreesTheMap)
{
    // The server lists a seen relic with its whole dig time, which the tent counts down from the step onto it.
    ArcMapMainData map = craftedMap();
    map.mutable_specialpoin(1)->set_second(60);
    push(ServerID::ExploreMapPanel, map);
    wait(0.5);
    answer(ServerID::ExplorePlayersMove, place(11, 10, 1, 1042));
    answer(ServerID::ExploreDigProps, place(0, 0, -1));
    tap(square(11, 10));
    wait(0.2);
    EXPECT_THAT(sent(), ElementsAre("ExplorePlayersMove 4", "ExploreDigProps"));
    EXPECT_EQ(supply(), 5) << "an explored square costs nothing";
    wait(0.2);
    EXPECT_THAT(messages(), Contains("条件不满足，挖掘失败"));
    wait(1);
    EXPECT_FALSE(visible(tentPath(client().playerData.GetRoleTeamId()) + "/TimeBar"));
    // From (11, 10) this is a step down onto an unexplored square, so it costs supply. The number
    // after ExplorePlayersMove is the direction: 1 down, 2 up, 4 to the right.
    answer(ServerID::ExplorePlayersMove, place(11, 9, -1));
    tap(square(11, 9));
    EXPECT_THAT(messages(), Not(Contains("正在挖掘中")));
    EXPECT_THAT(sent(), ElementsAre("ExplorePlayersMove 1"));
    wait(0.2);
    EXPECT_THAT(messages(), Contains("条件不满足，移动失败"));
    const int spent = 5 - supply();
    EXPECT_EQ(spent, view().proxy.getRescSupply(1, {11, 9}, 0)) << "a refused move keeps the supply it cost";
}

// A tap on a neighbouring square with a tent is an attempt to rob and not a step. It is decided by
// the loot count in the team's position, and a refusal sends nothing and leaves the player where
// it was.
TEST_F(Explore, OnlyATentWithSomethingToLoseMayBeRobbed)
{
    // The tap lands where the tent stands, and reaches the square.
    EXPECT_EQ(node(tentPath(robbable)).area.centre().x, node(square(9, 10)).area.centre().x);
    tap(square(9, 10));
    EXPECT_THAT(sent(), ElementsAre("ExploreRobResource 777"));
    tap(square(10, 9));
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_THAT(messages(), Contains("不能掠夺该玩家的资源"));
    EXPECT_EQ(myPosition().x(), 10);

    // A tap too far away answers by lighting the squares that can be stepped on. The light goes
    // out after about two seconds, and the unexplored square then shows the sprite of its cost
    // again.
    tap(square(12, 11));
    EXPECT_THAT(sent(), IsEmpty()) << "a square that is not next to the tent";
    EXPECT_EQ(sprite(square(10, 11) + "/BG"), "guideSqu");
    EXPECT_EQ(sprite(square(9, 10) + "/BG"), "mapBG") << "the neighbour with a tent is not lit";
    wait(2.1);
    EXPECT_EQ(sprite(square(10, 11) + "/BG"), "squBG_" + std::to_string(view().proxy.getRescSupply(1, {10, 11}, 0)));
}

// The same square is tapped twice: with no supply the step is refused with a message, and with
// exactly its cost the long dig asks for confirmation. Nothing may be sent before the player
// agrees.
TEST_F(Explore, ALongDigAsksFirstAndShortSupplyRefuses)
{
    ArcMapMainData map = craftedMap();
    map.mutable_specialpoin(0)->set_giftid(1055);
    map.mutable_team()->set_supply(0);
    push(ServerID::ExploreMapPanel, map);
    wait(0.5);
    const int cost = view().proxy.getRescSupply(1, {10, 11}, 0);
    tap(square(10, 11));
    EXPECT_THAT(messages(), Contains("本次操作需要消耗补给：" + std::to_string(cost) + "，补给不足！"));
    // Changes the data the view holds directly, so that no new map is pushed and the tents and
    // squares stay as they are.
    view().mapMainData.mutable_team()->set_supply(cost);
    tap(square(10, 11));
    EXPECT_THAT(texts("CfmPanel(Clone)"), Contains(HasSubstr("本次操作需要消耗时间：00:")));
    EXPECT_THAT(sent(), IsEmpty());
    tap("CfmPanel(Clone)/MainPanel/OkBtn");
    EXPECT_THAT(sent(), ElementsAre("ExplorePlayersMove 2"));
    EXPECT_EQ(supply(), 0) << "a cost equal to the supply is allowed";
}

// The pointer follows the chosen kind, with 1041 chosen at the start. It rests at the angle of the
// nearest relic of that kind and turns while the map has none.
TEST_F(Explore, TheCompassPointsAtTheChosenKindAndStopsWhenOneIsFound)
{
    const Ref<Node> pointer = find(compass + "pointer");
    wait(0.2);
    EXPECT_NEAR(pointer->rotation(), 90, 0.01) << "the relic above";
    tap(compass + "sltPropBtn");
    EXPECT_TRUE(visible(compass + "SltPanel/ScrollView/condContainer/cond_1041/IconCorrect"));
    tap(compass + "SltPanel/ScrollView/condContainer/cond_1042");
    EXPECT_FALSE(visible(compass + "SltPanel"));
    EXPECT_EQ(text(compass + "sltPropBtn/sltPropLabel"), "甲骨片");
    wait(0.2);
    EXPECT_NEAR(pointer->rotation(), 0, 0.01) << "the relic to the right";

    tap(compass + "sltPropBtn");
    tap(compass + "SltPanel/ScrollView/condContainer/cond_1043");
    wait(0.5);
    const float turning = pointer->rotation();
    wait(0.3);
    EXPECT_NE(pointer->rotation(), turning) << "no relic of the kind: the pointer turns";

    // A relic at exactly the angle where the turning started still stops it.
    PushArcMapPoinEndData relics;
    *relics.add_poins() = place(10, 13, 0, 1043);
    push(ServerID::ExplorePushSpecialResource, relics);
    EXPECT_THAT(messages(), Contains("地图上出现了新资源，快去看看吧"));
    answer(ServerID::ExplorePlayersMove, place(10, 11, 2, 1041));
    // The new relic at (10, 13) lies straight above both the old and the new square, so the angle
    // is 90 degrees before and after the step.
    tap(square(10, 11));
    wait(3);
    // Two readings 1.5 seconds apart are compared, since a single one could catch a turning
    // pointer just as it passes 90 degrees.
    const float rested = pointer->rotation();
    wait(1.5);
    EXPECT_NEAR(pointer->rotation(), rested, 0.01);
    EXPECT_NEAR(rested, 90, 0.01);
}

// Goes through both ways to end an uprising. Crushing it raises the level by one, from 2 to 3, and
// pacifying it costs diamonds and brings the level back to 1. While it lasts, the team's npcstatus
// is 1, and that doubles the cost of a step.
TEST_F(Explore, AnUprisingIsCrushedOrPacified)
{
    push(ServerID::ExplorePushNPCLvl, withCode(2));
    wait(0.6);
    EXPECT_EQ(text(root + "TopInfo/UpBG/Title"), "起义等级Lv.2");
    EXPECT_TRUE(visible(root + "MyPropRow/QiyiTip"));
    // The hint, once per role, rings both buttons.
    tap("EasyGuideGO");
    tap("EasyGuideGO");
    EXPECT_EQ(view().proxy.getRescSupply(1, {10, 11}, view().mapMainData.team().npcstatus()),
        2 * view().proxy.getRescSupply(1, {10, 11}, 0));

    answer(ServerID::ExploreChallenge, withCode(0));
    tap(uprising + "beatNPC");
    EXPECT_THAT(sent(), ElementsAre("ExploreChallenge"));
    // The tip goes at the tap, before the reply has been handled, whereas the title and the button
    // change only after the reply.
    EXPECT_FALSE(visible(root + "MyPropRow/QiyiTip"));
    wait(0.2);
    EXPECT_EQ(text(root + "TopInfo/UpBG/Title"), "起义等级Lv.3");
    EXPECT_FALSE(visible(uprising + "beatNPC"));

    push(ServerID::ExplorePushNPCLvl, withCode(4));
    wait(0.6);
    EXPECT_FALSE(exists("EasyGuideGO")) << "the hint is shown once";
    tap(uprising + "resetNPC");
    EXPECT_THAT(texts("CfmPanel(Clone)"), Contains("招安需要消耗血钻：100"));
    answer(ServerID::ExploreResetStandup, withCode(0));
    tap("CfmPanel(Clone)/MainPanel/OkBtn");
    EXPECT_THAT(sent(), ElementsAre("ExploreResetStandup"));
    wait(0.2);
    EXPECT_THAT(messages(), Contains("招安成功"));
    EXPECT_EQ(text(root + "TopInfo/UpBG/Title"), "起义等级Lv.1");

    // The team's formation, and back to a map asked for afresh.
    tap(uprising + "myTeam");
    waitFor(ModuleName::FC);
    EXPECT_FALSE(isOpen(ModuleName::EXPLORE));
    // Drops what was sent on the way to the formation, so that the ExploreEty found below can only
    // come from the return.
    sent();
    tap("FightCampMain(Clone)/Mode/Bottom/Panel/BtnBack");
    waitFor(ModuleName::EXPLORE);
    EXPECT_THAT(sent(), Contains("ExploreEty"));
}

// Tests the limit from both sides: 99 diamonds give a message and no dialogue, 100 open the
// dialogue. Opening it sends nothing yet.
TEST_F(Explore, APacificationNeedsAHundredDiamondsInHand)
{
    push(ServerID::ExplorePushNPCLvl, withCode(2));
    wait(0.6);
    // The first uprising brings up the hint, and the two taps step through it before the buttons
    // are used.
    tap("EasyGuideGO");
    tap("EasyGuideGO");
    sent();

    client().teamData.team().mutable_teammoney()->set_diamonds(99);
    tap(uprising + "resetNPC");
    EXPECT_THAT(messages(), ElementsAre("血钻不足"));
    EXPECT_FALSE(exists("CfmPanel(Clone)"));
    client().teamData.team().mutable_teammoney()->set_diamonds(100);
    tap(uprising + "resetNPC");
    EXPECT_THAT(texts("CfmPanel(Clone)"), Contains("招安需要消耗血钻：100"));
    EXPECT_THAT(sent(), IsEmpty());
}

// A code other than 0 is a refusal. Its message is shown, and the level, the tip and the button
// for pacifying have to stay as they were.
TEST_F(Explore, ARefusedPacificationSaysWhyAndTheUprisingStays)
{
    push(ServerID::ExplorePushNPCLvl, withCode(2));
    wait(0.6);
    tap("EasyGuideGO");
    tap("EasyGuideGO");

    tap(uprising + "resetNPC");
    answer(ServerID::ExploreResetStandup, withCode(112));
    tap("CfmPanel(Clone)/MainPanel/OkBtn");
    wait(0.2);
    EXPECT_THAT(messages(), ElementsAre("条件尚未达成"));
    EXPECT_EQ(text(root + "TopInfo/UpBG/Title"), "起义等级Lv.2");
    EXPECT_TRUE(visible(root + "MyPropRow/QiyiTip"));
    EXPECT_TRUE(visible(uprising + "resetNPC"));

    // A crush that the server refuses shows nothing, and only the tip and the colour have gone.
    answer(ServerID::ExploreChallenge, withCode(112));
    tap(uprising + "beatNPC");
    wait(0.2);
    EXPECT_THAT(messages(), ElementsAre("条件尚未达成"));
    EXPECT_FALSE(visible(root + "MyPropRow/QiyiTip"));
    EXPECT_TRUE(visible(uprising + "beatNPC"));
    // The uprising still counts in the data, so steps go on costing double although the tip is
    // gone.
    EXPECT_EQ(view().mapMainData.team().npcstatus(), 1);
}

// The player's own team is the first entry of the list, and deleting it leaves the view without
// myHero. Taps on squares and a new choice at the compass both need the player's position, so they
// have to cope with its absence and send nothing.
TEST_F(Explore, AMapWithoutThePlayersTeamShowsTheOthersAndTakesNoTap)
{
    // Announced before the push, as the missing team is expected to write this to the log.
    expectLogged("宝藏-地图-没有当前玩家的信息");
    ArcMapMainData map = craftedMap();
    map.mutable_teams()->DeleteSubrange(0, 1);
    push(ServerID::ExploreMapPanel, map);
    wait(0.5);
    EXPECT_FALSE(view().playersMgr.myHero);
    EXPECT_THAT(tentPath(robbable), testing::EndsWith("Player_777"));
    EXPECT_THAT(tentPath(guarded), testing::EndsWith("Player_778"));
    sent();
    tap(square(1, 1));
    tap(compass + "sltPropBtn");
    tap(compass + "SltPanel/ScrollView/condContainer/cond_1042");
    wait(0.5);
    EXPECT_THAT(sent(), IsEmpty());
}

// The portal appears once at most five squares are unexplored, so it is hidden at 6 and shown at
// 5.
TEST_F(Explore, ThePortalLeadsToAnotherLevel)
{
    EXPECT_FALSE(visible(uprising + "nextMapBtn"));
    push(ServerID::ExploreMapPanel, craftedMap(6));
    wait(0.5);
    EXPECT_FALSE(visible(uprising + "nextMapBtn")) << "six squares left to enter";
    push(ServerID::ExploreMapPanel, craftedMap(5));
    wait(0.5);
    ASSERT_TRUE(visible(uprising + "nextMapBtn"));
    EXPECT_EQ(text(uprising + "nextMapBtn/Label"), "传送门");
    tap(uprising + "nextMapBtn");
    tap(root + "sltMapPanel/closeBtn");
    // Opened a second time on purpose: the list below has to hold the four levels once, not a
    // second set added to the first.
    tap(uprising + "nextMapBtn");
    wait(0.1);
    const std::string bars = root + "sltMapPanel/ScrollView/Panel/Grid/";
    EXPECT_THAT(texts(bars), ElementsAre("1级地图", "2级地图", "3级地图", "4级地图"));
    EXPECT_TRUE(visible(bars + "2/sltBtn"));
    tap(bars + "2");
    EXPECT_THAT(sent(), IsEmpty()) << "the level shown now";
    tap(bars + "3");
    EXPECT_THAT(sent(), ElementsAre("ExploreSltMap 3"));
    EXPECT_FALSE(visible(root + "sltMapPanel"));
    // Choosing a level only tells the server. The map itself comes from a new ExploreEty, and the
    // level shown changes with it.
    wait(1);
    EXPECT_THAT(sent(), Contains("ExploreEty"));
    EXPECT_EQ(text(root + "TopInfo/CommonUpBG/MapLvl/Lvl"), "Lv.3");
}

// Both halves deal with something that arrives or ends too late: a walk still running when its
// team is removed, and a map pushed after the player has left the module.
TEST_F(Explore, NeitherARemovedTeamNorAClosedMapComesBack)
{
    PushArcMapPoinData dig;
    dig.set_teamid(robbable);
    *dig.mutable_position() = place(9, 11, 2, 1041);
    dig.mutable_position()->set_second(30);
    push(ServerID::ExplorePushPlayersMove, dig);
    push(ServerID::ExplorePushRemovePlayer, withCode(0, robbable));
    // Longer than the walk of about two seconds, so that its end, which would write the position
    // and start the dig, falls within the wait.
    wait(2.5);
    EXPECT_EQ(tentPath(robbable), "");
    EXPECT_FALSE(view().findTeam(robbable));
    EXPECT_THAT(client().GetCtrl<ExploreControler>().updatePlayerList, Not(Contains(robbable)));

    tap("ComMain(Clone)/Bottom/Panel2/Grid/btn01");
    waitFor(ModuleName::MAIN);
    push(ServerID::ExploreMapPanel, craftedMap());
    wait(0.5);
    EXPECT_FALSE(isOpen(ModuleName::EXPLORE));
}

// The new map replaces the tents while a claim is pending. A timer that still belonged to an old
// tent could act on the new state or keep it blocked.
TEST_F(Explore, AFreshMapDuringAClaimLeavesNoOldTentToWakeUp)
{
    answer(ServerID::ExplorePlayersMove, place(10, 11, 2, 1041));
    tap(square(10, 11));
    wait(12);
    EXPECT_THAT(sent(), ElementsAre("ExplorePlayersMove 2", "ExploreGetRwd"));
    // The claim's guard is still counting when the server sends the map again and every tent is made anew.
    push(ServerID::ExploreMapPanel, craftedMap());
    wait(5.5);
    answer(ServerID::ExplorePlayersMove, place(10, 11, 2, 1041));
    tap(square(10, 11));
    // The list holds the move alone, so the player can step again and no further claim has come
    // from the old tent.
    EXPECT_THAT(sent(), ElementsAre("ExplorePlayersMove 2"));
}

// A move from an unknown team id adds the team. On an unseen square its tent stays hidden until
// the reveal is over, and on an explored one it is placed at once.
TEST_F(Explore, ANewcomerIsRevealedWhereItStepsThenMovesAndLeavesWithItsRelic)
{
    constexpr std::int64_t newcomer = 900;
    PushArcMapPoinData step;
    step.set_teamid(newcomer);
    *step.mutable_position() = place(12, 11);
    push(ServerID::ExplorePushPlayersMove, step);
    ASSERT_THAT(tentPath(newcomer), testing::EndsWith("Player_900"));
    EXPECT_TRUE(exists(square(12, 11) + "/Explore_LuoYangChanAnmt(Clone)")) << "the unseen square is revealed first";
    EXPECT_FALSE(visible(tentPath(newcomer)));
    wait(1.9);
    EXPECT_FALSE(exists(square(12, 11) + "/Explore_LuoYangChanAnmt(Clone)"));
    EXPECT_TRUE(visible(tentPath(newcomer)));
    EXPECT_EQ(node(tentPath(newcomer)).area.centre(), node(square(12, 11)).area.centre());

    *step.mutable_position() = place(11, 10, 1, 1042);
    push(ServerID::ExplorePushPlayersMove, step);
    wait(0.1);
    // The second move has to reuse the tent already made for this id, so exactly one row may carry
    // it.
    EXPECT_EQ(std::ranges::count_if(
                  view().playersMgr.playersList, [](const auto& row) { return row && row.get()->teamId == newcomer; }),
        1);
    EXPECT_EQ(node(tentPath(newcomer)).area.centre(), node(square(11, 10)).area.centre());

    push(ServerID::ExplorePushRemovePlayer, withCode(0, newcomer));
    EXPECT_EQ(tentPath(newcomer), "");
    // The team stood on the relic at (11, 10). Removing the team takes that relic off the screen
    // and out of the map's list too.
    EXPECT_FALSE(view().getPointRsc(11, 10));
    EXPECT_TRUE(std::ranges::none_of(
        view().mapMainData.specialpoin(), [](const auto& point) { return point.x() == 11 && point.y() == 10; }));
}

// The screen shows a column x = 31 beyond the 31 real ones. It has no bit in the bitmap, so it can
// be neither lit nor entered, even from x = 30 right beside it.
TEST_F(Explore, TheBorderColumnIsNoStepEvenBesideTheTent)
{
    ArcMapMainData map = craftedMap();
    map.mutable_teams(0)->mutable_position()->set_x(30);
    // Bit 0 is column 30, so the square under the moved tent is explored.
    map.set_activationmap(10, map.activationmap(10) | 1);
    push(ServerID::ExploreMapPanel, map);
    wait(0.5);
    // Brings the border column on screen, as square() fails for a square that is not shown.
    drag(root + "MapContainer", {-160, 0});
    wait(1);
    sent();
    tap(square(31, 10));
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_EQ(sprite(square(29, 10) + "/BG"), "guideSqu");
    EXPECT_EQ(sprite(square(30, 11) + "/BG"), "guideSqu");
    EXPECT_EQ(sprite(square(31, 10) + "/BG"), "boundSquBG");
}

// The pushed state is held back while the tent walks: the status stays 1 for about two seconds and
// then becomes 2. The bar shows 125.9 seconds as two minutes and a few seconds, and checking only
// the start of the text leaves room for the time already gone.
TEST_F(Explore, AnotherTeamWalksThenDigs)
{
    PushArcMapPoinData walk;
    walk.set_teamid(guarded);
    *walk.mutable_position() = place(10, 8, 2, 1041);
    walk.mutable_position()->set_second(125.9);
    push(ServerID::ExplorePushPlayersMove, walk);
    EXPECT_EQ(view().findTeam(guarded)->position().status(), 1) << "it walks there first";
    wait(2.1);
    EXPECT_EQ(view().findTeam(guarded)->position().status(), 2);
    EXPECT_THAT(client().GetCtrl<ExploreControler>().updatePlayerList, Contains(guarded));
    wait(0.1);
    EXPECT_THAT(text(tentPath(guarded) + "/TimeBar/msg"), testing::StartsWith("00:02:0"));
}

TEST_F(Explore, ADigWithoutEndStillShowsItsBar)
{
    PushArcMapPoinData walk;
    walk.set_teamid(guarded);
    *walk.mutable_position() = place(10, 8, 2, 1041);
    // Far more seconds than any integer type holds. Converting such a value directly is undefined
    // in C++, so the bar has to limit it first and still show some text.
    walk.mutable_position()->set_second(1e300);
    push(ServerID::ExplorePushPlayersMove, walk);
    wait(2.2);
    EXPECT_TRUE(visible(tentPath(guarded) + "/TimeBar/msg"));
    EXPECT_FALSE(text(tentPath(guarded) + "/TimeBar/msg").empty());
}

// Two digs end differently. The player's own claim is answered with -1 and 30 seconds left, so the
// bar starts again from 30. When another team's dig runs out, its relic is removed here without
// any request.
TEST_F(Explore, AClaimThatIsNotDueCountsOnAndAnotherTeamsEndedDigLeavesTheMap)
{
    answer(ServerID::ExplorePlayersMove, place(10, 11, 2, 1041));
    tap(square(10, 11));
    sent();
    ArcMapPoinData early = place(0, 0, -1);
    early.set_second(30);
    answer(ServerID::ExploreGetRwd, early);
    // Covers the reveal and the whole first dig, so exactly one claim has been sent by the end of
    // it.
    wait(12);
    EXPECT_THAT(sent(), ElementsAre("ExploreGetRwd"));
    wait(0.5);
    const std::string bar = tentPath(client().playerData.GetRoleTeamId()) + "/TimeBar/msg";
    EXPECT_THAT(text(bar), testing::AnyOf("00:00:29", "00:00:28"));
    wait(4);
    EXPECT_THAT(sent(), IsEmpty()) << "one claim at a time";

    PushArcMapPoinData dig;
    dig.set_teamid(robbable);
    *dig.mutable_position() = place(11, 10, 2, 1042);
    dig.mutable_position()->set_second(3);
    push(ServerID::ExplorePushPlayersMove, dig);
    const auto relicsThere = [this] {
        return std::ranges::count_if(
            view().mapMainData.specialpoin(), [](const auto& point) { return point.x() == 11 && point.y() == 10; });
    };
    // By now the other team has walked there and digs. Its relic is still in the map's list but no
    // longer offered as free, and it leaves the list only when the three seconds are over.
    wait(2.2);
    EXPECT_FALSE(view().getPointRsc(11, 10)) << "a relic that another team digs is not free";
    EXPECT_EQ(relicsThere(), 1);
    wait(3.5);
    EXPECT_EQ(relicsThere(), 0);
    EXPECT_EQ(view().findTeam(robbable)->position().giftid(), 0);
    EXPECT_FALSE(exists(square(11, 10) + "/RowProp"));
    EXPECT_THAT(sent(), IsEmpty()) << "nobody claims for another team";
}

// A point is due for every 60 seconds counted, and a single point is added in each frame. So 180
// seconds lift the supply from 2 over 3 and 4 to 5, and it stays at the maximum.
TEST_F(Explore, SupplyRefillsAPointAFrameOnceItsPeriodsAreDue)
{
    // Refers to the data inside the view, which is valid here because the test pushes no new map
    // that would replace it.
    ArcTeamData& team = *view().mapMainData.mutable_team();
    team.set_supply(2);
    team.set_supplysecond(180);
    for (const int expected : {3, 4, 5, 5}) {
        wait();
        EXPECT_EQ(supply(), expected);
    }
    EXPECT_EQ(text(root + "MyPropRow/BuJiInfo/BuJiInfoWord"), "5/5");

    // Full for a long while: the first point spent comes back at once.
    wait(100);
    EXPECT_NEAR(team.supplysecond(), 60, 0.1) << "it stops counting once a point is due";
    answer(ServerID::ExplorePlayersMove, place(10, 11, 2, 1041));
    tap(square(10, 11));
    wait();
    // In the same frame the step takes its cost and the point that was already due comes back,
    // hence the + 1.
    EXPECT_EQ(supply(), 5 - view().proxy.getRescSupply(1, {10, 11}, 0) + 1);
}

// Before a map is entered, the team data has a supply but no level. The title then offers a
// choice, and the level plaque is hidden.
TEST_F(Explore, TheEntranceShowsOnlyTheSupply)
{
    ArcTeamData entrance;
    entrance.set_supply(3);
    entrance.set_maxsupply(5);
    push(ServerID::ExploreEtrPanel, entrance);
    EXPECT_EQ(text(root + "TopInfo/UpBG/Title"), "可选择以下其中一种领取");
    // The long title keeps to one line of readable text, which a second line would leave the plaque for.
    const Vec2 written = find(root + "TopInfo/UpBG/Title")->require<Label>()->textSize();
    EXPECT_GE(written.y, 20);
    EXPECT_LT(written.y, 40);
    EXPECT_EQ(text(root + "MyPropRow/BuJiInfo/BuJiInfoWord"), "3/5");
    EXPECT_FALSE(visible(root + "TopInfo/CommonUpBG/MapLvl"));
}

using ExploreTogether = Journey;

// Two clients play against the same server, with no crafted map and no prepared replies. A step
// made by one has to reach the other as a pushed move.
TEST_F(ExploreTogether, TwoPlayersSeeEachOthersMoves)
{
    play();
    Driver& other = addPlayer();
    other.enter();
    other.open(ModuleName::EXPLORE);
    open(ModuleName::EXPLORE);
    wait(1);
    ExploreView& mine = *client().GetCtrl<ExploreControler>().view;
    ExploreView& theirs = *other.client().GetCtrl<ExploreControler>().view;
    const std::int64_t me = client().playerData.GetRoleTeamId();
    ASSERT_TRUE(theirs.findTeam(me)) << "the other sees my tent";

    const ArcMapPoinData from = mine.playersMgr.myRecord()->position();
    // Steps up, or down from the top row 39, so that the target is always inside the map.
    const int y = from.y() < 39 ? from.y() + 1 : from.y() - 1;
    std::string path;
    for (const Ref<MapUnitPanel>& panel : mine.mapUnitMgr.muInMemoryList)
        if (ExploreSquRow* row = panel ? panel.get()->squareMgr.getMySquareByPos(from.x(), y) : nullptr)
            path = row->gameObject->path().substr(std::string("UIRoot/").size());
    tap(path);
    // Long enough for the player's own reveal and for the walk of about two seconds that the other
    // client shows before it changes the position.
    wait(2.5);
    EXPECT_EQ(mine.playersMgr.myRecord()->position().y(), y);
    EXPECT_EQ(theirs.findTeam(me)->position().y(), y);
    EXPECT_EQ(theirs.findTeam(me)->position().x(), from.x());
    other.errors();
}

} // namespace
} // namespace annals
