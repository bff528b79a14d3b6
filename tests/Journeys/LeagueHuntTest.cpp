#include "Game/Common/Client.h"
#include "Game/Common/Config.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Data/PropDataProxy.h"
#include "Game/Common/Data/TeamData.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/Sprite.h"
#include "Records/Default.pb.h"
#include "Records/LeagueHunt.pb.h"
#include "StandIn/Feature.h"
#include "StandIn/Guild/Guild.h"
#include "StandIn/Guild/GuildState.pb.h"
#include "StandIn/Server.h"
#include "support/Journey.h"

namespace annals {
namespace {

using standin::Guild;
using standin::GuildHuntState;
using standin::World;

// Paths ending in a slash take the name of a node after them. A board opened over a screen becomes
// its child, so the loot board has two paths: this one under the map, and another under the lobby,
// which the tests that need it spell out themselves.
const std::string lobby = "LeaguePVEMain(Clone)/Mode/Center/Panel/";
const std::string map = "LeaguePVEMapMain(Clone)/Mode/Center/Panel/";
const std::string info = "LeaguePVEMapMain(Clone)/Mode/Bottom/Panel/InfoBG/";
const std::string chests = "LeaguePVEMain(Clone)/LeaguePVEChest(Clone)/Mode/";
const std::string loot = "LeaguePVEMapMain(Clone)/LeaguePVEReward(Clone)/Mode/";
const std::string ok = "CfmPanel(Clone)/MainPanel/OkBtn";

/// The veteran's guild hunts three bosses of 10,000,000 life each.
class LeagueHunt : public Journey {
protected:
    // The tests count on a fresh start: three bosses at full life, five attempts, unopened chests
    // and nobody queuing for loot.
    void SetUp() override { play(); }

    // Goes by way of the guild hall on purpose. That is where the client learns that the player
    // leads the guild; a lobby opened directly treats him as a member and hides the reset button.
    void openLobby()
    {
        open(ModuleName::LeagueJoined);
        tap("LeagueJoinedMain(Clone)/Mode/Center/Panel/Buttons/Grid/Button3");
        waitFor(ModuleName::LeaguePVE);
        wait(0.1);
    }

    // The closing sent() drops the requests of the way here, so a test can follow with ElementsAre
    // on its own requests. A test that wants to see the map's opening request uses openLobby() and
    // taps BtnApply itself.
    void openMap()
    {
        openLobby();
        tap(lobby + "BtnApply");
        waitFor(ModuleName::LeaguePVEMap);
        wait(0.1);
        sent();
    }

    /// A hunt's blow is a battle: skip it, leave its result and come back to the map.
    void fightThrough()
    {
        waitFor(ModuleName::FIGHT);
        wait(0.5);
        tap("FightMain(Clone)/Bottom/Panel/BtnBack");
        // The battle may end either way, so both result screens are awaited, and the one that
        // opened decides which collider closes it.
        waitUntil([this] { return isOpen(ModuleName::WIN) || isOpen(ModuleName::FAIL); }, "the result");
        const bool won = isOpen(ModuleName::WIN);
        tap(won ? "FightVictoryMain(Clone)/ShadeView/Panel/Collider"
                : "FightFailureMain(Clone)/ShadeView/Panel/Collider");
        const std::string gain = "FightVictoryMain(Clone)/FightOverAwards(Clone)/Mode/Center/Panel/BtnGain";
        // The awards do not lie over every victory, hence the exists(). Where they do, they have
        // to be collected before the map comes back.
        if (won && exists(gain)) {
            wait(1);
            tap(gain);
        }
        waitFor(ModuleName::LeaguePVEMap);
        wait(0.1);
    }

    /// Boss 1 to 3 of the veteran's guild.
    void setLife(int boss, std::int64_t life)
    {
        // Bosses count from 1 here and on the map, but from 0 in the stored list: boss 2 is
        // bosses(1). The player must be in a guild. Guild is a handle, so writing through this
        // const copy still changes the server's state. The client hears nothing of it until it
        // next asks.
        server().run([&](World& world) {
            const Guild guild = *Guild::of(world.player(client().playerData.GetRoleTeamId()));
            guild.state<GuildHuntState>().mutable_bosses(boss - 1)->set_life(life);
        });
    }

    // Expects the lobby to be open. Leaving it and coming back makes it ask the server again,
    // which is how a change made by setLife() reaches the screen.
    void reopenLobby()
    {
        tap("LeaguePVEMain(Clone)/Mode/Bottom/Panel/BtnBack");
        waitFor(ModuleName::LeagueJoined);
        wait(0.1);
        tap("LeagueJoinedMain(Clone)/Mode/Center/Panel/Buttons/Grid/Button3");
        waitFor(ModuleName::LeaguePVE);
        wait(0.1);
    }

    // The tests compare positions exactly, so read them while the ring is at rest: before a tap,
    // or about 0.7 seconds after one.
    Vec2 place(int boss) { return find(map + "Boss_" + std::to_string(boss))->position(); }
};

TEST_F(LeagueHunt, TheLobbyOfARunningHuntLeadsToTheMap)
{
    openLobby();
    // Contains rather than ElementsAre, because the way through the hall sends requests of its
    // own. The call also empties the list, so the check after BtnApply sees the map's single
    // request.
    EXPECT_THAT(sent(), Contains("LeaguePVEHunt"));
    EXPECT_TRUE(visible(lobby + "BtnApply"));
    EXPECT_FALSE(visible(lobby + "Finish"));
    EXPECT_FALSE(visible(lobby + "BtnReset"));
    tap(lobby + "BtnApply");
    waitFor(ModuleName::LeaguePVEMap);
    wait(0.1);
    EXPECT_THAT(sent(), ElementsAre("LeaguePVEMap"));
    EXPECT_EQ(text(map + "Boss_1/Life"), "10000000");
    EXPECT_EQ(sprite(map + "Boss_2/Name"), "League_HuntBoss_2");
    EXPECT_EQ(text(info + "Rank"), "0");
    EXPECT_EQ(text(info + "Count"), "5");
    EXPECT_FALSE(visible(map + "BtnHunt"));
}

TEST_F(LeagueHunt, TheLeaderResetsAFinishedHuntOnceAndAMemberCannot)
{
    openLobby();
    // The hunt counts as finished once the third boss is down too. The lobby is already open and
    // does not know, so it has to be reopened before the checks.
    for (int boss = 1; boss <= 3; ++boss)
        setLife(boss, 0);
    reopenLobby();
    EXPECT_TRUE(visible(lobby + "Finish"));
    EXPECT_FALSE(visible(lobby + "BtnApply"));
    sent();
    tap(lobby + "BtnReset");
    EXPECT_THAT(sent(), ElementsAre("LeaguePVEReset"));
    wait(0.1);
    EXPECT_THAT(messages(), ElementsAre("刷新成功！"));
    EXPECT_TRUE(visible(lobby + "BtnApply"));
    EXPECT_FALSE(visible(lobby + "Finish"));
    EXPECT_FALSE(visible(lobby + "BtnReset"));
    // The lobby redraws itself from the reply to the reset; asking for the hunt once more would
    // show up here.
    EXPECT_THAT(sent(), IsEmpty());

    // Finishing the hunt a second time brings back Finish but not the reset button, since the one
    // reset has been spent.
    for (int boss = 1; boss <= 3; ++boss)
        setLife(boss, 0);
    reopenLobby();
    EXPECT_TRUE(visible(lobby + "Finish"));
    EXPECT_FALSE(visible(lobby + "BtnReset"));
}

TEST_F(LeagueHunt, JoiningABossBringsItToTheFrontAndKeepsTheRingInOrder)
{
    openMap();
    // The places are noted before the first tap: homes[0] is the front, where boss 1 starts, and
    // homes[1] and homes[2] are those of bosses 2 and 3.
    const Vec2 homes[] = {place(1), place(2), place(3)};
    tap(map + "Boss_2");
    EXPECT_THAT(sent(), ElementsAre("LeaguePVEJoin 2"));
    wait(0.1);
    // After 0.1 seconds the bosses are still moving, and the hunt button has to stay dead until
    // they have arrived.
    EXPECT_FALSE(tappable(map + "BtnHunt"));
    wait(0.6);
    // The ring turns, it does not swap two bosses: from homes[0] on, the order 1, 2, 3 becomes 2,
    // 3, 1. Swapping 1 and 2 would have left boss 3 at homes[2].
    EXPECT_EQ(place(2), homes[0]);
    EXPECT_EQ(place(1), homes[2]);
    EXPECT_EQ(place(3), homes[1]);
    EXPECT_EQ(find(map + "Boss_2")->scale(), (Vec2{1, 1}));
    EXPECT_EQ(find(map + "Boss_1")->scale(), (Vec2{0.5f, 0.5f}));
    EXPECT_TRUE(tappable(map + "BtnHunt"));
    EXPECT_EQ(text(map + "Boss_2/Slots/Slot_1/Label"), "青史客");
    EXPECT_EQ(text(map + "Boss_2/Tip"), "1");

    // From the back right, which the first boss now holds.
    tap(map + "Boss_1");
    wait(0.7);
    // Turning on from 2, 3, 1 with boss 1 in front gives 1, 2, 3 again, so each boss is back at
    // its first home.
    EXPECT_EQ(place(1), homes[0]);
    EXPECT_EQ(place(3), homes[2]);
    EXPECT_EQ(place(2), homes[1]);
    // Joining boss 1 takes the player away from boss 2: its count falls from 1 to 0, its slots are
    // hidden, and the slot he held goes back to the empty picture "alpha".
    EXPECT_EQ(text(map + "Boss_2/Tip"), "0");
    EXPECT_FALSE(visible(map + "Boss_2/Slots"));
    EXPECT_EQ(sprite(map + "Boss_2/Slots/Slot_1"), "alpha");
}

TEST_F(LeagueHunt, ABossThatFellMeanwhileCannotBeJoined)
{
    openMap();
    // Set after the map has opened, so the client still shows boss 2 as alive and sends the join.
    // The refusal has to come from the server.
    setLife(2, 0);
    tap(map + "Boss_2");
    wait(0.7);
    EXPECT_THAT(messages(), ElementsAre("进入失败！"));
    EXPECT_FALSE(visible(map + "BtnHunt"));
    EXPECT_TRUE(tappable(map + "Boss_2"));
}

TEST_F(LeagueHunt, AHuntCountsItsAttemptsAndABoughtOneLetsItGoOn)
{
    LeagueHuntMainData spent;
    spent.set_status(1);
    // The reply counts seven attempts against the five of a fresh hunt. The map must show 0 rather
    // than -2, and the bought attempt must then raise that to 1.
    spent.mutable_player()->set_count(7);
    for (int boss = 1; boss <= 3; ++boss) {
        auto& npc = *spent.add_npcs();
        npc.set_npcid(boss);
        npc.set_boold(10'000'000);
    }
    openLobby();
    answer(ServerID::LeaguePVEMap, spent);
    tap(lobby + "BtnApply");
    waitFor(ModuleName::LeaguePVEMap);
    wait(0.1);
    EXPECT_EQ(text(info + "Count"), "0");
    tap(map + "Boss_1");
    wait(0.1);
    // Drops the join, so that the empty list below proves that the client itself stops a hunt
    // without attempts.
    sent();
    tap(map + "BtnHunt");
    EXPECT_THAT(messages(), ElementsAre("今日挑战次数使用完毕！"));
    EXPECT_THAT(sent(), IsEmpty());

    tap(info + "AddCount");
    EXPECT_EQ(text("CfmPanel(Clone)/MainPanel/text"), "消耗100血钻购买一次狩猎次数，是否确认购买？");
    tap(ok);
    EXPECT_THAT(sent(), ElementsAre("LeaguePVEHuntAdd"));
    wait(0.1);
    EXPECT_THAT(messages(), Contains("购买成功！"));
    EXPECT_EQ(text(info + "Count"), "1");
    tap(map + "BtnHunt");
    EXPECT_THAT(sent(), ElementsAre("LeaguePVEFight 1"));
    fightThrough();
    // The damage of a blow is not fixed, so the test asks only that the life went down from
    // 10,000,000.
    EXPECT_LT(std::stoll(text(map + "Boss_1/Life")), 10'000'000);
}

TEST_F(LeagueHunt, RefusalsInTheLobbyAndOnTheMapSayWhyAndChangeNothing)
{
    // A finished hunt whose reset the server refuses stays finished.
    answer(ServerID::LeaguePVEHunt, withCode(1, "0"));
    openLobby();
    answer(ServerID::LeaguePVEReset, withCode(1));
    tap(lobby + "BtnReset");
    wait(0.1);
    EXPECT_THAT(messages(), ElementsAre("刷新失败！"));
    EXPECT_TRUE(visible(lobby + "Finish"));
    // The player came through the hall and is known as the leader, so the finished hunt offers him
    // the reset, and still does after the refusal.
    EXPECT_TRUE(visible(lobby + "BtnReset"));
    EXPECT_FALSE(visible(lobby + "BtnApply"));

    open(ModuleName::LeaguePVEMap);
    wait(0.1);
    sent();
    answer(ServerID::LeaguePVEHuntAdd, withCode(80084));
    tap(info + "AddCount");
    tap(ok);
    wait(0.1);
    EXPECT_THAT(messages(), Contains("每日可购买狩猎次数5次！"));
    EXPECT_EQ(text(info + "Count"), "5");

    // One short of the price of 100, and changed in the client's record only. The client checks
    // the purse before it asks, so no dialog opens.
    client().teamData.team().mutable_teammoney()->set_diamonds(99);
    tap(info + "AddCount");
    EXPECT_THAT(messages(), Contains("血钻数量不足！"));
    EXPECT_FALSE(exists("CfmPanel(Clone)"));
    // Two taps on AddCount and one request: the refused purchase was sent, the one without enough
    // diamonds was not.
    EXPECT_THAT(sent(), ElementsAre("LeaguePVEHuntAdd"));

    answer(ServerID::LeaguePVEExit, withCode(1));
    tap("LeaguePVEMapMain(Clone)/Mode/Bottom/Panel/BtnBack");
    wait(0.1);
    EXPECT_THAT(messages(), Contains("退出失败！"));
    EXPECT_TRUE(isOpen(ModuleName::LeaguePVEMap));
}

TEST_F(LeagueHunt, FiveCharacterNamesOnTheSlotsKeepTheirSizeAndTheirDistance)
{
    openMap();
    tap(map + "Boss_1");
    wait(0.1);
    LeagueHuntNPCTeamData team;
    team.set_npcid(1);
    team.set_heroid(11001);
    // The player holds slot 1, so these two names, pushed in this order, land on slots 2 and 3.
    for (const char* name : {"八百里加急", "路过的樵夫"}) {
        team.set_teamname(name);
        push(ServerID::LeaguePVEAdd, team);
    }
    wait(0.1);
    // Bounds of a label are local to its node. They are carried into world space so that labels on
    // different slots can be compared.
    const auto drawn = [this](int slot) {
        const Ref<Node> node = find(fmt::format("{}Boss_1/Slots/Slot_{}/Label", map, slot));
        return node->worldTransform().bounds(node->require<Label>()->bounds());
    };
    ASSERT_EQ(text(map + "Boss_1/Slots/Slot_3/Label"), "路过的樵夫");
    // Five characters at 20 units each: a label shrunk to fit its slot would be narrower than 100.
    EXPECT_GE(drawn(2).width(), 5 * 20);
    EXPECT_GE(drawn(3).width(), 5 * 20);
    EXPECT_LT(drawn(2).right, drawn(3).left);
}

TEST_F(LeagueHunt, PushesFillTheJoinedBossAndCountTheOthers)
{
    openMap();
    tap(map + "Boss_1");
    wait(0.1);
    LeagueHuntNPCTeamData team;
    team.set_npcid(1);
    team.set_teamname("天下归心");
    team.set_heroid(11001);
    push(ServerID::LeaguePVEAdd, team);
    EXPECT_EQ(text(map + "Boss_1/Slots/Slot_2/Label"), "天下归心");
    team.set_teamname("封狼居胥");
    push(ServerID::LeaguePVEAdd, team);
    team.set_teamname("天下归心");
    push(ServerID::LeaguePVERmv, team);
    // The removal empties slot 2 and moves nobody up. The next to arrive takes that gap, not the
    // end of the row.
    EXPECT_EQ(sprite(map + "Boss_1/Slots/Slot_2"), "alpha");
    team.set_teamname("虎啸山林");
    push(ServerID::LeaguePVEAdd, team);
    EXPECT_EQ(text(map + "Boss_1/Slots/Slot_2/Label"), "虎啸山林");
    // The player, 封狼居胥 and 虎啸山林 make three.
    EXPECT_EQ(text(map + "Boss_1/Tip"), "3");

    team.set_npcid(3);
    push(ServerID::LeaguePVEAdd, team);
    // Boss 3 is not the joined one, so the push raises its count but leaves its slots empty.
    EXPECT_EQ(text(map + "Boss_3/Tip"), "1");
    EXPECT_EQ(sprite(map + "Boss_3/Slots/Slot_1"), "alpha");
    // There is no boss 9; the push has to pass without effect on the rest.
    team.set_npcid(9);
    push(ServerID::LeaguePVEAdd, team);

    PushLeagueHuntBossBloodData life;
    life.set_index(3);
    life.set_blood(0);
    life.set_killname("封狼居胥");
    push(ServerID::LeaguePVEBossLife, life);
    EXPECT_EQ(text(map + "Boss_3/Killed"), "封狼居胥");
    EXPECT_FALSE(visible(map + "Boss_3/Life"));
    // Boss 3 fell, but the player stands at boss 1, which is alive, so he may go on hunting. The
    // same push for boss 1 takes the button away.
    EXPECT_TRUE(visible(map + "BtnHunt"));
    life.set_index(1);
    push(ServerID::LeaguePVEBossLife, life);
    EXPECT_FALSE(visible(map + "BtnHunt"));
    // Leaving the fallen boss for another shows how many still wait at it, but never lets it be joined again.
    tap(map + "Boss_2");
    wait(0.7);
    EXPECT_TRUE(visible(map + "Boss_1/Tip"));
    // Three waited at boss 1, and the player has just left it.
    EXPECT_EQ(text(map + "Boss_1/Tip"), "2");
    EXPECT_FALSE(tappable(map + "Boss_1"));

    sent();
    tap("LeaguePVEMapMain(Clone)/Mode/Bottom/Panel/BtnBack");
    EXPECT_THAT(sent(), ElementsAre("LeaguePVEExit"));
    waitFor(ModuleName::LeaguePVE);
    // The map is closed by now. Nothing is checked after this late push: it is enough that the
    // client gets through it.
    push(ServerID::LeaguePVEBossLife, life);
}

TEST_F(LeagueHunt, AChestOpensOnceItsBossHasFallen)
{
    openLobby();
    setLife(1, 0);
    tap(lobby + "BtnChest");
    wait(0.1);
    // What is left comes first, then the total: opening one turns 10/10 into 9/10.
    EXPECT_EQ(text(chests + "Center/Panel/Chest_1/Count"), "10/10");
    const std::string quiet = chests + "Center/Panel/ScrollViewBG/Quiet";
    EXPECT_TRUE(visible(quiet)) << "nobody has opened a chest";
    // The opening time keeps a readable size, on two lines where one is too narrow.
    EXPECT_GE(find(chests + "Center/Panel/Chest_1/Time")->require<Label>()->textSize().y, 20);
    tap(chests + "Center/Panel/Chest_1");
    wait(0.1);
    EXPECT_THAT(messages(), ElementsAre("领取成功！"));
    EXPECT_EQ(text(chests + "Center/Panel/Chest_1/Count"), "9/10");
    // Gives the success message time to go, as the next check allows a single message. Chest 2 is
    // then refused because boss 2 still stands.
    wait(2);
    tap(chests + "Center/Panel/Chest_2");
    wait(0.1);
    EXPECT_THAT(messages(), ElementsAre("条件尚未达成"));

    // The log line is looked for after closing and reopening the board, which loads it anew.
    tap(chests + "Top/Panel/BtnClose");
    tap(lobby + "BtnChest");
    wait(0.1);
    EXPECT_THAT(text(chests + "Center/Panel/ScrollViewBG/ScrollView/Panel/Grid/Log_1"),
        testing::StartsWith("青史客开启狩猎宝箱，获得"));
    EXPECT_FALSE(visible(quiet));
}

TEST_F(LeagueHunt, ThePlayerQueuesForOneItemAndLeavesTheQueue)
{
    openMap();
    tap(map + "BtnReward");
    wait(0.1);
    const std::string rows = loot + "Center/Panel_1/ScrollViewBG/ScrollView/Panel/Grid/";
    EXPECT_EQ(text(rows + "RewardApplyRow_2/ApplyNum"), "已有0人申请");
    EXPECT_FALSE(visible(loot + "Center/Panel_1/ScrollViewBG/Quiet"));
    sent();
    tap(rows + "RewardApplyRow_2/BtnApply");
    EXPECT_THAT(sent(), ElementsAre("LeaguePVERewardApply 1042"));
    wait(0.1);
    EXPECT_THAT(messages(), ElementsAre("申请成功！"));
    EXPECT_EQ(text(rows + "RewardApplyRow_2/ApplyNum"), "已有1人申请");
    EXPECT_EQ(text(rows + "RewardApplyRow_2/BtnApply/Title"), "取消申请");
    // A player queues for one item at a time, so the other rows lose their button until he
    // cancels.
    EXPECT_FALSE(visible(rows + "RewardApplyRow_1/BtnApply"));

    tap(rows + "RewardApplyRow_2/BtnApply");
    tap(ok);
    EXPECT_THAT(sent(), ElementsAre("LeaguePVERewardCancel"));
    wait(0.1);
    EXPECT_THAT(messages(), Contains("已取消申请！"));
    EXPECT_EQ(text(rows + "RewardApplyRow_2/ApplyNum"), "已有0人申请");
    EXPECT_TRUE(visible(rows + "RewardApplyRow_1/BtnApply"));

    tap(loot + "Top/Panel/Record");
    EXPECT_THAT(sent(), ElementsAre("LeaguePVERecord"));
    EXPECT_FALSE(visible(loot + "Center/Panel_1"));
    // Nothing has been handed out yet: the record is empty but for a quiet picture.
    wait(0.1);
    EXPECT_EQ(find(loot + "Center/Panel_2/ScrollViewBG/ScrollView/Panel/Grid")->childCount(), 1);
    EXPECT_TRUE(visible(loot + "Center/Panel_2/ScrollViewBG/Quiet"));
}

TEST_F(LeagueHunt, EachLootRowCountsItsOwnApplicantsAndOnlyTheQueuedItemOffersAButton)
{
    const auto gifts = [](std::int64_t myApply) {
        LeagueHuntGiftMainData reply;
        // Rows 2 and 3 offer the same item 1042 with different numbers of applicants. A client
        // that finds a row by its item would change the wrong one.
        for (const auto& [item, num, applicants] : {std::tuple{1041, 1, 2}, {1042, 3, 5}, {1042, 1, 0}}) {
            LeagueHuntGiftData& gift = *reply.add_giftlist();
            gift.set_propid(item);
            gift.set_num(num);
            gift.set_teamcount(applicants);
        }
        reply.set_myapply(myApply);
        return reply;
    };
    const std::string board = "LeaguePVEMain(Clone)/LeaguePVEReward(Clone)/Mode/";
    const std::string rows = board + "Center/Panel_1/ScrollViewBG/ScrollView/Panel/Grid/RewardApplyRow_";
    const auto applicants = [&](int row) { return text(rows + std::to_string(row) + "/ApplyNum"); };
    const auto offered = [&](int row) { return visible(rows + std::to_string(row) + "/BtnApply"); };

    openLobby();
    answer(ServerID::LeaguePVEReward, gifts(0));
    tap(lobby + "BtnReward");
    wait(0.1);
    EXPECT_EQ(applicants(2), "已有5人申请");
    EXPECT_EQ(applicants(3), "已有0人申请");
    // A single piece shows no number; three pieces show "3".
    EXPECT_EQ(text(rows + "1/PropItem(Clone)/Num"), "");
    EXPECT_EQ(text(rows + "2/PropItem(Clone)/Num"), "3");

    answer(ServerID::LeaguePVERewardApply, withCode(112));
    tap(rows + "1/BtnApply");
    wait(0.1);
    EXPECT_THAT(messages(), ElementsAre(client().config.GetWord(112)));
    EXPECT_EQ(applicants(1), "已有2人申请");
    EXPECT_EQ(text(rows + "1/BtnApply/Title"), "申请");

    sent();
    answer(ServerID::LeaguePVERewardApply, withCode(0));
    tap(rows + "3/BtnApply");
    EXPECT_THAT(sent(), ElementsAre("LeaguePVERewardApply 1042"));
    wait(0.1);
    // Applying on row 3 raises its count from 0 to 1 and leaves the 5 of row 2 alone, yet row 2
    // offers to cancel as well, because the queue is for the item and not for the row.
    EXPECT_EQ(applicants(3), "已有1人申请");
    EXPECT_EQ(applicants(2), "已有5人申请");
    EXPECT_FALSE(offered(1));
    EXPECT_EQ(text(rows + "2/BtnApply/Title"), "取消申请");

    answer(ServerID::LeaguePVERewardCancel, withCode(112));
    tap(rows + "3/BtnApply");
    tap(ok);
    wait(0.1);
    EXPECT_THAT(messages(), Contains(client().config.GetWord(112)));
    EXPECT_EQ(applicants(3), "已有1人申请");
    EXPECT_FALSE(offered(1));

    // Opened while queued, and queued for an item that the list no longer holds.
    for (const auto& [myApply, shown] : {std::pair{1041, true}, std::pair{9999, false}}) {
        tap(board + "Top/Panel/Record");
        answer(ServerID::LeaguePVEReward, gifts(myApply));
        tap(board + "Top/Panel/RewardApply");
        wait(0.1);
        EXPECT_EQ(offered(1), shown) << myApply;
        EXPECT_FALSE(offered(2)) << myApply;
        EXPECT_FALSE(offered(3)) << myApply;
        EXPECT_EQ(applicants(3), "已有0人申请");
    }
}

TEST_F(LeagueHunt, AFinishedHuntDarkensTheLobbyAndOffersAMemberNoReset)
{
    // Straight from home nothing has told the player's class yet: he counts as a member.
    answer(ServerID::LeaguePVEHunt, withCode(1, "0"));
    open(ModuleName::LeaguePVE);
    wait(0.1);
    EXPECT_TRUE(visible(lobby + "Finish"));
    EXPECT_FALSE(visible(lobby + "BtnReset"));
    EXPECT_FALSE(visible(lobby + "BtnApply"));
    // The background picture is drawn in opaque black.
    EXPECT_EQ(find(lobby + "mainBG/Sprite")->require<Sprite>()->color(), (Color{0, 0, 0, 1}));
}

TEST_F(LeagueHunt, AChestUsedUpShowsItselfOpenAndTakesNoMoreTaps)
{
    LeagueHuntBoxMainData reply;
    // Ten of ten used leaves "0/10", nine of ten leaves one to open. Two entries are given for
    // three chests on purpose.
    for (const int used : {10, 9}) {
        LeagueHuntBoxData& box = *reply.add_boxs();
        box.set_time(0);
        box.set_maxcount(10);
        box.set_count(used);
    }
    openLobby();
    answer(ServerID::LeaguePVEChest, reply);
    tap(lobby + "BtnChest");
    wait(0.1);
    const std::string panel = chests + "Center/Panel/";
    const auto usedUp = [&](int chest) {
        const std::string path = panel + "Chest_" + std::to_string(chest);
        // Asks for four signs together, so a chest counts as not used up as soon as one of them is
        // missing.
        return !tappable(path) && !visible(path + "/Status/Open") && visible(path + "/Status/Close")
            && sprite(path + "/Sprite") == "League_ChestOpen";
    };
    EXPECT_TRUE(usedUp(1));
    EXPECT_EQ(text(panel + "Chest_1/Count"), "0/10");
    EXPECT_FALSE(usedUp(2));
    // A third chest that the reply leaves out keeps the template's look.
    EXPECT_FALSE(visible(panel + "Chest_3/Status"));

    sent();
    answer(ServerID::LeaguePVEOpenBox, withCode(0));
    tap(panel + "Chest_2");
    EXPECT_THAT(sent(), ElementsAre("LeaguePVEOpenBox 2"));
    wait(0.1);
    EXPECT_THAT(messages(), ElementsAre("领取成功！"));
    EXPECT_EQ(text(panel + "Chest_2/Count"), "0/10");
    EXPECT_TRUE(usedUp(2));
}

TEST_F(LeagueHunt, TheLootGoesToTheHeadOfTheQueueWhenTheLastBossFallsAndTheRecordSaysWhen)
{
    openMap();
    setLife(2, 0);
    setLife(3, 0);
    // With the others down and one point of life left here, a single blow ends the hunt.
    setLife(1, 1);
    tap(map + "BtnReward");
    wait(0.1);
    tap(loot + "Center/Panel_1/ScrollViewBG/ScrollView/Panel/Grid/RewardApplyRow_2/BtnApply");
    wait(0.1);
    tap(loot + "Top/Panel/BtnClose");
    tap(map + "Boss_1");
    wait(0.7);
    tap(map + "BtnHunt");
    // fightThrough() ends on the map, which must still appear before the lobby replaces it.
    fightThrough();
    // The hunt is over: the map gives way to the lobby, which opens the same board.
    waitFor(ModuleName::LeaguePVE);
    wait(0.1);
    tap(lobby + "BtnReward");
    wait(0.1);
    const std::string board = "LeaguePVEMain(Clone)/LeaguePVEReward(Clone)/Mode/";
    tap(board + "Top/Panel/Record");
    wait(0.1);
    const std::string row = board + "Center/Panel_2/ScrollViewBG/ScrollView/Panel/Grid/RecordRow(Clone)/";
    // The player was the sole applicant and so stood at the head of the queue. Row 2 is item 1042,
    // whose name the record must show.
    EXPECT_EQ(text(row + "Name"), "青史客");
    EXPECT_FALSE(visible(board + "Center/Panel_2/ScrollViewBG/Quiet"));
    EXPECT_EQ(text(row + "Prop"), client().propDataProxy.getPropCfgById(1042).getPropName());
    // A time of the day, not hours counted from the epoch.
    EXPECT_THAT(text(row + "Time"), testing::MatchesRegex("([01][0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9]"));
}

TEST_F(LeagueHunt, TheRankingListsTheDamageDealt)
{
    openMap();
    tap(map + "Boss_1");
    wait(0.1);
    tap(map + "BtnHunt");
    fightThrough();
    tap(map + "BtnRank");
    wait(0.1);
    const std::string grid =
        "LeaguePVEMapMain(Clone)/LeaguePVERank(Clone)/Mode/Center/Panel/ScrollViewBG/ScrollView/Panel/Grid/";
    EXPECT_EQ(text(grid + "RankRow(Clone)/Name"), "青史客");
    EXPECT_EQ(text(grid + "RankRow(Clone)/Ranking/Label"), "1");
    EXPECT_FALSE(visible("LeaguePVEMapMain(Clone)/LeaguePVERank(Clone)/Mode/Center/Panel/ScrollViewBG/Quiet"));
}

TEST_F(LeagueHunt, ARankingLongerThanItsBoardOpensAtItsHead)
{
    openLobby();
    server().run([this](World& world) {
        const Guild guild = *Guild::of(world.player(client().playerData.GetRoleTeamId()));
        // Lowered before it is stored, so the damages run 999,000, 998,000 and so on: distinct and
        // already in ranking order.
        std::int64_t hurt = 1'000'000;
        for (const standin::Player& member : guild.members()) {
            GuildHuntState::Damage& damage = *guild.state<GuildHuntState>().add_damage();
            damage.set_teamid(member.id());
            damage.set_hurt(hurt -= 1000);
        }
    });
    // The board hugs its empty list until the reply fills it, and then grows to its full height.
    tap(lobby + "BtnRank");
    wait(1);
    const std::string view = "LeaguePVEMain(Clone)/LeaguePVERank(Clone)/Mode/Center/Panel/ScrollViewBG/ScrollView";
    // The first ranking row is the grid's second child, at index 1.
    const Ref<Node> head = find(view + "/Panel/Grid")->childAt(1);
    EXPECT_EQ(head->child("Ranking/Label")->require<Label>()->text(), "1");
    const Rect shown = node(view).area;
    const Rect first = node(view + "/Panel/Grid/RankRow(Clone)").area;
    // Heights grow upwards. The first row's top must lie at most 10 units below the view's top and
    // not above it, while a later row ends below the view's lower edge.
    EXPECT_LE(first.top, shown.top);
    EXPECT_GT(first.top, shown.top - 10) << "the first row lies whole at the top";
    EXPECT_LT(node(view + "/Panel/Grid/RankRow(Clone)[11]").area.bottom, shown.bottom) << "the list runs on below";
}

} // namespace
} // namespace annals
