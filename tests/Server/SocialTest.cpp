/*
 * Tests what players do with each other: friendship, mail, the arena ladder and the brawl. Most
 * tests send a request as one client and check the effect in the other's lists or in the pushes
 * that follow. Fights are judged by the battle pushed after the reply. Time limits are passed with
 * server.wait(), and long preparations are replaced by arrange(), which changes the player on the
 * server.
 */
#include "Records/Arena.pb.h"
#include "Records/Battle.pb.h"
#include "Records/Friend.pb.h"
#include "Records/Funzion.pb.h"
#include "Records/Mail.pb.h"
#include "Server/Wire.h"
#include "StandIn/Pvp/Pvp.h"

#include <map>
#include <ranges>

namespace annals::standin {
namespace {

using enum ServerID;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

constexpr Code accepted{0};
constexpr Code ownListFull{80061};

// Asks the server anew at each call, so a test can compare the list before and after a request.
// The order is kept, and the newest friend is expected at the end.
std::vector<std::int64_t> friendIds(WireClient& client)
{
    std::vector<std::int64_t> ids;
    const auto reply = client.ask<FriendMainData>(FriendMain);
    for (const FriendData& row : reply.friends())
        ids.push_back(row.friendteamid());
    return ids;
}

/// Two people on one server, the second new to the game.
class Social : public testing::Test {
protected:
    TestServer server;
    WireClient first{server, "甲"};
    WireClient second{server, "乙"};
};

TEST_F(Social, PeopleBecomeFriendsGreetAndPart)
{
    EXPECT_EQ(first.refusal(FriendAdd, second.teamId()), accepted);
    EXPECT_THAT(second.received(), Contains(NewAchievement));
    // Copies the list out of the reply, which is a temporary and gone after this line.
    const auto requests = second.ask<FriendNotifyMainData>(FriendNotice).notifylist();
    ASSERT_EQ(requests.size(), 4); // after three bots
    EXPECT_EQ(requests[3].friendname(), "青史客");
    // The search shows the state between the two: Apply, while the request is still waiting for an
    // answer.
    EXPECT_EQ(first.ask<SeachFriendData>(FriendExactSearch, "青史客2").status(), SeachFriendData::Apply);

    EXPECT_EQ(second.refusal(FriendComfirm, first.teamId(), 1), accepted);
    EXPECT_THAT(friendIds(first), Contains(second.teamId()));
    EXPECT_EQ(friendIds(second).back(), first.teamId());
    // Confirming uses the request up, so a second confirmation finds none.
    EXPECT_EQ(second.refusal(FriendComfirm, first.teamId(), 1), Code::NotFound);

    // The underscore comes from protobuf, because friend is a keyword in C++.
    const std::int64_t points = first.record().team().teammoney().friend_();
    EXPECT_EQ(first.refusal(FriendGiveGift, second.teamId()), accepted);
    EXPECT_THAT(first.received(), Contains(MnyChge));
    EXPECT_EQ(first.record().team().teammoney().friend_(), points + 10);
    EXPECT_EQ(first.refusal(FriendGiveGift, second.teamId()), Code::AlreadyClaimed);
    // Two greetings of 10 points each make 20 for the day.
    EXPECT_EQ(first.ask<FriendMainData>(FriendMain).dayamount(), 20); // the veteran had greeted one already

    EXPECT_EQ(first.refusal(FriendFight, second.teamId()), accepted);
    EXPECT_THAT(first.received(), Contains(PKFight));

    EXPECT_EQ(second.refusal(FriendDelete, first.teamId()), accepted);
    EXPECT_THAT(friendIds(second), Not(Contains(first.teamId())));
    // One side ends the friendship, and it must vanish from both lists.
    EXPECT_THAT(friendIds(first), Not(Contains(second.teamId())));
    // Deleting somebody who is no friend is answered, with a code.
    EXPECT_EQ(second.refusal(FriendDelete, first.teamId()), Code::NotFound);
    EXPECT_EQ(second.refusal(FriendFight, first.teamId()), Code::NotFound);
}

TEST_F(Social, BotsAgreeAndAFullListRefuses)
{
    const auto offers = second.ask<SeachFriendMainData>(FriendSearchList).friends();
    ASSERT_EQ(offers.size(), 6);
    EXPECT_EQ(offers[0].friendname(), "青史客"); // people come first
    // Nobody may be offered to themselves.
    for (const SeachFriendData& offer : offers)
        EXPECT_NE(offer.friendteamid(), second.teamId());

    // The weakest bots, who are nobody's friends yet, up to a full list.
    std::vector<std::int64_t> bots;
    // The number of places left under the limit of 20. The bots chosen below fill the list
    // exactly.
    const std::size_t room = 20 - friendIds(second).size();
    second.arrange([&](Player player) {
        for (const Player bot : player.world().bots() | std::views::reverse)
            if (bots.size() < room)
                bots.push_back(bot.id());
    });
    for (const std::int64_t bot : bots)
        EXPECT_EQ(second.refusal(FriendAdd, bot), accepted);
    // Bots do not agree at once; their answers are in after these 4 seconds.
    server.wait(4);
    EXPECT_EQ(friendIds(second).size(), 20U);

    // A full list does not stop others from asking. The limit shows when the owner confirms.
    EXPECT_EQ(first.refusal(FriendAdd, second.teamId()), accepted);
    EXPECT_EQ(second.refusal(FriendComfirm, first.teamId(), 1), ownListFull);
    // The refused confirmation must keep the request: three from bots and this one make four.
    EXPECT_EQ(second.ask<FriendNotifyMainData>(FriendNotice).notifylist_size(), 4);
    // The 2 turns the request down, where 1 would accept it. That needs no free place and leaves
    // three requests.
    EXPECT_EQ(second.refusal(FriendComfirm, first.teamId(), 2), accepted);
    EXPECT_EQ(second.ask<FriendNotifyMainData>(FriendNotice).notifylist_size(), 3);

    second.ask(FriendReject, 0);
    // With requests switched off by the line above, asking is refused at once, without waiting for
    // an answer.
    EXPECT_EQ(first.refusal(FriendAdd, second.teamId()), Code::NoRight);
    EXPECT_EQ(first.refusal(FriendAdd, first.teamId()), Code::BadRequest);
}

TEST_F(Social, MailGoesBetweenPeopleAndIsClaimedOnce)
{
    // The percent sign, the slash and the spaces must arrive unchanged, which the comparison below
    // checks.
    EXPECT_EQ(first.refusal(MailSendOut, second.teamId(), "明日 50% / 一同出征"), accepted);
    const auto mails = second.ask<MailMainData>(MailRecvList).maillist();
    ASSERT_EQ(mails.size(), 5); // after the veteran's four
    const MailData& word = *mails.rbegin();
    EXPECT_EQ(word.context(), "明日 50% / 一同出征");
    EXPECT_EQ(word.teamid(), first.teamId());
    EXPECT_EQ(second.ask(MailReply, first.teamId()).msg(), "青史客");
    // A letter from a player carries nothing to claim, which is another refusal than claiming
    // twice.
    EXPECT_EQ(second.refusal(MailRewards, word.mailid()), Code::ConditionNotMet);
    EXPECT_EQ(second.refusal(MailReading, 12345), Code::NotFound);

    // A copy, since the reply it comes from does not outlive the statement. The veteran's last
    // mail is the one with a reward; its status goes from 0 to 2 when claimed.
    const MailData gift = *first.ask<MailMainData>(MailRecvList).maillist().rbegin();
    ASSERT_EQ(gift.status(), 0);
    EXPECT_EQ(first.refusal(MailRewards, gift.mailid()), accepted);
    EXPECT_THAT(first.received(), Contains(PropChge));
    EXPECT_EQ(first.refusal(MailRewards, gift.mailid()), Code::AlreadyClaimed);
    EXPECT_EQ(first.ask<MailMainData>(MailRecvList).maillist().rbegin()->status(), 2);
}

TEST_F(Social, TheArenaLadderCoolsDownCountsAndSwapsOnAVictory)
{
    EXPECT_GE(first.ask<ArenaRankMain>(ArenaRank).ranks_size(), 60);
    const ArenaMainData arena = first.ask<ArenaMainData>(Arena);
    const int rank = arena.myarena().rank();
    ASSERT_FALSE(arena.fightlist().empty());
    const ArenaFightData& rival = arena.fightlist(0);
    // A smaller rank is a better one, so the rival stands above the player.
    EXPECT_LT(rival.rank(), rank);

    // The request names the rank of the rival and the player's own, and both must match the
    // ladder. These two refusals cost nothing: the count below is 1 after the one accepted fight.
    EXPECT_EQ(first.refusal(ArenaPK, rival.rank() + 1, rival.teamid(), rank), Code::NotFound);
    EXPECT_EQ(first.refusal(ArenaPK, rival.rank(), rival.teamid(), rank + 1), Code::BadRequest);
    EXPECT_EQ(first.refusal(ArenaPK, rival.rank(), rival.teamid(), rank), accepted);
    const BattleData battle = first.pushed<BattleData>(PKFight);
    ASSERT_TRUE(battle.endreport().iswin()); // far stronger than the foot of the ladder
    EXPECT_THAT(battle.endreport().awards(), IsEmpty());

    const ArenaMainData after = first.ask<ArenaMainData>(Arena);
    // The winner takes the place of the loser. From here on the player's own rank in a request is
    // rival.rank().
    EXPECT_EQ(after.myarena().rank(), rival.rank());
    EXPECT_EQ(after.myarena().count(), 1);
    EXPECT_EQ(after.myarena().locktime(), 120);
    const ArenaFightData& next = after.fightlist(0);
    EXPECT_EQ(first.refusal(ArenaPK, next.rank(), next.teamid(), rival.rank()), Code::CoolingDown);

    // One second more than the 120 of the lock, so the next refusal is about the tries and not the
    // cooldown.
    server.wait(121);
    // Marks all of the day's challenges as used, instead of fighting each and waiting out its
    // lock.
    first.arrange([](Player player) { arenaDayOf(player).set_used(arenaChallengesADay); });
    EXPECT_EQ(first.refusal(ArenaPK, next.rank(), next.teamid(), rival.rank()), Code::NoAttemptsLeft);
    EXPECT_EQ(first.ask<PVPMainData>(PVP).arenacount(), 10);
}

TEST_F(Social, TheBrawlDealsTenAndARefreshIsPaidFor)
{
    const FunzionMainData brawl = first.ask<FunzionMainData>(WB);
    ASSERT_EQ(brawl.opponentslist_size(), 10);
    EXPECT_EQ(brawl.fightcount(), 10);
    // Ten opponents have the indices 0 to 9, so 10 is just outside, and it must not cost a try.
    EXPECT_EQ(first.refusal(WBPK, 10), Code::BadRequest);
    EXPECT_EQ(first.refusal(WBPK, 0), accepted);
    EXPECT_THAT(first.received(), Contains(PKFight));
    EXPECT_EQ(first.ask<FunzionMainData>(WB).fightcount(), 9);

    // Leaves 99 diamonds, one less than a refresh costs. The single diamond granted below makes
    // exactly 100, and the record at the end shows 0.
    first.arrange([](Player player) { player.pay(item::diamonds, player.count(item::diamonds) - 99); });
    EXPECT_EQ(first.refusal(WBRefresh), Code::NotEnoughDiamonds);
    first.arrange([](Player player) { player.grant(item::diamonds, 1); });
    EXPECT_EQ(first.refusal(WBRefresh), accepted);
    const FunzionMainData dealt = first.ask<FunzionMainData>(WB);
    EXPECT_EQ(dealt.opponentslist_size(), 10);
    // A refresh deals new opponents, so none may still carry the status 1.
    EXPECT_EQ(std::ranges::count_if(dealt.opponentslist(), [](const auto& row) { return row.status() == 1; }), 0);
    EXPECT_EQ(first.record().team().teammoney().diamonds(), 0);
}

TEST_F(Social, ABrawlWinPaysOnlyInTheBrawlsOwnCurrencies)
{
    const FunzionMainData brawl = first.ask<FunzionMainData>(WB);
    bool won = false;
    // A fight can be lost, so the opponents are tried in turn until the first win. The fights
    // follow each other without a wait.
    for (int index = 0; index < brawl.opponentslist_size() && !won; ++index) {
        ASSERT_EQ(first.refusal(WBPK, index), accepted);
        const BattleData battle = first.pushed<BattleData>(PKFight);
        won = battle.endreport().iswin();
        if (!won)
            continue;
        // The first win of the day and of the period: the win itself, its extra and the day's extra.
        std::map<int, std::int64_t> paid;
        // Added up by item, because the win and its extras can pay the same currency in several
        // entries.
        for (const BattleAwardData& award : battle.endreport().awards())
            paid[award.propid()] += award.num();
        // Comparing whole maps also shows that nothing but these two items was paid.
        EXPECT_EQ(paid, (std::map<int, std::int64_t>{{1061, 50}, {1062, 30}}));
    }
    // Without a win the check of the awards would never have run, so that must fail the test.
    EXPECT_TRUE(won);
}

} // namespace
} // namespace annals::standin
