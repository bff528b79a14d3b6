/*
 * Plays guild life from the clients' side: rights, joining and quitting, donations, mail, the hunt
 * and the guild war. The Guilds fixture starts from a leader and one member, the Matched fixture
 * from a guild already drawn against a rival. Requests are judged by their refusal code, while
 * news for other people is read from what the server pushed to them. Daily limits, the wait after
 * quitting and the war's stages depend on the server's clock, which the tests move with
 * server.wait, so the order and length of the waits decide which stage a request meets.
 */
#include "StandIn/Guild/Guild.h"

#include "Records/League.pb.h"
#include "Records/LeagueFight.pb.h"
#include "Records/LeagueHunt.pb.h"
#include "Server/Wire.h"
#include "StandIn/Core/Mailbox.h"

#include <set>

namespace annals::standin {
namespace {

using enum ServerID;

constexpr Code accepted{0};
constexpr std::int64_t openGuild = 8; // asks for no power

// client.refusal gives a Code, so the guild's own refusals are converted to that type before they
// are compared.
Code code(GuildCode refusal)
{
    return Code(refusal);
}

/// Two people, of whom the first leads a guild and the second belongs to it.
class Guilds : public testing::Test {
protected:
    // The order matters: the guild must exist before its id can be asked for, and the member must
    // have applied before the leader can let them in. The member gets no goods here, which the
    // donation test relies on.
    Guilds()
    {
        leader.arrange([](Player player) { player.grant({{item::diamonds, 510}, {item::gold, 1'000'000}}); });
        EXPECT_EQ(leader.refusal(LeagueCreate, "同袍"), accepted);
        guildId = leader.ask<LeagueMainData>(LeagueMainEnter).league().leagueid();
        EXPECT_EQ(member.refusal(LeagueApplyJoin, guildId), accepted);
        EXPECT_EQ(leader.refusal(LeagueAllowJoin, member.teamId()), accepted);
    }

    // Declared before the clients, so it is built before them and destroyed after them.
    TestServer server{Preset::New};
    WireClient leader{server, "甲"};
    WireClient member{server, "乙"};
    std::int64_t guildId = 0;
};

TEST_F(Guilds, EveryRequestIsCheckedForItsRight)
{
    EXPECT_EQ(member.pushed(LeagueApplyAgree).msg(), std::to_string(guildId));
    WireClient outsider(server, "丙");
    // Sends one request for each right of a leader and collects the codes in that order. A member
    // fails for lack of the right, but an outsider is told first that they are in no guild.
    const auto tryLeading = [&](WireClient& client) {
        return std::vector{client.refusal(LeagueBoardEdit, "公告"), client.refusal(BadgeUpgrade),
            client.refusal(BadgeIconChange, 2), client.refusal(LeagueNotices),
            client.refusal(LeagueAllowJoin, outsider.teamId()), client.refusal(LeagueDenyJoin, outsider.teamId()),
            client.refusal(LeagueFire, leader.teamId()), client.refusal(LeagueTransfer, member.teamId())};
    };
    EXPECT_THAT(tryLeading(member), testing::Each(Code::NoRight));
    EXPECT_THAT(tryLeading(outsider), testing::Each(code(GuildCode::NotInGuild)));
    for (const ServerID service : {LeagueMembers, LeagueDailyRewards, LeagueQuit})
        EXPECT_EQ(outsider.refusal(service), code(GuildCode::NotInGuild));

    // The leader's rights end at the members and the applicants.
    for (const ServerID service : {LeagueAllowJoin, LeagueFire, LeagueTransfer})
        EXPECT_EQ(leader.refusal(service, outsider.teamId()), Code::NotFound);
    // Leaders cannot fire themselves; the answer is the same as for a stranger.
    EXPECT_EQ(leader.refusal(LeagueFire, leader.teamId()), Code::NotFound);

    // The transfer takes effect at once: the former leader, still a member, now gets NoRight for a
    // request that needed the lead.
    EXPECT_EQ(leader.refusal(LeagueTransfer, member.teamId()), accepted);
    EXPECT_EQ(leader.refusal(LeagueFire, member.teamId()), Code::NoRight);
}

TEST_F(Guilds, WhoQuitsWaitsFourHoursAndThenJoinsOnlyOneGuild)
{
    EXPECT_EQ(member.refusal(LeagueCreate, "别部"), code(GuildCode::InAnotherGuild));
    EXPECT_EQ(member.refusal(LeagueQuit), accepted);
    // The wait after quitting has already begun, yet a taken name is what this request is refused
    // for.
    EXPECT_EQ(member.refusal(LeagueCreate, "同袍"), Code::NameTaken);
    EXPECT_EQ(member.refusal(LeagueApplyJoin, openGuild), code(GuildCode::QuitRecently));

    server.wait(4 * 3600);
    EXPECT_EQ(member.refusal(LeagueApplyJoin, 1), Code::NotEnoughPower);
    // Applications to two guilds may stand side by side. The open guild admits the member by
    // itself within the 7 s below, which leaves the application here to be refused when the leader
    // tries to accept it.
    EXPECT_EQ(member.refusal(LeagueApplyJoin, guildId), accepted);
    EXPECT_EQ(member.refusal(LeagueApplyJoin, openGuild), accepted);
    server.wait(7);
    EXPECT_EQ(member.record().team().leagueid(), openGuild);
    EXPECT_EQ(leader.refusal(LeagueAllowJoin, member.teamId()), code(GuildCode::InAnotherGuild));
}

TEST_F(Guilds, DissolvingFreesEveryMember)
{
    // A leader who quits does not pass the guild on, even with a member left: the guild ends, and
    // its id can no longer be applied to.
    EXPECT_EQ(leader.refusal(LeagueQuit), accepted);
    EXPECT_EQ(member.record().team().leagueid(), 0);
    EXPECT_FALSE(member.ask<LeagueMainData>(LeagueMainEnter).has_league());
    EXPECT_EQ(member.refusal(LeagueApplyJoin, guildId), Code::NotFound);
}

TEST_F(Guilds, DonationsAndWelfareAreLimitedByTheDay)
{
    EXPECT_EQ(leader.refusal(LeagueDailyRewards), code(GuildCode::NotEnoughContribution));
    EXPECT_EQ(member.refusal(LeagueDonate, 2, 1), code(GuildCode::CannotAfford));
    // The fifth donation of the day is the last one accepted. Each brings the guild 100,000 gold,
    // so five make the 500,000 checked below, which is still too little for a badge upgrade.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(leader.refusal(LeagueDonate, 1, 1), accepted);
    EXPECT_EQ(leader.refusal(LeagueDonate, 1, 1), code(GuildCode::DonationLimit));
    EXPECT_EQ(leader.refusal(LeagueDailyRewards), accepted);
    EXPECT_EQ(leader.refusal(LeagueDailyRewards), Code::AlreadyClaimed);
    EXPECT_EQ(leader.refusal(BadgeUpgrade), code(GuildCode::NotEnoughFunds));

    const auto guild = leader.ask<LeagueMainData>(LeagueMainEnter);
    EXPECT_EQ(guild.league().gold(), 500'000);
    EXPECT_EQ(guild.team().amount(), 800);

    // A day later both the donation count and the welfare claim start afresh.
    server.wait(24 * 3600);
    EXPECT_EQ(leader.refusal(LeagueDonate, 1, 1), accepted);
    EXPECT_EQ(leader.refusal(LeagueDailyRewards), accepted);
}

TEST_F(Guilds, MailReachesAMemberAndAFullMailboxKeepsWhatIsUnclaimed)
{
    // This mail is delivered first and carries gold. The 100 plain ones after it make 101 for a
    // mailbox that holds 100, so one must go. The oldest mail stays because its gold is unclaimed,
    // and the plain mail "1" is dropped instead, which puts "2" at index 1.
    member.arrange([](Player player) { deliver(player, {.title = "赏赐", .attachments = {{item::gold, 5}}}); });
    for (int i = 1; i <= 100; ++i)
        EXPECT_EQ(leader.refusal(MailSendOut, member.teamId(), i), accepted);

    EXPECT_THAT(member.received(), testing::Contains(NewMail));
    EXPECT_TRUE(member.record().status().mail());
    member.arrange([&](Player player) {
        const auto& mails = player.state<MailboxState>().mails();
        // The checks below index into the list, so a wrong size has to leave the callback here.
        ASSERT_EQ(mails.size(), 100);
        EXPECT_EQ(mails[0].props(0).num(), 5);
        EXPECT_EQ(mails[1].context(), "2");
        EXPECT_EQ(mails[1].teamid(), leader.teamId());
    });
}

TEST_F(Guilds, TheHuntIsForMembersAndItsResetForTheLeaderOfAFinishedOne)
{
    WireClient outsider(server, "丙");
    for (const ServerID service : {LeaguePVEHunt, LeaguePVEMap, LeaguePVEChest, LeaguePVERank, LeaguePVEReward})
        EXPECT_EQ(outsider.refusal(service), code(GuildCode::NotInGuild));
    EXPECT_EQ(member.refusal(LeaguePVEReset), Code::NoRight);
    EXPECT_EQ(leader.refusal(LeaguePVEReset), Code::ConditionNotMet);
    // A fight needs a place at that opponent first: refused here before any join, it is accepted
    // below once the member has joined at 2.
    EXPECT_EQ(member.refusal(LeaguePVEFight, 1), Code::ConditionNotMet);
    EXPECT_EQ(member.refusal(LeaguePVEOpenBox, 1), Code::ConditionNotMet);

    // A join is told to the others, not to the one who joined.
    EXPECT_EQ(member.ask<LeagueHuntNPCData>(LeaguePVEJoin, 2).players_size(), 1);
    EXPECT_THAT(member.received(), testing::Not(testing::Contains(LeaguePVEAdd)));
    EXPECT_EQ(leader.pushed<LeagueHuntNPCTeamData>(LeaguePVEAdd).npcid(), 2);
    EXPECT_EQ(member.refusal(LeaguePVEFight, 2), accepted);
    // The leader took no part in the fight, so this push shows that the boss's life is told to the
    // rest of the guild.
    EXPECT_LT(leader.pushed<PushLeagueHuntBossBloodData>(LeaguePVEBossLife).blood(), 10'000'000);

    EXPECT_EQ(member.refusal(LeaguePVERewardApply, 1042), accepted);
    // One application at a time: asking for 1041 is refused while 1042 stands, and 1042 remains
    // the one on record until it is cancelled.
    EXPECT_EQ(member.refusal(LeaguePVERewardApply, 1041), Code::AlreadyClaimed);
    EXPECT_EQ(member.ask<LeagueHuntGiftMainData>(LeaguePVEReward).myapply(), 1042);
    EXPECT_EQ(member.refusal(LeaguePVERewardCancel), accepted);
    EXPECT_EQ(member.refusal(LeaguePVERewardCancel), Code::NotFound);
}

/// The lobby comes after 10 s, the draw after 15 more and the opponent 5 after that.
constexpr double secondsToTheMatch = 10 + 15 + 5 + 1;

TEST(GuildWar, TheDrawAsksTheClientInAndTheRivalsMarchOnTheBattlefield)
{
    TestServer server{Preset::War};
    WireClient player{server, "甲"};
    EXPECT_EQ(player.refusal(LeaguePVPApply), accepted);
    server.wait(secondsToTheMatch);
    EXPECT_THAT(player.received(), testing::Contains(LeaguePVPMatched));
    EXPECT_THAT(player.received(), testing::Not(testing::Contains(LeaguePVPPre)));
    // The notice of the match comes unasked, but the preliminaries are sent once the player has
    // entered.
    player.ask(LeaguePVP_Ety);
    EXPECT_THAT(player.received(), testing::Contains(LeaguePVPPre));

    // The first join opens the board where teams are placed, the second leads on to the
    // battlefield.
    player.ask(LeaguePVPJoin);
    player.ask(LeaguePVPJoin);
    const auto ground = player.pushed<LeagueFightBattlePKMainData>(LeaguePVPFighting);
    std::map<std::int64_t, std::pair<int, int>> rivals;
    for (const LeagueFightBattlePKTeamData& team : ground.teamlist())
        if (!team.myleauge())
            rivals[team.position().teamid()] = {team.position().x(), team.position().y()};
    ASSERT_FALSE(rivals.empty());

    // Rivals march every 5 s, so 5.5 s hold one step and not two. The 15 s further down bring the
    // total to 20.5 s, with steps at 5, 10, 15 and 20, which makes four.
    server.wait(5.5);
    ASSERT_EQ(std::ranges::count(player.received(), LeaguePVPFightingPositionChange), 1);
    const auto moved = player.pushed<LeagueFightBattleTeamPositionData>(LeaguePVPFightingPositionChange);
    ASSERT_TRUE(rivals.contains(moved.teamid()));
    const auto [x, y] = rivals.at(moved.teamid());
    EXPECT_EQ(moved.x(), x);
    EXPECT_EQ(std::abs(moved.y() - y), 1);
    server.wait(3 * 5);
    EXPECT_EQ(std::ranges::count(player.received(), LeaguePVPFightingPositionChange), 4);

    // Off the battlefield nobody is shown marching.
    server.wait(90);
    player.ask(LeaguePVP_Ety);
    // Two marching steps would fall into these 10 s if the player were still on the battlefield.
    server.wait(10);
    EXPECT_THAT(player.received(), testing::Not(testing::Contains(LeaguePVPFightingPositionChange)));
}

/// A player of the war preset whose guild has signed up and been drawn against a rival.
class Matched : public testing::Test {
protected:
    // Signing up has to come before the wait, since a guild that has not signed up by the draw
    // gets no opponent.
    Matched()
    {
        EXPECT_EQ(player.refusal(LeaguePVPApply), accepted);
        server.wait(secondsToTheMatch);
    }

    TestServer server{Preset::War};
    WireClient player{server, "甲"};
};

TEST_F(Matched, ATeamStepsOneSquareAtATimeButNotOntoAnEnemy)
{
    player.ask(LeaguePVPJoin);
    player.ask(LeaguePVPJoin);
    const auto ground = player.pushed<LeagueFightBattlePKMainData>(LeaguePVPFighting);
    std::set<std::pair<int, int>> enemies;
    std::pair<int, int> own;
    for (const LeagueFightBattlePKTeamData& team : ground.teamlist()) {
        const std::pair<int, int> square{team.position().x(), team.position().y()};
        if (team.position().teamid() == player.teamId())
            own = square;
        else if (!team.myleauge())
            enemies.insert({6 - square.first, square.second});
    }
    // Up the middle until an enemy stands beside the next square up, then across and up into it.
    enum { up = 0, right = 3 };
    const auto step = [&](int direction) {
        const auto reached = player.ask<LeagueFightBattleTeamPositionData>(LeaguePVPFightMove, direction);
        return std::pair{reached.x(), reached.y()};
    };
    // With an enemy at (4, 5) the walk stops at (3, 4), steps right to (4, 4) and then tries (4,
    // 5). The refused step answers with the square the team still holds. The limit of 18 ends the
    // walk if no enemy is ever met.
    while (!enemies.contains({own.first + 1, own.second + 1})) {
        ASSERT_LT(own.second, 18);
        const std::pair<int, int> next = step(up);
        ASSERT_EQ(next, (std::pair{own.first, own.second + 1}));
        own = next;
    }
    own = step(right);
    EXPECT_EQ(step(up), own) << "an enemy's square";
}

TEST(GuildWar, AfterTheDrawAndTheBattlefieldComeTheResultsTheRoundsAndTheFinal)
{
    TestServer server{Preset::War};
    WireClient player{server, "甲"};
    EXPECT_EQ(player.refusal(LeaguePVPApply), accepted);
    // Enters anew on each call, so the push it returns shows the state at that moment and not an
    // earlier one.
    const auto preliminaries = [&] {
        EXPECT_THAT(player.received(), testing::Contains(LeaguePVPMatched));
        player.ask(LeaguePVP_Ety);
        return player.pushed<LeagueFightPreelectionMainData>(LeaguePVPPre);
    };

    // The draw: signed up, waiting for an opponent, who cannot be fought yet.
    server.wait(10 + 15 + 1);
    const auto waiting = preliminaries();
    EXPECT_EQ(waiting.status(), 1);
    EXPECT_EQ(waiting.leaguename(), "");
    EXPECT_EQ(std::pair(waiting.waitsatus(), waiting.round()), std::pair(0, 1));
    EXPECT_EQ(player.refusal(LeaguePVPJoin), Code::ConditionNotMet);
    server.wait(5);
    const std::string rival = preliminaries().leaguename();
    EXPECT_NE(rival, "");

    player.ask(LeaguePVPJoin);
    EXPECT_EQ(player.pushed<LeagueFightBattleMainData>(LeaguePVPReadyFight).battlelist(0).status(), 0);
    player.ask(LeaguePVPJoin);
    server.wait(90);
    // Nobody was beaten on the player's field, which is therefore lost; the others are fought by their teams.
    const auto results = player.pushed<LeagueFightBattleMainData>(LeaguePVPReadyFight);
    EXPECT_EQ(results.second(), 0);
    ASSERT_EQ(results.battlelist_size(), 3);
    for (const LeagueFightBattleFieldData& field : results.battlelist())
        EXPECT_NE(field.status(), 0);
    EXPECT_FALSE(results.battlelist(0).iswin());
    // Teams can be placed before the battle, but the board is closed once the results are in.
    EXPECT_EQ(player.refusal(LeaguePVPRFMove, 0, 1, 9), Code::NotOpen);

    for (const auto& schedule : {std::pair(3, 1), std::pair(3, 2), std::pair(3, 3)}) {
        server.wait(5);
        const auto pre = player.pushed<LeagueFightPreelectionMainData>(LeaguePVPPre);
        EXPECT_EQ(std::pair(pre.waitsatus(), pre.round()), schedule);
    }

    // Each wait counts from the row before, so the rows are checked 5, 15 and 25 s after the third
    // preliminary round. The winner stays empty until the first final has been decided.
    const struct {
        double wait;
        int status;
        int round;
        std::string winner;
    } finals[] = {{5, 1, 1, ""}, {10, 3, 2, rival}, {10, 0, 3, rival}};
    for (const auto& [wait, status, round, winner] : finals) {
        server.wait(wait);
        const auto final = player.pushed<LeagueFightFinalMainData>(LeaguePVPFinal);
        EXPECT_EQ(std::pair(final.status(), final.curround()), std::pair(status, round));
        EXPECT_EQ(final.leaguelist(0).winname(), winner);
    }
    player.ask(LeaguePVP_Ety);
    const auto lobby = player.pushed<LeagueFightDefaultMainData>(LeaguePVP);
    EXPECT_EQ(std::pair(lobby.stage(), lobby.status()), std::pair(3, 0));
}

TEST(GuildWar, AGuildThatDidNotSignUpSeesThePreliminariesWithoutAnOpponentAndCannotJoin)
{
    TestServer server{Preset::War};
    WireClient player{server, "甲"};
    server.wait(secondsToTheMatch);
    player.ask(LeaguePVP_Ety);
    const auto pre = player.pushed<LeagueFightPreelectionMainData>(LeaguePVPPre);
    EXPECT_EQ(pre.status(), 0);
    EXPECT_EQ(pre.leaguename(), "");
    EXPECT_EQ(player.refusal(LeaguePVPJoin), Code::ConditionNotMet);
    EXPECT_THAT(player.received(), testing::Not(testing::Contains(LeaguePVPReadyFight)));
}

TEST_F(Matched, APlacementOnATakenSlotSwapsWithTheTeamThereOrIsRefused)
{
    player.ask(LeaguePVP_Ety);
    player.ask(LeaguePVPJoin);
    const auto board = player.pushed<LeagueFightBattleMainData>(LeaguePVPReadyFight);
    ASSERT_FALSE(board.battlelist(0).teamlist().empty());
    const LeagueFightBattleTeamData held = board.battlelist(0).teamlist(0);
    std::set<int> taken;
    // A slot is numbered field * 10 + index, so index 2 on field 1 is 12. The three fields give
    // the numbers 0 to 29, and a free one is split again by / 10 and % 10 when the team is placed.
    for (int field = 0; field < board.battlelist_size(); ++field)
        for (const LeagueFightBattleTeamData& team : board.battlelist(field).teamlist())
            taken.insert(field * 10 + team.pkindex());
    int free = 0;
    while (taken.contains(free))
        ++free;
    ASSERT_LT(free, 30);

    // Standing nowhere, the player cannot take a slot that another team holds: that team would be lost.
    EXPECT_EQ(player.refusal(LeaguePVPRFMove, 0, 0, held.pkindex()), Code::ConditionNotMet);
    EXPECT_EQ(player.refusal(LeaguePVPRFMove, 0, free / 10, free % 10), accepted);
    // The same request as the refused one, now sent from a slot of the player's own. The team that
    // held the target moves to that slot, so neither is lost, and the push names both, the
    // displaced team first.
    EXPECT_EQ(player.refusal(LeaguePVPRFMove, 0, 0, held.pkindex()), accepted);
    const auto swapped = player.pushed<LeagueFightBattleTeamDataPush>(LeaguePVPRFChoose);
    ASSERT_EQ(swapped.teamdatas_size(), 2);
    EXPECT_EQ(swapped.teamdatas(0).teamid(), held.teamid());
    EXPECT_EQ(swapped.teamdatas(0).index() * 10 + swapped.teamdatas(0).pkindex(), free);
    EXPECT_EQ(swapped.teamdatas(1).teamid(), player.teamId());
}

} // namespace
} // namespace annals::standin
