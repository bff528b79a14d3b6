#include "Game/Common/Client.h"
#include "Game/Common/Data/LeagueData.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Common/Network/Network.h"
#include "Game/Common/UI/ViewUtil.h"
#include "Host/Widgets/Label.h"
#include "Records/Default.pb.h"
#include "Records/LeagueFight.pb.h"
#include "StandIn/Feature.h"
#include "StandIn/Guild/Guild.h"
#include "StandIn/Guild/GuildState.pb.h"
#include "StandIn/Server.h"
#include "support/Journey.h"

namespace annals {
namespace {

using standin::Guild;
using standin::World;

// These prefixes end in a slash, so a node's name can be appended directly. They also serve the
// whole-war test at the end, as both unnamed namespaces are one within this source.
const std::string lobby = "LeaguePVPMain(Clone)/Mode/Center/Panel/";
const std::string pre = "LeaguePVPPreMain(Clone)/Mode/Center/Panel/";
const std::string final = "LeaguePVPFinalMain(Clone)/Mode/Center/Panel/";
// The colour that sets the player's own league apart from the others in the standings and the
// pairings.
const Color green{0, 1, 97.f / 255, 1};

/// The war's screens open only when the server pushes them.
class LeagueWar : public Journey {
protected:
    void SetUp() override
    {
        play();
        // The leader is known as such once the guild screen has been seen.
        open(ModuleName::LeagueJoined);
        wait(0.1);
        // Throws away the requests made while starting and opening the guild screen; otherwise
        // they would turn up in the first ElementsAre of a test.
        sent();
    }

    // Makes the second member of the player's guild its leader in the server's records. It needs a
    // guild of at least two, with the player not at index 1, or the player would still lead.
    void handOver()
    {
        server().run([this](World& world) {
            const Guild guild = *Guild::of(world.player(client().playerData.GetRoleTeamId()));
            guild.state<standin::GuildState>().set_leader(guild.members().at(1).id());
        });
    }

    /// Minutes after the start of the journey, a Wednesday at ten.
    void setServerTime(int minutesLater)
    {
        // The offset is added to the present server time, so calls add up: 585 and then 569 would
        // end 1154 minutes on. A caller that wants the start again must pass the negated value.
        // The product is taken in 64 bits because in an int it would overflow beyond 35,791
        // minutes.
        client().playerData.sysDateSyn(
            withCode(0, client().playerData.getCurSysTime() + std::int64_t{minutesLater} * 60'000));
    }

    // The next time is set to the server time at the moment of the call, so setServerTime has to
    // come before this, not after.
    LeagueFightDefaultMainData lobbyAt(int stage, int status)
    {
        LeagueFightDefaultMainData data;
        data.set_stage(stage);
        data.set_status(status);
        data.set_nexttime(client().playerData.getCurSysTime());
        return data;
    }

    Color colour(const std::string& path) { return find(path)->require<Label>()->color(); }
};

TEST_F(LeagueWar, AMatchAsksForTheLobbyWhereTheLeaderSignsUp)
{
    push(ServerID::LeaguePVPMatched, DefaultData{});
    // Read before any wait: the request goes out while the push is being handled. The lobby itself
    // opens later, on the answer.
    EXPECT_THAT(sent(), ElementsAre("LeaguePVP_Ety"));
    waitFor(ModuleName::LeaguePVP);
    wait(0.1);
    EXPECT_THAT(modules(), Not(Contains("LeagueJoined")));
    EXPECT_EQ(text(lobby + "Board_2/LastChampion"), "大汉天威");
    EXPECT_EQ(sprite(lobby + "Board_2/LastChampion/Badge"), "LeagueBadge_2");
    tap(lobby + "BtnApply");
    // The request leaves with the tap, but the message and the new title depend on the server's
    // answer, hence the wait after this line.
    EXPECT_THAT(sent(), ElementsAre("LeaguePVPApply"));
    wait(0.1);
    EXPECT_THAT(messages(), ElementsAre("报名成功"));
    EXPECT_EQ(text(lobby + "BtnApply/Title"), "已报名");
    EXPECT_FALSE(tappable(lobby + "BtnApply"));

    // Pushed again, the lobby is filled again in place and stays signed up.
    client().network.ReqLeaguePVP();
    wait(0.1);
    EXPECT_EQ(text(lobby + "PVPTime/Title"), "比赛时间");
    EXPECT_FALSE(tappable(lobby + "BtnApply"));
}

TEST_F(LeagueWar, ChangesForAFieldThatIsNotOpenAreLetPass)
{
    // Both messages carry the player's own team id, so they cannot be passed over merely for
    // concerning another team.
    LeagueFightBattleTeamPositionData moved;
    moved.set_teamid(client().playerData.GetRoleTeamId());
    LeagueFightBattleTeamDataPush placed;
    placed.add_teamdatas()->set_teamid(client().playerData.GetRoleTeamId());
    // Taken before the pushes, so the comparison shows that none of the three opened or closed a
    // module.
    const std::vector<std::string> before = modules();
    push(ServerID::LeaguePVPFightingChestChange, withCode(3));
    push(ServerID::LeaguePVPFightingPositionChange, moved);
    push(ServerID::LeaguePVPRFChoose, placed);
    wait(0.1);
    EXPECT_EQ(modules(), before);
    EXPECT_TRUE(isOpen(ModuleName::LeagueJoined));
    EXPECT_THAT(sent(), IsEmpty());
}

// The leader changes in the server's records, yet the button still takes the tap. The refusal
// therefore arrives as an answer, and the button must stay tappable after it.
TEST_F(LeagueWar, AMemberWhoSignsUpAnywayIsRefused)
{
    handOver();
    push(ServerID::LeaguePVP, lobbyAt(0, 0));
    waitFor(ModuleName::LeaguePVP);
    wait(0.1);
    tap(lobby + "BtnApply");
    wait(0.1);
    EXPECT_THAT(messages(), ElementsAre("报名失败"));
    EXPECT_TRUE(tappable(lobby + "BtnApply"));
}

TEST_F(LeagueWar, TheSignUpFollowsStageStatusRankAndTheWednesdayEvening)
{
    // NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding): the fields read as the table below does.
    struct Case {
        int stage;
        int status;
        bool leader;
        int minutes; // after ten on a Wednesday
        // Tells whether the button is visible. The title is compared in either case, so a hidden
        // button still needs its expected text.
        bool shown;
        const char* title;
    };
    // The three evening rows enclose a gap: the button shows at 19:29, is gone at 19:45 and is
    // back at 20:00. The exact minutes at which it goes and returns are not pinned down. The row
    // for a member has status 1, where the title reads as signed up whatever the rank.
    const Case cases[] = {
        {0, 0, true, 0, true, "报 名"},
        {0, 0, true, 585, false, "报 名"}, // 19:45
        {0, 0, true, 569, true, "报 名"},  // 19:29
        {0, 0, true, 600, true, "报 名"},  // 20:00
        {0, 1, false, 0, true, "已报名"},
        {3, 1, true, 0, true, "已报名"},
        {0, 3, true, 0, false, "报 名"},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(testing::Message() << one.stage << " " << one.status << " " << one.minutes);
        // The rank is written straight into the client's data, 5 for the leader and 1 for a
        // member, and has to be in place before the push fills the lobby.
        client().get<LeagueData>().SetMyClass(one.leader ? 5 : 1);
        // Without closing the lobby of the previous case, the wait below would be met at once by
        // that old screen.
        client().viewUtil.closeAllViews();
        open(ModuleName::MAIN);
        setServerTime(one.minutes);
        push(ServerID::LeaguePVP, lobbyAt(one.stage, one.status));
        waitFor(ModuleName::LeaguePVP);
        wait(0.1);
        EXPECT_EQ(visible(lobby + "BtnApply"), one.shown);
        EXPECT_EQ(text(lobby + "BtnApply/Title"), one.title);
        // Takes the offset back, so the next case counts from ten o'clock again. After the 585
        // row, the 569 row would otherwise land on the following morning.
        setServerTime(-one.minutes);
    }
}

TEST_F(LeagueWar, ThePreliminariesShowTheStandingsTheMatchAndTheNextBattle)
{
    LeagueFightPreelectionMainData data;
    for (const auto& [name, rank] : {std::pair{"大汉天威", 1}, std::pair{"青史盟", 2}}) {
        auto& row = *data.add_ranklist();
        row.set_name(name);
        row.set_power(1'234'567);
        row.set_rank(rank);
        row.set_amount(30 - rank);
    }
    data.set_status(1);
    data.set_leaguename("");
    push(ServerID::LeaguePVPPre, data);
    waitFor(ModuleName::LeaguePVPPre);
    wait(0.1);
    // The rows share one name, so an index picks among them: the plain path is the first row, and
    // [1] the second, which holds the player's league.
    const std::string rows = pre + "ScrollViewBG/ScrollView/Panel/Grid/";
    EXPECT_EQ(text(rows + "RankRow(Clone)/FightVal"), "1.23M");
    EXPECT_EQ(colour(rows + "RankRow(Clone)[1]/Name"), green);
    EXPECT_NE(colour(rows + "RankRow(Clone)/Name"), green);
    EXPECT_EQ(text(pre + "BtnJoin/Title"), "已报名");
    EXPECT_TRUE(visible(pre + "Matching"));

    data.set_leaguename("凌烟阁");
    push(ServerID::LeaguePVPPre, data);
    // The message still holds both rows, so a screen that appended instead of refilling would now
    // have four.
    EXPECT_THAT(find(rows)->children(), testing::SizeIs(2));
    EXPECT_EQ(text(pre + "Matched/LeagueOther"), "凌烟阁");
    EXPECT_EQ(text(pre + "Matched/LeagueMine"), "青史盟");
    // Kept from the stand-in, whose answer would be the next screen.
    answer(ServerID::LeaguePVPJoin, DefaultData{});
    tap(pre + "BtnJoin");
    EXPECT_THAT(sent(), ElementsAre("LeaguePVPJoin"));

    // The same message is changed and pushed again from here on, so fields not set keep their
    // values. The rival's name and status 1 are still in it, which means the join and the pairing
    // are hidden because of the new wait status and round.
    data.set_waitsatus(3);
    data.set_round(3);
    push(ServerID::LeaguePVPPre, data);
    EXPECT_FALSE(visible(pre + "BtnJoin"));
    EXPECT_FALSE(visible(pre + "Matched"));
    EXPECT_EQ(text(pre + "NextRound/Time"), "预选赛已结束，请等待本周六开赛。");

    data.set_status(0);
    data.set_waitsatus(0);
    data.set_round(2);
    push(ServerID::LeaguePVPPre, data);
    EXPECT_EQ(text(pre + "NextRound/Time"), "下一轮战斗将于20:20:00开始");
    EXPECT_FALSE(visible(pre + "BtnJoin"));

    // A point of the schedule without a notice sets only the join; the notice shown before stays.
    data.set_waitsatus(1);
    // Status is still 0 from the step before, which is why the title now reads as not signed up,
    // where status 1 gave the opposite.
    data.set_round(1);
    push(ServerID::LeaguePVPPre, data);
    EXPECT_EQ(text(pre + "BtnJoin/Title"), "未报名");
    EXPECT_TRUE(visible(pre + "NextRound"));
}

TEST_F(LeagueWar, TheFinalShowsThePairingsAndTheirWinners)
{
    LeagueFightFinalMainData data;
    data.set_status(3);
    data.set_curround(2);
    // Each entry is home, away and winner. The second winner is neither of its two sides, and the
    // checks below expect the mark on the away side there.
    const std::tuple<const char*, const char*, const char*> pairs[] = {
        {"大汉天威", "青史盟", "青史盟"}, {"凌烟阁", "虎豹骑", "无人"}};
    for (const auto& [home, away, winner] : pairs) {
        auto& pair = *data.add_leaguelist();
        pair.set_homename(home);
        pair.set_homelogo(2);
        pair.set_awayname(away);
        pair.set_awaylogo(7);
        pair.set_winname(winner);
    }
    push(ServerID::LeaguePVPFinal, data);
    waitFor(ModuleName::LeaguePVPFinal);
    wait(0.1);
    EXPECT_FALSE(visible(final + "BtnJoin"));
    EXPECT_EQ(text(final + "Tip/Time"), "下一轮王者战将于八点二十开始");
    EXPECT_EQ(colour(final + "Group_1/LeagueAway"), green);
    EXPECT_NE(colour(final + "Group_1/LeagueHome"), green);
    EXPECT_TRUE(visible(final + "Group_1/LeagueAway/Win"));
    EXPECT_FALSE(visible(final + "Group_1/LeagueHome/Win"));
    EXPECT_TRUE(visible(final + "Group_2/LeagueAway/Win"));
    EXPECT_EQ(sprite(final + "Group_2/LeagueHome/Badge"), "LeagueBadge_2");
    // Groups count from one and two pairs were sent, so the third has no league and shows the
    // placeholder.
    EXPECT_EQ(text(final + "Group_3/LeagueHome"), "待定");
}

TEST_F(LeagueWar, AFinalOverOrInItsBreakHidesTheJoinAndTellsOnlyOfTheKingsRound)
{
    // Status 3 with round 2 is left out, as the test above covers it with a different notice. The
    // text is compared even where the notice is hidden, so it must be the same in all three cases.
    const struct {
        int status;
        int round;
        bool notice;
    } cases[] = {{0, 1, false}, {0, 2, true}, {3, 1, false}};
    for (const auto& one : cases) {
        SCOPED_TRACE(testing::Message() << one.status << " " << one.round);
        client().viewUtil.closeAllViews();
        open(ModuleName::MAIN);
        LeagueFightFinalMainData data;
        data.set_status(one.status);
        data.set_curround(one.round);
        push(ServerID::LeaguePVPFinal, data);
        waitFor(ModuleName::LeaguePVPFinal);
        wait(0.1);
        EXPECT_FALSE(visible(final + "BtnJoin"));
        EXPECT_EQ(visible(final + "Tip"), one.notice);
        EXPECT_EQ(text(final + "Tip/Time"), "王者战即将开始");
    }
}

TEST_F(LeagueWar, AFinalStillToBePlayedOffersTheJoin)
{
    LeagueFightFinalMainData data;
    data.set_status(1);
    data.set_curround(1);
    push(ServerID::LeaguePVPFinal, data);
    waitFor(ModuleName::LeaguePVPFinal);
    wait(0.1);
    EXPECT_FALSE(visible(final + "Tip"));
    answer(ServerID::LeaguePVPJoin, DefaultData{});
    tap(final + "BtnJoin");
    // Read before the rules are opened, so that the list can hold the join alone.
    EXPECT_THAT(sent(), ElementsAre("LeaguePVPJoin"));
    tap(final + "BtnRule");
    EXPECT_TRUE(visible("LeaguePVPFinalMain(Clone)/LeaguePVPRule(Clone)/Mode/Bottom/Panel/BtnExit"));
}

} // namespace
} // namespace annals

namespace annals {
namespace {

using WarPreset = Journey;

TEST_F(WarPreset, AWholeWarFromTheSignUpToTheFinal)
{
    // The fixture is the plain Journey under another name, so the set-up of LeagueWar does not run
    // and the game has to be started here.
    play(Preset::War);
    tap("MainMain(Clone)/Mode/Top/Panel/League");
    waitFor(ModuleName::LeagueJoined);
    waitFor(ModuleName::LeaguePVP, 12);
    wait(0.1);
    tap(lobby + "BtnApply");
    wait(0.1);
    EXPECT_THAT(messages(), Contains("报名成功"));

    // Clears the sign-up and everything before it, so the check after the draw counts from this
    // point.
    sent();
    waitFor(ModuleName::LeaguePVPPre, 20);
    wait(0.1);
    // The draw only asks the client in; the preliminaries come on its request, first without an opponent.
    EXPECT_THAT(sent(), ElementsAre("LeaguePVP_Ety"));
    EXPECT_TRUE(visible(pre + "Matching"));
    EXPECT_EQ(text(pre + "BtnJoin/Title"), "已报名");
    EXPECT_FALSE(tappable(pre + "BtnJoin"));
    waitUntil([&] { return visible(pre + "Matched"); }, "an opponent", 6);
    // A second request, not the first seen again: the earlier check emptied the list, and the
    // client asks anew when the opponent is drawn.
    EXPECT_THAT(sent(), ElementsAre("LeaguePVP_Ety"));
    EXPECT_FALSE(visible(pre + "Matching"));
    EXPECT_EQ(text(pre + "Matched/LeagueOther"), "凌烟阁");
    sent();
    tap(pre + "BtnJoin");
    waitFor(ModuleName::LeaguePVPReadyFight);
    wait(0.2);
    EXPECT_THAT(messages(), Contains("参与成功"));
    const std::string deployment =
        "LeaguePVPReadyFightMain(Clone)/Mode/Center/Panel/ScrollViewBG/ScrollView/Panel/Grid/";
    // Looks through all 30 slots for the one labelled with the player's name. Testing that the
    // label exists comes first, since a slot may have none to read. Counting rather than stopping
    // at the first match also catches a player placed twice. The field found is needed after the
    // battle.
    int own = 0;
    int ownField = 0;
    for (int field = 0; field < 3; ++field)
        for (int number = 0; number < 10; ++number)
            if (const std::string marker =
                    fmt::format("{}Field_{}/Slots/Slot_{}/Choose(Clone)/Label", deployment, field, number);
                exists(marker) && text(marker) == "青史客") {
                ++own;
                ownField = field;
            }
    EXPECT_EQ(own, 1);
    for (int field = 0; field < 3; ++field)
        EXPECT_FALSE(visible(fmt::format("{}Field_{}/Status", deployment, field)));

    waitFor(ModuleName::LeaguePVPFighting, 20);
    wait(0.1);
    const std::string field = "LeaguePVPFightingMain(Clone)/Mode/Center/Panel/MapContainer/Panel/UIExtWrapContent/";
    // The row picks the map unit and the column the square in it, so square(3, 1) leads to
    // MapUnit_1 and ExploreSquare_3.
    const auto square = [&](int x, int y) {
        return fmt::format("{}MapUnit_{}/SquareContainer/ExploreSquare_{}", field, y, x);
    };
    tap(square(3, 1) + "/BG/Chest_5");
    wait(0.1);
    EXPECT_THAT(messages(), Contains("打开宝箱！"));
    EXPECT_FALSE(visible(square(3, 1) + "/BG/Chest_5"));

    // Each step goes to a neighbouring square, with a wait so that one move is done before the
    // next. The walk ends in row 2, which is why the player's token is then sought in MapUnit_2.
    for (const auto& [x, y] : {std::pair{4, 0}, std::pair{5, 0}, std::pair{5, 1}, std::pair{5, 2}}) {
        tap(square(x, y));
        wait(0.1);
    }
    const std::string me = fmt::format("Player_{}", client().playerData.GetRoleTeamId());
    EXPECT_TRUE(exists(field + "MapUnit_2/PlayerContainer/" + me));
    // Drops the requests of the walk, so the challenge stands alone in the check below.
    sent();
    std::string enemy;
    for (const Ref<Node>& token : find(field + "MapUnit_2/PlayerContainer")->children())
        if (token->name().starts_with("Enemy_"))
            enemy = token->name();
    // Ends the test here when no enemy stands in the row, as the path below would otherwise name
    // the container and not a token. With several enemies, the last one found is used.
    ASSERT_FALSE(enemy.empty());
    tap(field + "MapUnit_2/PlayerContainer/" + enemy);
    // The prefix Enemy_ has six characters, so a token named Enemy_42 is expected to send the id
    // 42.
    EXPECT_THAT(sent(), ElementsAre("LeaguePVPFightEnemy " + enemy.substr(6)));
    wait(0.1);
    EXPECT_THAT(messages(), Contains("开始挑战！"));
    waitUntil([&] { return isOpen(ModuleName::WIN) || isOpen(ModuleName::FAIL); }, "the battle's end", 60);
    // The battle may go either way, so the result is noted while its screen is open and compared
    // later with the mark on the player's field.
    const bool won = isOpen(ModuleName::WIN);

    // The battlefield over, the deployment shows what each field came to: the player's as the battle went.
    waitFor(ModuleName::LeaguePVPReadyFight, 100);
    wait(0.1);
    // Inside this loop field is a number and hides the path string of the same name declared
    // above.
    for (int field = 0; field < 3; ++field) {
        const std::string mark = fmt::format("{}Field_{}/Status", deployment, field);
        EXPECT_TRUE(visible(mark));
        EXPECT_THAT(sprite(mark), testing::AnyOf("League_PVPWin", "League_PVPLose"));
    }
    EXPECT_EQ(sprite(fmt::format("{}Field_{}/Status", deployment, ownField)), won ? "League_PVPWin" : "League_PVPLose");
    EXPECT_EQ(text("LeaguePVPReadyFightMain(Clone)/Mode/Top/Panel/Tip"), "00:00:00");

    // The preliminaries tell when each round comes, and then that they are over, until the final comes.
    waitFor(ModuleName::LeaguePVPPre, 6);
    wait(0.1);
    // The notices are read about 0.1, 5.1 and 10.1 after the screen opened, so each must last
    // through its own interval of five. The final is then due almost at once, which is why the
    // wait after the loop allows just 1.
    for (const char* notice :
        {"下一轮战斗将于20:20:00开始", "下一轮战斗将于20:40:00开始", "预选赛已结束，请等待本周六开赛。"}) {
        EXPECT_EQ(text(pre + "NextRound/Time"), notice);
        EXPECT_FALSE(visible(pre + "BtnJoin"));
        EXPECT_FALSE(visible(pre + "Matched"));
        wait(5);
    }
    waitFor(ModuleName::LeaguePVPFinal, 1);
    wait(0.1);
    EXPECT_EQ(text(final + "Group_1/LeagueAway"), "凌烟阁");
    EXPECT_TRUE(visible(final + "BtnJoin"));
    EXPECT_FALSE(visible(final + "Tip"));
    wait(10);
    EXPECT_FALSE(visible(final + "BtnJoin"));
    EXPECT_EQ(text(final + "Tip/Time"), "下一轮王者战将于八点二十开始");
    // Either side may have won, so a mark on one of them is enough.
    EXPECT_TRUE(visible(final + "Group_1/LeagueHome/Win") || visible(final + "Group_1/LeagueAway/Win"));
    wait(11);
    // The lobby is asked for by the client here, to see that after the final it no longer offers
    // the sign-up.
    client().network.ReqLeaguePVP();
    waitFor(ModuleName::LeaguePVP);
    wait(0.1);
    EXPECT_FALSE(visible(lobby + "BtnApply"));
}

} // namespace
} // namespace annals
