#include "Game/Common/Client.h"
#include "Game/Common/Config.h"
#include "Game/Common/Data/LeagueData.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Common/UI/ViewUtil.h"
#include "Host/Widgets/ProgressBar.h"
#include "Host/Widgets/ScrollView.h"
#include "Records/Team.pb.h"
#include "StandIn/Feature.h"
#include "StandIn/Guild/Guild.h"
#include "StandIn/Guild/GuildState.pb.h"
#include "StandIn/Server.h"
#include "support/Journey.h"

namespace annals {
namespace {

using standin::Guild;
using standin::Player;
using standin::World;
using testing::AllOf;
using testing::Each;
using testing::SizeIs;

// homeLeague and ok name a node to tap; the paths ending in a slash are prefixes to which a node's
// name is added.
const std::string homeLeague = "MainMain(Clone)/Mode/Top/Panel/League";
const std::string hall = "LeagueJoinedMain(Clone)/Mode/Center/Panel/";
const std::string hallButtons = hall + "Buttons/Grid/";
const std::string list = "LeagueApplyMain(Clone)/Mode/";
const std::string rows = list + "Center/Panel/ScrollViewBG/ScrollView/Panel/Grid/";
const std::string founding = "LeagueApplyMain(Clone)/LeagueCreate(Clone)/Mode/";
const std::string badge = "LeagueBadgeMain(Clone)/Mode/Center/Panel/";
const std::string members = "LeagueMemberMain(Clone)/Mode/";
const std::string memberRows = members + "Center/Panel/ScrollViewBG/ScrollView/Panel/Grid/";
const std::string inbox = "LeagueNoticeMain(Clone)/Mode/";
const std::string inboxRows = inbox + "Center/Panel/ScrollViewBG/ScrollView/Panel/Grid/";
const std::string manager = "LeagueManagerMain(Clone)/Mode/";
const std::string mail = "LeagueManagerMain(Clone)/LeagueMail(Clone)/Mode/";
const std::string transfer = "LeagueLeaderTransferMain(Clone)/Mode/";
const std::string transferRows = transfer + "Center/Panel/ScrollViewBG/ScrollView/Panel/Grid/";
const std::string weal = "LeagueWealMain(Clone)/Mode/";
const std::string ok = "CfmPanel(Clone)/MainPanel/OkBtn";

/// The veteran leads 青史盟, with eleven bots in it and four more waiting to join.
class League : public Journey {
protected:
    void SetUp() override { play(); }

    std::int64_t me() { return client().playerData.GetRoleTeamId(); }

    // Starts from the home screen, where the guild button is. The last sent() drops the hall's own
    // request, so a test's next check begins with an empty list.
    void openHall()
    {
        tap(homeLeague);
        waitFor(ModuleName::LeagueJoined);
        wait(0.1);
        sent();
    }

    // The button must lead to the given module for the player's rank: Button5 and Button7, for
    // instance, do nothing for an ordinary member.
    void openFromHall(const std::string& button, ModuleName module)
    {
        openHall();
        tap(hallButtons + button);
        waitFor(module);
        wait(0.1);
        sent();
    }

    /// Without a guild, and told so.
    void leaveGuild()
    {
        server().run([this](World& world) { Guild::of(world.player(me()))->dissolve(); });
        client().teamData.SetLeagueId(0);
    }

    /// The veteran becomes an ordinary member of his own guild.
    void handOver()
    {
        // Changes the leader on the server only. A screen that is already open keeps the leader's
        // buttons until the client asks again, so the place of this call in a test decides whether
        // the client knows.
        server().run([this](World& world) {
            const Guild guild = *Guild::of(world.player(me()));
            guild.state<standin::GuildState>().set_leader(guild.members().at(1).id());
        });
    }

    /// Scrolled into sight.
    std::string rowOf(const std::string& guildName)
    {
        // Rows are named Army1, Army2 and so on without a gap, so the first missing name ends the
        // search. The row is scrolled into view because a tap needs it there. The returned path
        // ends in a slash.
        for (int i = 1; exists(rows + "Army" + std::to_string(i)); ++i)
            if (const std::string row = rows + "Army" + std::to_string(i); text(row + "/Name") == guildName) {
                find(list + "Center/Panel/ScrollViewBG/ScrollView")->require<ScrollView>()->reveal(find(row));
                wait(1);
                return row + "/";
            }
        // ADD_FAILURE marks the test as failed but does not leave the function, so a path has to
        // be returned all the same.
        ADD_FAILURE() << "no row for " << guildName;
        return rows;
    }

    /// The veteran's badge as the stand-in makes it, whose upgrade the funds do not reach.
    void expectBadgeThreeShortOfFunds()
    {
        // The funds of 14.9M are 100,000 short of the 15M needed, which is exactly what one
        // donation brings.
        EXPECT_EQ(text(badge + "BadgeLevel"), "Lv.3");
        EXPECT_EQ(sprite(badge + "Badge"), "LeagueBadge_1");
        EXPECT_EQ(text(badge + "Conditions"), "当前军团资金14.9M\n徽章升至下一级还需要资金15M。");
        // Cleared first, so the empty list at the end proves that the client refuses the upgrade
        // without asking the server.
        sent();
        tap(badge + "BtnUpgrade");
        EXPECT_THAT(messages(), ElementsAre("军团资金不足！"));
        EXPECT_THAT(sent(), IsEmpty());
    }

    std::int64_t guildId(const std::string& name)
    {
        // run() has finished when it returns, so id can be filled by reference and used at once.
        // It stays 0 if no guild has the name; of several with the same name the last would count.
        std::int64_t id = 0;
        server().run([&](World& world) {
            for (const Guild guild : Guild::all(world))
                if (guild.name() == name)
                    id = guild.id();
        });
        return id;
    }
};

TEST_F(League, TheListShowsTheStrongestFirstAndABotGuildTakesAnApplicant)
{
    leaveGuild();
    tap(homeLeague);
    waitFor(ModuleName::LeagueApply);
    wait(0.1);
    EXPECT_THAT(sent(), ElementsAre("LeagueApplyList"));
    // Starts at the largest possible value so that the first row passes. Equal neighbours are
    // accepted; just a rise in power fails.
    std::int64_t previous = std::numeric_limits<std::int64_t>::max();
    for (int i = 1; exists(rows + "Army" + std::to_string(i)); ++i) {
        const std::int64_t power = std::stoll(text(rows + "Army" + std::to_string(i) + "/FightValue"));
        EXPECT_LE(power, previous);
        previous = power;
    }

    const std::string row = rowOf("桃源村");
    EXPECT_EQ(text(row + "Member"), "7/30");
    tap(row + "BtnReq");
    EXPECT_THAT(sent(), ElementsAre(fmt::format("LeagueApplyJoin {}", guildId("桃源村"))));
    wait(0.1);
    EXPECT_THAT(messages(), ElementsAre("申请已发出！"));
    EXPECT_EQ(text(row + "BtnReq/Text"), "申请中");
    EXPECT_FALSE(tappable(row + "BtnReq"));

    // The bot guild accepts by itself after a while, so the client's record is watched for up to
    // 10 seconds instead of waiting a fixed time.
    waitUntil([this] { return client().teamData.IsJoinedLeague(); }, "the acceptance", 10);
    tap(list + "Bottom/Panel/BtnBack");
    waitFor(ModuleName::MAIN);
    openHall();
    EXPECT_EQ(text(hall + "Board/LeagueName"), "桃源村");
    EXPECT_FALSE(client().get<LeagueData>().IsCaptain());
    EXPECT_FALSE(visible(hall + "Notice/BtnEdit"));
    // An ordinary member sees the picture "lgBG" in place of the manager button. Neither that
    // button nor the inbox's sends a request when he taps it.
    EXPECT_EQ(sprite(hallButtons + "Button5"), "lgBG");
    sent();
    tap(hallButtons + "Button5");
    tap(hallButtons + "Button7");
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(League, AnApplicationTooSoonAfterLeavingIsRefusedWithItsReason)
{
    // The leadership passes on first, so the guild still has a leader when the veteran is
    // dismissed.
    handOver();
    server().run([this](World& world) {
        Player player = world.player(me());
        Guild::of(player)->dismiss(player);
        // Leaving at this very moment puts him well inside the four hours. The dismissal happened
        // on the server, so the client's guild id is cleared by hand below.
        player.state<standin::GuildMemberState>().set_quittime(world.now());
    });
    client().teamData.SetLeagueId(0);
    open(ModuleName::LeagueApply);
    wait(0.1);
    sent();
    const std::string row = rowOf("桃源村");
    tap(row + "BtnReq");
    wait(0.1);
    EXPECT_THAT(messages(), ElementsAre("距离上次退出军团不足4小时，无法申请！"));
    // After the refusal the button reads as before, not as pending.
    EXPECT_EQ(text(row + "BtnReq/Text"), "申请");
}

TEST_F(League, AnApplicationRefusedForAnotherReasonSaysWhy)
{
    leaveGuild();
    open(ModuleName::LeagueApply);
    wait(0.1);
    const std::string row = rowOf("大汉天威");
    tap(row + "BtnReq");
    wait(0.1);
    EXPECT_THAT(messages(), ElementsAre("战力不足"));
    // The row stays open for another try.
    EXPECT_TRUE(tappable(row + "BtnReq"));
}

TEST_F(League, EqualPowersEndWhereTheSwapsLeaveThemAndAPendingApplicationShowsAtOnce)
{
    struct Offer {
        std::int64_t id;
        const char* name;
        std::int64_t power;
        int status;
    };
    // The two equal powers show how the list is sorted. From 甲, 乙, 丙 the 9,000,000 of 丙 changes
    // places with 甲, which gives 丙, 乙, 甲, and equal entries are not exchanged after that. A stable
    // sort would put 甲 before 乙.
    LeagueAllMainData offered;
    for (const Offer& offer :
        {Offer{11, "甲盟", 5'000'000, 0}, Offer{12, "乙盟", 5'000'000, 1}, Offer{0, "丙盟", 9'000'000, 0}}) {
        LeagueListData& entry = *offered.add_allleague();
        entry.set_leagueid(offer.id);
        entry.set_leaguename(offer.name);
        entry.set_totalpower(offer.power);
        entry.set_limitpower(1'234'567);
        entry.set_status(offer.status);
        entry.set_logoid(1);
    }
    leaveGuild();
    answer(ServerID::LeagueApplyList, offered);
    open(ModuleName::LeagueApply);
    wait(0.1);
    sent();
    // The strongest swaps with the first, and the two equal ones stay as that swap left them.
    EXPECT_THAT((std::vector{text(rows + "Army1/Name"), text(rows + "Army2/Name"), text(rows + "Army3/Name")}),
        ElementsAre("丙盟", "乙盟", "甲盟"));
    // Powers as they come, without shortening.
    EXPECT_EQ(text(rows + "Army1/FightValue"), "9000000");
    EXPECT_EQ(text(rows + "Army1/Require"), "1234567");
    // Status 1 in the reply marks an application already made, so the button is dead without a tap
    // in this session.
    EXPECT_EQ(text(rows + "Army2/BtnReq/Text"), "申请中");
    EXPECT_FALSE(tappable(rows + "Army2/BtnReq"));
    EXPECT_TRUE(tappable(rows + "Army3/BtnReq"));

    // A guild without an id cannot be applied to.
    tap(rows + "Army1/BtnReq");
    wait(0.1);
    // The button of the guild with id 0 can be tapped, yet neither a request nor a message
    // follows.
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(League, FoundingChecksTheNameAndThePurseThenOpensTheNewHall)
{
    leaveGuild();
    open(ModuleName::LeagueApply);
    wait(0.1);
    sent();
    tap(list + "Bottom/Panel/BtnCreate");
    // Ω separates the parts of a request, so it is taken out of what the player types; alone it
    // leaves an empty name. The last entry is the field's own hint, which does not count as a name
    // either.
    for (const char* name : {"", "   ", "Ω", "请输入军团名称"}) {
        type(founding + "Name", name);
        tap(founding + "BtnConfirm");
        EXPECT_THAT(messages(), Contains("请输入有效的军团名称")) << name;
    }
    EXPECT_THAT(sent(), IsEmpty());

    type(founding + "Name", "龙Ω骧");
    tap(founding + "BtnConfirm");
    // The separator is gone from the middle of the name, and the rest is joined up.
    EXPECT_THAT(sent(), ElementsAre("LeagueCreate 龙骧"));
    waitFor(ModuleName::LeagueJoined);
    wait(0.1);
    EXPECT_THAT(messages(), Contains("军团创建成功！"));
    EXPECT_EQ(text(hall + "Board/LeagueName"), "龙骧");
    // A new guild has no notice, so the hall shows the standing text, and the founder may edit it
    // at once.
    EXPECT_EQ(text(hall + "Notice/LeagueBillBoard"), "暂无军团公告");
    EXPECT_TRUE(visible(hall + "Notice/BtnEdit"));
    EXPECT_TRUE(client().teamData.IsJoinedLeague());
}

TEST_F(League, FoundingNeedsFiveHundredDiamondsAndANameNotTaken)
{
    leaveGuild();
    open(ModuleName::LeagueApply);
    wait(0.1);
    sent();
    tap(list + "Bottom/Panel/BtnCreate");
    type(founding + "Name", "桃源村");
    tap(founding + "BtnConfirm");
    wait(0.1);
    // The client cannot know that the name is taken: the request goes out, and the dialog stays
    // open for another name.
    EXPECT_THAT(messages(), Contains("名字已被使用"));
    EXPECT_TRUE(visible(founding + "Name"));

    // One short of the 500 needed, in the client's record only. The client stops this try itself,
    // so the list below holds the first request alone.
    client().teamData.team().mutable_teammoney()->set_diamonds(499);
    type(founding + "Name", "龙骧");
    tap(founding + "BtnConfirm");
    EXPECT_THAT(messages(), Contains("钻石不足，需要500钻石！"));
    EXPECT_THAT(sent(), ElementsAre("LeagueCreate 桃源村"));
}

TEST_F(League, FoundingWhileInAGuildIsRefusedWithItsReason)
{
    // Opened directly, as the home button would lead a guild member to the hall. The client lets
    // him try, and the server is the one to refuse.
    open(ModuleName::LeagueApply);
    wait(0.1);
    tap(list + "Bottom/Panel/BtnCreate");
    type(founding + "Name", "龙骧");
    sent();
    tap(founding + "BtnConfirm");
    EXPECT_THAT(sent(), ElementsAre("LeagueCreate 龙骧"));
    wait(0.1);
    EXPECT_THAT(messages(), ElementsAre("您已加入其他军团！"));
    EXPECT_EQ(text(founding + "Name"), "龙骧");
    EXPECT_TRUE(isOpen(ModuleName::LeagueApply));
}

TEST_F(League, TheLeaderEditsTheNoticeWithBlockedWordsMasked)
{
    openHall();
    EXPECT_EQ(text(hall + "Notice/LeagueBillBoard"), "同心戮力，名垂青史！\n每日记得捐献和领取福利。");
    tap(hall + "Notice/BtnEdit");
    EXPECT_FALSE(visible(hall + "Notice/BtnEdit"));
    EXPECT_EQ(text(hall + "Notice/EditBillBoard/Input"), "同心戮力，名垂青史！\n每日记得捐献和领取福利。");
    type(hall + "Notice/EditBillBoard/Input", "今晚不许外挂Ω");
    // The blocked word turns into a single "*" while it is typed, whereas Ω stays in the field
    // until the notice is sent.
    EXPECT_EQ(text(hall + "Notice/EditBillBoard/Input"), "今晚不许*Ω");
    tap(hall + "Notice/EditBillBoard/BtnComfirm");
    EXPECT_THAT(sent(), ElementsAre("LeagueBoardEdit 今晚不许*"));
    wait(0.1);
    EXPECT_THAT(messages(), ElementsAre("修改成功"));
    EXPECT_EQ(text(hall + "Notice/LeagueBillBoard"), "今晚不许*");
    EXPECT_TRUE(visible(hall + "Notice/BtnEdit"));

    // The separator alone is no notice at all.
    tap(hall + "Notice/BtnEdit");
    type(hall + "Notice/EditBillBoard/Input", "Ω");
    tap(hall + "Notice/EditBillBoard/BtnComfirm");
    // Without the separator nothing is left, so the standing text is sent in place of an empty
    // notice.
    EXPECT_THAT(sent(), ElementsAre("LeagueBoardEdit 暂无军团公告"));
    wait(0.1);
    EXPECT_EQ(text(hall + "Notice/LeagueBillBoard"), "暂无军团公告");
}

TEST_F(League, AMemberWhoEditsTheNoticeAnywayIsRefused)
{
    openHall();
    // Handed over after the hall has opened, so the edit button is still there and the request
    // gets as far as the server.
    handOver();
    tap(hall + "Notice/BtnEdit");
    type(hall + "Notice/EditBillBoard/Input", "改一改");
    tap(hall + "Notice/EditBillBoard/BtnComfirm");
    wait(0.1);
    EXPECT_THAT(messages(), ElementsAre("修改失败"));
    // The editor stays open after the refusal, and what was typed is not lost.
    EXPECT_TRUE(visible(hall + "Notice/EditBillBoard"));
}

TEST_F(League, ADonationFillsTheFundsForTheNextBadgeLevel)
{
    openFromHall("Button0", ModuleName::LeagueBadge);
    expectBadgeThreeShortOfFunds();

    tap(badge + "DonateGold");
    EXPECT_EQ(text("CfmPanel(Clone)/MainPanel/text"), "此次捐献10万资金，消耗 10 万金币。");
    tap(ok);
    // The first number says what is given: 1 for gold, 2 for diamonds. The separator stands
    // between it and the second.
    EXPECT_THAT(sent(), ElementsAre("LeagueDonate 1Ω1"));
    wait(0.1);
    EXPECT_THAT(messages(), Contains("捐献金币成功，获得200贡献度！"));
    // 14.9M and the 100,000 donated make the 15M needed, so the upgrade below is allowed.
    EXPECT_EQ(text(badge + "Conditions"), "当前军团资金15M\n徽章升至下一级还需要资金15M。");

    tap(badge + "BtnUpgrade");
    EXPECT_THAT(sent(), ElementsAre("BadgeUpgrade"));
    wait(0.1);
    EXPECT_THAT(messages(), Contains("升级成功！"));
    EXPECT_EQ(text(badge + "BadgeLevel"), "Lv.4");
    EXPECT_EQ(text(badge + "Prop4"), "1");
    // The upgrade uses up its price: 15M less 15M leaves 0, and the next level asks for 21M.
    EXPECT_EQ(text(badge + "Conditions"), "当前军团资金0\n徽章升至下一级还需要资金21M。");
    // The effect hangs under the badge for a moment and has to remove itself; left there, one more
    // would pile up with each upgrade.
    EXPECT_TRUE(exists(badge + "Badge/UpBadgeSuccess(Clone)"));
    wait(2);
    EXPECT_FALSE(exists(badge + "Badge/UpBadgeSuccess(Clone)"));
}

TEST_F(League, TheLastUpgradeReachesTheTopLevelWhereDonationsStillCount)
{
    server().run([this](World& world) {
        // Taken by reference, as a copy would leave the server's guild unchanged. Level 9 with
        // exactly 90M can pay for the last upgrade and has nothing left after it.
        auto& guild = Guild::of(world.player(me()))->state<standin::GuildState>();
        guild.set_badgelevel(9);
        guild.set_funds(90'000'000);
    });
    openFromHall("Button0", ModuleName::LeagueBadge);
    EXPECT_EQ(text(badge + "Conditions"), "当前军团资金90M\n徽章升至下一级还需要资金90M。");
    tap(badge + "BtnUpgrade");
    EXPECT_THAT(sent(), ElementsAre("BadgeUpgrade"));
    wait(0.1);
    EXPECT_EQ(text(badge + "BadgeLevel"), "Lv.10");
    EXPECT_FLOAT_EQ(find(badge + "Process")->require<ProgressBar>()->value(), 1);
    EXPECT_THAT(
        (std::vector{text(badge + "Prop1"), text(badge + "Prop2"), text(badge + "Prop3"), text(badge + "Prop4")}),
        ElementsAre("3", "2", "2", "3"));
    // At the top level there is no next price to show, and the upgrade button goes dead. Donations
    // still raise the funds, from 0 to 100K.
    EXPECT_EQ(text(badge + "Conditions"), "当前军团资金0\n徽章已升至满级。");
    EXPECT_FALSE(tappable(badge + "BtnUpgrade"));

    tap(badge + "DonateGem");
    tap(ok);
    wait(0.1);
    EXPECT_THAT(messages(), Contains("捐献钻石成功！"));
    EXPECT_EQ(text(badge + "Conditions"), "当前军团资金100K\n徽章已升至满级。");
}

TEST_F(League, TheBadgeOpenedBeforeTheHallDrawsFromItsOwnReply)
{
    // The hall has not been opened, so nothing has filled the client's guild record yet. The badge
    // screen must ask for itself and show the same values as when reached from the hall.
    open(ModuleName::LeagueBadge);
    waitFor(ModuleName::LeagueBadge);
    wait(0.1);
    expectBadgeThreeShortOfFunds();
}

TEST_F(League, DonationsAreCheckedHereAndThenByTheServer)
{
    openFromHall("Button0", ModuleName::LeagueBadge);
    // One short of the 10 diamonds a donation costs. The purse is checked after the confirmation,
    // so ok has to be tapped to see the message.
    client().teamData.team().mutable_teammoney()->set_diamonds(9);
    tap(badge + "DonateGem");
    tap(ok);
    EXPECT_THAT(messages(), ElementsAre("钻石不足！"));

    server().run([this](World& world) {
        // Five gold donations noted for today reach the daily limit. The client does not know of
        // them, so the request goes out and the server refuses it.
        world.player(me()).state<standin::GuildMemberState>().set_donationday(world.today());
        world.player(me()).state<standin::GuildMemberState>().set_golddonations(5);
    });
    tap(badge + "DonateGold");
    tap("CfmPanel(Clone)/MainPanel/CancelBtn");
    // Covers both tries so far: the one without enough diamonds and the cancelled one sent
    // nothing.
    EXPECT_THAT(sent(), IsEmpty());
    tap(badge + "DonateGold");
    tap(ok);
    wait(0.1);
    EXPECT_THAT(messages(), Contains("超出每日捐献上限！"));
    EXPECT_EQ(text(badge + "Conditions"), "当前军团资金14.9M\n徽章升至下一级还需要资金15M。");
}

TEST_F(League, EachOpeningOfTheBadgeAsksAgainAndTheHallShowsWhatItChanged)
{
    server().run(
        [this](World& world) { Guild::of(world.player(me()))->state<standin::GuildState>().set_funds(20'000'000); });
    // 20M pays for the upgrade of 15M and leaves 5M, the figure both screens must show afterwards.
    openFromHall("Button0", ModuleName::LeagueBadge);
    tap(badge + "BtnUpgrade");
    wait(0.1);
    EXPECT_EQ(text(badge + "BadgeLevel"), "Lv.4");

    tap("LeagueBadgeMain(Clone)/Mode/Bottom/Panel/BtnBack");
    waitFor(ModuleName::LeagueJoined);
    wait(0.1);
    // Coming back from the badge makes the hall ask again, which is how it learns of the new
    // level. It writes the funds out in full, where the badge screen shortens them to 5M.
    EXPECT_THAT(sent(), ElementsAre("BadgeUpgrade", "LeagueMainEnter"));
    EXPECT_EQ(text(hall + "Board/LeagueBadgeLevel"), "4");
    EXPECT_EQ(text(hall + "Board/LeagueFund"), "5000000");

    tap(hallButtons + "Button0");
    waitFor(ModuleName::LeagueBadge);
    wait(0.1);
    // The badge screen sends the same request as the hall and does not rely on what the hall has
    // just loaded.
    EXPECT_THAT(sent(), ElementsAre("LeagueMainEnter"));
    EXPECT_EQ(text(badge + "BadgeLevel"), "Lv.4");
    EXPECT_EQ(text(badge + "Conditions"), "当前军团资金5M\n徽章升至下一级还需要资金21M。");
}

TEST_F(League, RefusedDonationsAndUpgradesSayWhyAndLeaveTheBadgeAsItWas)
{
    openFromHall("Button0", ModuleName::LeagueBadge);
    const std::string funds = text(badge + "Conditions");
    // One short of the 100,000 a gold donation costs. The exact price is put back afterwards,
    // which is enough for the checks in the cases below.
    client().teamData.team().mutable_teammoney()->set_gold(99'999);
    tap(badge + "DonateGold");
    tap(ok);
    EXPECT_THAT(messages(), ElementsAre("金币不足！"));
    EXPECT_THAT(sent(), IsEmpty());
    client().teamData.team().mutable_teammoney()->set_gold(100'000);

    struct Case {
        const char* button;
        int code;
        const char* request;
        std::string said;
    };
    const std::string unknown = client().config.GetWord(104);
    // Code 10004 is told as a lack of the very thing given, gold or diamonds. Code 104 has no text
    // of its own here, so the one from the configuration is shown.
    for (const Case& refused : {Case{"DonateGold", 10004, "LeagueDonate 1Ω1", "金币不足！"},
             Case{"DonateGold", 104, "LeagueDonate 1Ω1", unknown},
             Case{"DonateGem", 10004, "LeagueDonate 2Ω1", "钻石不足！"},
             Case{"DonateGem", 104, "LeagueDonate 2Ω1", unknown}}) {
        // Set anew in each round, since a given reply is used up by one request.
        answer(ServerID::LeagueDonate, withCode(refused.code));
        tap(badge + refused.button);
        EXPECT_EQ(text("CfmPanel(Clone)/MainPanel/text"),
            std::string(refused.button) == "DonateGem" ? "此次捐献10万资金，消耗 10 钻石。"
                                                       : "此次捐献10万资金，消耗 10 万金币。");
        tap(ok);
        EXPECT_THAT(sent(), ElementsAre(refused.request)) << refused.button << refused.code;
        wait(0.1);
        EXPECT_THAT(messages(), Contains(refused.said)) << refused.button << refused.code;
        // A refused donation must not add to the funds on the screen.
        EXPECT_EQ(text(badge + "Conditions"), funds);
    }

    // Funds enough for the next level here, and the server says no.
    tap(badge + "DonateGold");
    tap(ok);
    wait(0.1);
    sent();
    answer(ServerID::BadgeUpgrade, withCode(104));
    tap(badge + "BtnUpgrade");
    EXPECT_THAT(sent(), ElementsAre("BadgeUpgrade"));
    wait(0.1);
    // The donation's message may still be there, so just the newest one is compared.
    EXPECT_EQ(messages().back(), unknown);
    EXPECT_EQ(text(badge + "BadgeLevel"), "Lv.3");
    EXPECT_EQ(text(badge + "Conditions"), "当前军团资金15M\n徽章升至下一级还需要资金15M。");
    EXPECT_FALSE(exists(badge + "Badge/UpBadgeSuccess(Clone)"));
}

TEST_F(League, AMemberMayChooseABadgeButTheServerRefusesTheChange)
{
    openFromHall("Button0", ModuleName::LeagueBadge);
    tap(badge + "BtnChange");
    const std::string dialog = "LeagueBadgeMain(Clone)/LeagueBadgeChange(Clone)/Mode/";
    tap(dialog + "BtnConfirm");
    // Nothing has been chosen yet, so the client answers without a request.
    EXPECT_THAT(messages(), ElementsAre("请先选择一枚徽章"));
    tap(dialog + "Grid/LeagueBadge_3");
    tap(dialog + "Grid/LeagueBadge_12");
    // The frame moves to the badge tapped last, leaving one badge chosen at a time, and that is
    // the one sent below.
    EXPECT_TRUE(exists(dialog + "Grid/LeagueBadge_12/SelectedBadgeBoard(Clone)"));
    EXPECT_FALSE(exists(dialog + "Grid/LeagueBadge_3/SelectedBadgeBoard(Clone)"));

    // Handed over while the dialog is open, so the change is refused by the server, not by the
    // client. The dialog stays open after it.
    handOver();
    sent();
    tap(dialog + "BtnConfirm");
    EXPECT_THAT(sent(), ElementsAre("BadgeIconChange 12"));
    wait(0.1);
    EXPECT_THAT(messages(), Contains("没有权限"));
    EXPECT_TRUE(visible(dialog + "BtnConfirm"));
}

TEST_F(League, TheLeaderChangesTheBadge)
{
    openFromHall("Button0", ModuleName::LeagueBadge);
    tap(badge + "BtnChange");
    const std::string dialog = "LeagueBadgeMain(Clone)/LeagueBadgeChange(Clone)/Mode/";
    tap(dialog + "Grid/LeagueBadge_12");
    tap(dialog + "BtnConfirm");
    wait(0.1);
    EXPECT_THAT(messages(), Contains("更换成功！"));
    // Success closes the dialog, and the new picture shows on the badge screen beneath without
    // reopening it.
    EXPECT_FALSE(exists("LeagueBadgeMain(Clone)/LeagueBadgeChange(Clone)"));
    EXPECT_EQ(sprite(badge + "Badge"), "LeagueBadge_12");
}

TEST_F(League, TheInboxAcceptsAndRefusesOneByOneOrAll)
{
    openHall();
    tap(hallButtons + "Button7");
    waitFor(ModuleName::LeagueNotice);
    wait(0.1);
    EXPECT_THAT(sent(), ElementsAre("LeagueNotices"));
    std::vector<std::string> applicants;
    for (const Ref<Node>& row : find(inboxRows)->children())
        applicants.push_back(row->name());
    ASSERT_THAT(applicants, SizeIs(4));
    std::int64_t power = 0;
    server().run([&](World& world) { power = world.player(std::stoll(applicants[0])).power(); });
    // The power is written out in full, so it can be compared with the server's number as text.
    EXPECT_EQ(text(inboxRows + applicants[0] + "/FightValue"), std::to_string(power));

    const std::string first = inboxRows + applicants[0] + "/";
    tap(first + "BtnAgree");
    EXPECT_THAT(sent(), ElementsAre("LeagueAllowJoin " + applicants[0]));
    wait(0.1);
    EXPECT_THAT(messages(), Contains("已同意加入军团！"));
    EXPECT_FALSE(exists(first));

    const std::string second = inboxRows + applicants[1] + "/";
    tap(second + "BtnDeny");
    wait(0.1);
    EXPECT_THAT(messages(), Contains("已拒绝加入军团！"));
    EXPECT_FALSE(exists(second));
    sent();

    tap(inbox + "Center/Panel/BtnAgreeAll");
    // Accepting everyone sends one request for each remaining row, from the top down.
    EXPECT_THAT(sent(), ElementsAre("LeagueAllowJoin " + applicants[2], "LeagueAllowJoin " + applicants[3]));
    wait(0.1);
    EXPECT_THAT(find(inboxRows)->children(), IsEmpty());

    tap(inbox + "Top/Panel/BtnExit");
    waitFor(ModuleName::LeagueJoined);
    wait(0.1);
    // Going back from the inbox does not make the hall ask again, unlike coming back from the
    // badge.
    EXPECT_THAT(sent(), IsEmpty());
    int count = 0;
    server().run([&](World& world) { count = Guild::of(world.player(me()))->peek().members_size(); });
    // Twelve members and three accepted applicants; the one who was refused is not among them.
    EXPECT_EQ(count, 15);
}

TEST_F(League, AnApplicantWhoJoinedElsewhereLeavesTheInboxAndAnyOtherRefusalKeepsTheRow)
{
    openHall();
    tap(hallButtons + "Button7");
    waitFor(ModuleName::LeagueNotice);
    wait(0.1);
    const std::string name = find(inboxRows)->children().at(0)->name();
    // Another guild takes the applicant in after the inbox was loaded, so the row is out of date
    // when it is tapped.
    server().run([&](World& world) { Guild::all(world).back().admit(world.player(std::stoll(name))); });
    tap(inboxRows + name + "/BtnAgree");
    wait(0.1);
    EXPECT_THAT(messages(), ElementsAre("对方已加入军团！"));
    EXPECT_FALSE(exists(inboxRows + name));

    // The first row has gone, so the applicant at the top is a new one.
    const std::string next = find(inboxRows)->children().at(0)->name();
    answer(ServerID::LeagueDenyJoin, withCode(104));
    tap(inboxRows + next + "/BtnDeny");
    wait(0.1);
    EXPECT_THAT(messages(), Contains(client().config.GetWord(104)));
    EXPECT_TRUE(exists(inboxRows + next));
}

TEST_F(League, TheLeaderRemovesAMemberAndOpensAnotherOnesCard)
{
    openFromHall("Button8", ModuleName::LeagueMember);
    EXPECT_EQ(text(members + "Top/Panel/Amounts"), "12/50");
    EXPECT_EQ(text(members + "Bottom/Panel/BtnQuit/Tittle"), "解散军团");
    // Hides the file's own rows path within this test. The nodes are held here from before the
    // removal, so rows[2] keeps its meaning after rows[1] has left the list.
    const std::vector<Ref<Node>> rows = find(memberRows)->children();
    ASSERT_THAT(rows, SizeIs(12));
    EXPECT_EQ(rows[0]->name(), std::to_string(me()));
    EXPECT_THAT(text(memberRows + rows[0]->name() + "/Name"), testing::EndsWith("（军团长）"));
    // The leader's row comes first and has no button to remove himself.
    EXPECT_FALSE(visible(memberRows + rows[0]->name() + "/BtnFire"));
    EXPECT_THAT(text(memberRows + rows[1]->name() + "/Name"), testing::EndsWith("（团员）"));

    const std::string removed = rows[1]->name();
    tap(memberRows + removed + "/BtnFire");
    EXPECT_EQ(text("CfmPanel(Clone)/MainPanel/text"), "是否确认踢出该成员？");
    tap(ok);
    EXPECT_THAT(sent(), ElementsAre("LeagueFire " + removed));
    wait(0.1);
    EXPECT_THAT(messages(), ElementsAre("已踢出军团！"));
    EXPECT_FALSE(exists(memberRows + removed));
    // Counted down from 12 without leaving the screen.
    EXPECT_EQ(text(members + "Top/Panel/Amounts"), "11/50");

    TeamInfoData info;
    info.set_name(text(memberRows + rows[2]->name() + "/Name"));
    // Seven heroes, so the card has to begin a second line.
    info.set_heroids("11001,11002,11003,11004,11005,11006,11007");
    info.mutable_ability()->set_power(123456);
    info.mutable_ability()->set_xg(4);
    answer(ServerID::FriendInfo, info);
    tap(memberRows + rows[2]->name() + "/Hero");
    EXPECT_THAT(sent(), ElementsAre("FriendInfo " + rows[2]->name()));
    wait(0.1);
    const std::string card = "LeagueMemberMain(Clone)/LeagueMemberInfo(Clone)/Mode/";
    // Shortened by cutting off, not by rounding: 123,456 becomes 123.45K, where rounding would
    // give 123.46K.
    EXPECT_EQ(text(card + "Center/Panel/Prop5"), "123.45K");
    EXPECT_EQ(text(card + "Center/Panel/Prop1"), "4");
    EXPECT_EQ(text(card + "Center/Panel/Job"), "团员");
    std::vector<Vec2> places;
    for (const Ref<Node>& hero : find(card + "Center/Panel/ScrollViewBG/ScrollView/Panel/Grid")->children())
        if (hero->name() != "Shadow")
            places.push_back(hero->position());
    // Five heroes to a line, 90 apart from -195 to 165. The second line lies 90 lower and starts
    // 35 further right, at -160. Shadow nodes share the grid and are left out of the list.
    EXPECT_THAT(places,
        ElementsAre(Vec2{-195, 70}, Vec2{-105, 70}, Vec2{-15, 70}, Vec2{75, 70}, Vec2{165, 70}, Vec2{-160, -20},
            Vec2{-70, -20}));
    tap(card + "Bottom/Panel/BtnAdd");
    wait(0.1);
    EXPECT_EQ(text(card + "Bottom/Panel/BtnAdd/Text"), "已申请");
    EXPECT_FALSE(tappable(card + "Bottom/Panel/BtnAdd"));
}

TEST_F(League, AMembersCardRefusesThePlayerHimselfAndMailsAnother)
{
    openFromHall("Button8", ModuleName::LeagueMember);
    const std::string card = "LeagueMemberMain(Clone)/LeagueMemberInfo(Clone)/Mode/";
    tap(memberRows + std::to_string(me()) + "/Hero");
    wait(0.1);
    EXPECT_EQ(text(card + "Center/Panel/Job"), "军团长");
    sent();
    tap(card + "Bottom/Panel/BtnAdd");
    tap(card + "Bottom/Panel/BtnSend");
    // Both refusals come from the client: the order is that of the two taps, and no request went
    // out.
    EXPECT_THAT(messages(), ElementsAre("无法添加自己！", "无法给自己发邮件！"));
    EXPECT_THAT(sent(), IsEmpty());
    tap(card + "Top/Panel/BtnExit");
    EXPECT_FALSE(exists("LeagueMemberMain(Clone)/LeagueMemberInfo(Clone)"));

    const std::string other = find(memberRows)->children().at(1)->name();
    tap(memberRows + other + "/Hero");
    wait(0.1);
    tap(card + "Bottom/Panel/BtnSend");
    const std::string board = "LeagueMemberMain(Clone)/LeagueMemberInfo(Clone)/LeagueMail(Clone)/Mode/";
    EXPECT_EQ(text(board + "RecverName"), text(card + "Center/Panel/Name"));
    tap(board + "BtnSend");
    EXPECT_THAT(messages(), Contains("发送内容为空"));
    type(board + "ScrollViewBG", "明日Ω攻城");
    sent();
    tap(board + "BtnSend");
    // The receiver's id, the separator and the text. The Ω typed into the text is taken out, so
    // the one left marks where the text begins.
    EXPECT_THAT(sent(), ElementsAre("MailSendOut " + other + "Ω明日攻城"));
    wait(0.1);
    EXPECT_THAT(messages(), Contains("发送成功"));
    // A sent mail clears the receiver to a single space, while the card below the mail stays open.
    EXPECT_EQ(text(board + "RecverName"), " ");
    EXPECT_TRUE(exists(card));
}

TEST_F(League, MailToAllGoesToEveryOtherMember)
{
    openFromHall("Button5", ModuleName::LeagueManager);
    EXPECT_EQ(text(manager + "Center/Panel/Button4/Tittle"), "解散军团");
    tap(manager + "Center/Panel/Button2");
    wait(0.1);
    EXPECT_EQ(text(mail + "RecverName"), "所有军团成员");
    // Opening the mail to all loads the members, whose ids are needed for the separate mails.
    EXPECT_THAT(sent(), ElementsAre("LeagueMembers"));
    tap(mail + "BtnSend");
    EXPECT_THAT(messages(), ElementsAre("发送内容为空"));
    // Lets the message about the empty text disappear, because the check after sending expects
    // nothing but successes.
    wait(2);

    type(mail + "ScrollViewBG", "今晚Ω集合，别当白痴");
    EXPECT_EQ(text(mail + "ScrollViewBG"), "今晚Ω集合，别当*");
    tap(mail + "BtnSend");
    const std::vector<Request> mails = requests();
    // Twelve members without the leader himself make eleven mails.
    ASSERT_THAT(mails, SizeIs(11));
    for (const Request& one : mails) {
        EXPECT_EQ(one.service, "MailSendOut");
        EXPECT_THAT(one.msg, testing::EndsWith("Ω今晚集合，别当*"));
        EXPECT_NE(one.msg, fmt::format("{}Ω今晚集合，别当*", me()));
    }
    wait(0.1);
    // Each mail is answered separately, so the success is told eleven times.
    EXPECT_THAT(messages(), AllOf(SizeIs(11), Each("发送成功")));
    EXPECT_EQ(text(mail + "ScrollViewBG"), " ");
    // After sending, the field holds a single space, which counts as empty, so a second tap does
    // not mail everyone again.
    tap(mail + "BtnSend");
    EXPECT_THAT(messages(), Contains("发送内容为空"));
}

TEST_F(League, ALeaderAloneHasNobodyToMail)
{
    server().run([this](World& world) {
        const Guild guild = *Guild::of(world.player(me()));
        // Done before the manager screen opens, so the member list it loads holds the leader
        // alone.
        for (const Player member : guild.members())
            if (member != guild.leader())
                guild.dismiss(member);
    });
    openFromHall("Button5", ModuleName::LeagueManager);
    tap(manager + "Center/Panel/Button2");
    wait(0.1);
    type(mail + "ScrollViewBG", "有人吗");
    tap(mail + "BtnSend");
    EXPECT_THAT(messages(), ElementsAre("只有军团长一人，无需发送。"));
}

TEST_F(League, TheLeaderHandsTheGuildToTheMemberChosenLast)
{
    openFromHall("Button5", ModuleName::LeagueManager);
    tap(manager + "Center/Panel/Button3");
    waitFor(ModuleName::LeagueLeaderTransfer);
    wait(0.1);
    sent();
    std::vector<std::string> names;
    for (const Ref<Node>& row : find(transferRows)->children())
        if (row->activeSelf() && row->name() != "Check")
            names.push_back(row->name());
    ASSERT_THAT(names, SizeIs(11));
    EXPECT_THAT(names, Not(Contains(std::to_string(me()))));

    tap(transfer + "Bottom/Panel/BtnTransfer");
    EXPECT_THAT(messages(), ElementsAre("请选择军团成员后点击！"));
    tap(transferRows + names[0] + "/Frame");
    // The fourth row may lie outside the visible part of the list, and a tap needs it in sight.
    scrollTo(transferRows + names[3] + "/Frame");
    tap(transferRows + names[3] + "/Frame");
    // There is one check mark, which moves to the row tapped last. The request carries that row's
    // id.
    EXPECT_TRUE(exists(transferRows + names[3] + "/Frame/Check"));
    EXPECT_FALSE(exists(transferRows + names[0] + "/Frame/Check"));
    tap(transfer + "Bottom/Panel/BtnTransfer");
    tap(ok);
    EXPECT_THAT(sent(), ElementsAre("LeagueTransfer " + names[3]));
    waitFor(ModuleName::LeagueJoined);
    wait(0.1);
    EXPECT_THAT(messages(), Contains("军团长转让成功！"));
    EXPECT_FALSE(client().get<LeagueData>().IsCaptain());
    EXPECT_FALSE(visible(hall + "Notice/BtnEdit"));
}

TEST_F(League, ARefusedTransferOrMailSaysSoAndKeepsWhatWasChosenOrTyped)
{
    openFromHall("Button5", ModuleName::LeagueManager);
    tap(manager + "Center/Panel/Button3");
    waitFor(ModuleName::LeagueLeaderTransfer);
    wait(0.1);
    std::string chosen;
    // Takes the first row that stands for a member and skips the rest once it is found.
    for (const Ref<Node>& row : find(transferRows)->children())
        if (chosen.empty() && row->activeSelf() && row->name() != "Check")
            chosen = row->name();
    tap(transferRows + chosen + "/Frame");
    answer(ServerID::LeagueTransfer, withCode(104));
    tap(transfer + "Bottom/Panel/BtnTransfer");
    tap(ok);
    wait(0.1);
    EXPECT_THAT(messages(), ElementsAre(client().config.GetWord(104)));
    EXPECT_TRUE(isOpen(ModuleName::LeagueLeaderTransfer));
    EXPECT_TRUE(client().get<LeagueData>().IsCaptain());
    sent();
    tap(transfer + "Bottom/Panel/BtnTransfer");
    tap(ok);
    EXPECT_THAT(sent(), ElementsAre("LeagueTransfer " + chosen));
    waitFor(ModuleName::LeagueJoined);
    wait(0.1);

    // The player is an ordinary member from here on, which is enough to open a card and send a
    // mail.
    tap(hallButtons + "Button8");
    waitFor(ModuleName::LeagueMember);
    wait(0.1);
    std::string other;
    for (const Ref<Node>& row : find(memberRows)->children())
        if (other.empty() && row->name() != std::to_string(me()))
            other = row->name();
    tap(memberRows + other + "/Hero");
    wait(0.1);
    tap("LeagueMemberMain(Clone)/LeagueMemberInfo(Clone)/Mode/Bottom/Panel/BtnSend");
    const std::string board = "LeagueMemberMain(Clone)/LeagueMemberInfo(Clone)/LeagueMail(Clone)/Mode/";
    type(board + "ScrollViewBG", "明日攻城");
    answer(ServerID::MailSendOut, withCode(104));
    tap(board + "BtnSend");
    wait(0.1);
    EXPECT_THAT(messages(), Contains("发送失败"));
    EXPECT_EQ(text(board + "ScrollViewBG"), "明日攻城");
    // The receiver is cleared to a space by a success only, so the mail can be sent again as it
    // stands.
    EXPECT_NE(text(board + "RecverName"), " ");
}

TEST_F(League, ARefusedKickOrQuitSaysWhyAndChangesNothing)
{
    openFromHall("Button8", ModuleName::LeagueMember);
    const std::string kept = find(memberRows)->children().at(1)->name();
    answer(ServerID::LeagueFire, withCode(104));
    tap(memberRows + kept + "/BtnFire");
    tap(ok);
    wait(0.1);
    EXPECT_THAT(messages(), ElementsAre(client().config.GetWord(104)));
    // The row and the count of 12 change on success, not when the request is sent.
    EXPECT_TRUE(exists(memberRows + kept));
    EXPECT_EQ(text(members + "Top/Panel/Amounts"), "12/50");

    answer(ServerID::LeagueQuit, withCode(104));
    tap(members + "Bottom/Panel/BtnQuit");
    tap(ok);
    wait(0.1);
    EXPECT_THAT(sent(), ElementsAre("LeagueFire " + kept, "LeagueQuit"));
    EXPECT_EQ(messages().back(), client().config.GetWord(104));
    // A refused quit must leave the client's own record of its guild alone as well.
    EXPECT_TRUE(client().teamData.IsJoinedLeague());
    EXPECT_TRUE(isOpen(ModuleName::LeagueMember));
}

TEST_F(League, AMemberQuitsFromTheListAndLandsOnTheGuildList)
{
    // Handed over before the hall opens, so this time the client knows that he is a member: the
    // button offers to quit instead of to dissolve, and no row can be removed.
    handOver();
    openFromHall("Button8", ModuleName::LeagueMember);
    EXPECT_EQ(text(members + "Bottom/Panel/BtnQuit/Tittle"), "退出军团");
    for (const Ref<Node>& row : find(memberRows)->children())
        EXPECT_FALSE(visible(memberRows + row->name() + "/BtnFire"));
    tap(members + "Bottom/Panel/BtnQuit");
    EXPECT_EQ(text("CfmPanel(Clone)/MainPanel/text"), "是否确认退出军团？");
    tap(ok);
    EXPECT_THAT(sent(), ElementsAre("LeagueQuit"));
    waitFor(ModuleName::LeagueApply);
    EXPECT_THAT(messages(), Contains("已退出军团"));
    EXPECT_FALSE(client().teamData.IsJoinedLeague());
}

TEST_F(League, AQuitAnsweredAfterItsScreenClosedStillLeavesTheGuild)
{
    openFromHall("Button5", ModuleName::LeagueManager);
    tap(manager + "Center/Panel/Button4");
    EXPECT_EQ(text("CfmPanel(Clone)/MainPanel/text"), "是否确认解散军团？");
    // Replies now take a second. The confirmation sends the quit, and the screen is closed before
    // its answer arrives.
    delay(1);
    tap(ok);
    tap(manager + "Bottom/Panel/BtnBack");
    waitFor(ModuleName::LeagueJoined);
    // Longer than the delay, so the answer has come. The guild must be gone from the record, but
    // the closed screen no longer announces it.
    wait(1.2);
    EXPECT_FALSE(client().teamData.IsJoinedLeague());
    EXPECT_THAT(messages(), Not(Contains("军团已解散")));
}

TEST_F(League, AHallAnsweredAfterItClosedStillUpdatesTheRecord)
{
    server().run([this](World& world) {
        // Changes the name and the leader on the server, two values the client can learn only from
        // the late reply.
        const Guild guild = *Guild::of(world.player(me()));
        guild.state<standin::GuildState>().set_name("青史新盟");
        guild.state<standin::GuildState>().set_leader(guild.members().at(1).id());
    });
    delay(1);
    tap(homeLeague);
    waitFor(ModuleName::LeagueJoined);
    // The hall is left while its reply is still under way. That reply must update the records
    // without bringing the hall back over the home screen.
    client().viewUtil.openView(ModuleName::MAIN);
    wait(1.5);
    EXPECT_TRUE(isOpen(ModuleName::MAIN));
    EXPECT_EQ(client().teamData.GetLeagueName(), "青史新盟");
    EXPECT_FALSE(client().get<LeagueData>().IsCaptain());
}

TEST_F(League, TheHallOfAGuildThatIsGoneLeadsToTheList)
{
    // The client is not told, so it still goes to the hall. The hall's reply then clears the guild
    // from the record and leads to the list.
    server().run([this](World& world) { Guild::of(world.player(me()))->dissolve(); });
    tap(homeLeague);
    waitFor(ModuleName::LeagueApply);
    EXPECT_FALSE(client().teamData.IsJoinedLeague());
}

TEST_F(League, WelfareCostsTwoHundredContributionOnceADay)
{
    openFromHall("Button1", ModuleName::LeagueWeal);
    EXPECT_EQ(text(weal + "Center/Panel/MyContribution"), "1000");
    tap(weal + "Center/Panel/BtnObtain");
    EXPECT_THAT(sent(), ElementsAre("LeagueDailyRewards"));
    wait(0.1);
    EXPECT_THAT(messages(), ElementsAre("领取成功！"));
    // 1000 less the price of 200.
    EXPECT_EQ(text(weal + "Center/Panel/MyContribution"), "800");
    EXPECT_FALSE(tappable(weal + "Center/Panel/BtnObtain"));

    // Opened a second time, the screen is drawn from a new reply, so the dead button is no
    // leftover of the first visit: the server remembers today's claim.
    tap(weal + "Bottom/Panel/BtnBack");
    waitFor(ModuleName::LeagueJoined);
    tap(hallButtons + "Button1");
    waitFor(ModuleName::LeagueWeal);
    wait(0.1);
    EXPECT_EQ(text(weal + "Center/Panel/MyContribution"), "800");
    EXPECT_FALSE(tappable(weal + "Center/Panel/BtnObtain"));
}

TEST_F(League, ARefusedWelfareSaysWhyAndKeepsTheOffer)
{
    openFromHall("Button1", ModuleName::LeagueWeal);
    answer(ServerID::LeagueDailyRewards, withCode(112));
    tap(weal + "Center/Panel/BtnObtain");
    wait(0.1);
    EXPECT_THAT(messages(), ElementsAre(client().config.GetWord(112)));
    // Nothing is taken for a refused claim, and the button can be tapped again.
    EXPECT_EQ(text(weal + "Center/Panel/MyContribution"), "1000");
    EXPECT_TRUE(tappable(weal + "Center/Panel/BtnObtain"));
}

TEST_F(League, WelfareIsOfferedOnlyFromTwoHundredContribution)
{
    openHall();
    // The two sides of the limit: 199 is one too few, 200 is just enough. Day gift 0 in the reply
    // means not yet claimed, so the amount alone decides.
    for (const auto& [amount, offered] : {std::pair{199, false}, std::pair{200, true}}) {
        LeagueMainData reply;
        reply.mutable_team()->set_amount(amount);
        reply.mutable_team()->set_daygift(0);
        // Given after the hall has settled, so the welfare screen's request is the one that uses
        // it up.
        answer(ServerID::LeagueMainEnter, reply);
        tap(hallButtons + "Button1");
        waitFor(ModuleName::LeagueWeal);
        wait(0.1);
        EXPECT_EQ(text(weal + "Center/Panel/MyContribution"), std::to_string(amount));
        EXPECT_EQ(tappable(weal + "Center/Panel/BtnObtain"), offered) << amount;
        // The claim is followed at once by the way back, so its answer finds the screen closed.
        // That is why the last check expects no message even though a claim was made.
        if (offered)
            tap(weal + "Center/Panel/BtnObtain");
        tap(weal + "Bottom/Panel/BtnBack");
        waitFor(ModuleName::LeagueJoined);
        wait(0.1);
    }
    EXPECT_THAT(messages(), IsEmpty());
}

} // namespace
} // namespace annals
