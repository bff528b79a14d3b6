/*
 * Plays the friend screens: the waiting requests, the friend list with its greetings and
 * deletions, the search board and the pop-up of a friend's team. A test acts, waits a moment for
 * the reply, then checks rows, messages and the requests that were sent. answer() sets the reply
 * to one coming request, which lets a test feed made-up lists and refusals; after it the server
 * replies as usual. Reading sent() also empties it, so a bare call marks where the counting
 * starts.
 */
#include "Game/Common/Client.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Common/Network/Network.h"
#include "Host/Widgets/Label.h"
#include "Records/Default.pb.h"
#include "Records/Friend.pb.h"
#include "Records/Team.pb.h"
#include "support/Journey.h"

namespace annals {
namespace {

const std::string notice = "FriendNoticeMain(Clone)/Container/";
const std::string noticeGrid = notice + "ListBG/ScrollView/Panel/Grid";
const std::string friends = "FriendMain(Clone)/Mode/";
const std::string friendGrid = friends + "Center/Panel/ScrollView/Panel/Grid";
const std::string board = "FriendMain(Clone)/FriendSearch(Clone)/";
const std::string boardGrid = board + "ListBG/ScrollView/Panel/Grid";
const std::string teamPopUp = "FriendHeroInfo(Clone)/";

class Friends : public Journey, public Object {
protected:
    void SetUp() override
    {
        play();
        // The handler counts pushed battles in a member of the fixture, so it is registered
        // through owned() rather than as a bare lambda.
        client().network.onPush(ServerID::PKFight, owned([this] { ++fights; }));
    }

    /// The path of the row at a place in a grid.
    std::string row(const std::string& grid, int index) { return grid + "/" + find(grid)->childAt(index)->name(); }
    int rowCount(const std::string& grid) { return find(grid)->childCount(); }

    void openFriends()
    {
        open(ModuleName::Friend);
        wait(0.1);
    }

    void openBoard()
    {
        // The board is opened from the friend list, so the list has to come first. The requests of
        // both are dropped at the end.
        openFriends();
        tap(friends + "Bottom/Panel/BtnSearch");
        wait(0.1);
        sent();
    }

    int fights = 0;
};

TEST_F(Friends, RequestsAreAgreedRefusedAndAnsweredTogether)
{
    EXPECT_TRUE(client().playerData.status().friend_());
    // While requests are waiting, the button on the main screen leads to the notices and not to
    // the friend list.
    tap("MainMain(Clone)/Mode/Top/Panel/Friend");
    waitFor(ModuleName::FriendNotice);
    wait(0.1);
    EXPECT_THAT(modules(), ElementsAre("Main", "Com", "FriendNotice"));
    ASSERT_EQ(rowCount(noticeGrid), 3);
    // Seeing the requests is enough to put out the red dot; none has been answered yet.
    EXPECT_FALSE(visible("MainMain(Clone)/Mode/Top/Panel/Friend/Animation/redIcon"));
    sent();

    // Kept as a path so that the row can be looked for after it is gone. Index 0 then means the
    // next request.
    const std::string agreed = row(noticeGrid, 0);
    tap(agreed + "/BtnAgree");
    wait(0.1);
    EXPECT_THAT(messages(), ElementsAre("添加好友成功"));
    EXPECT_FALSE(exists(agreed));

    tap(row(noticeGrid, 0) + "/BtnDeny");
    wait(0.1);
    ASSERT_EQ(rowCount(noticeGrid), 1);
    // One answer for the agreed request and one for the refused one.
    EXPECT_THAT(sent(), testing::SizeIs(2));

    tap(notice + "BtnAgreeAll");
    // An answer is the asking team's id, the separator and a digit: 1 agrees, 2 refuses.
    EXPECT_THAT(sent(), testing::Contains(testing::EndsWith("Ω1")));
    waitFor(ModuleName::Friend);
    wait(0.1);
    EXPECT_FALSE(isOpen(ModuleName::FriendNotice));
    // The list starts with 6 friends, and two requests were agreed to, one by itself and the last
    // one by the button for all: 6 + 1 + 1 = 8.
    EXPECT_EQ(text(friends + "Top/Panel/FriendAmounts"), "8/20");
}

TEST_F(Friends, NoRequestsLeaveTheDotAndEachOpeningStartsAfresh)
{
    openFriends();
    const std::string button = friends + "Top/Panel/BtnNotice";
    // Has to be set before the tap, as it replaces the reply which that tap asks for.
    answer(ServerID::FriendNotice, FriendNotifyMainData());
    tap(button);
    wait(0.1);
    EXPECT_EQ(rowCount(noticeGrid), 0);
    EXPECT_TRUE(visible(notice + "ListBG/Quiet"));
    // An empty list does not clear the flag. The next opening, which brings three requests, does.
    EXPECT_TRUE(client().playerData.status().friend_());
    tap(notice + "BtnBack");
    wait(0.1);

    tap(button);
    wait(0.1);
    EXPECT_EQ(rowCount(noticeGrid), 3);
    EXPECT_FALSE(visible(notice + "ListBG/Quiet"));
    EXPECT_FALSE(client().playerData.status().friend_());
    tap(notice + "BtnBack");
    wait(0.1);
    // An empty reply after a full one shows that the rows of the previous opening do not stay
    // behind.
    answer(ServerID::FriendNotice, FriendNotifyMainData());
    tap(button);
    wait(0.1);
    EXPECT_EQ(rowCount(noticeGrid), 0);
}

TEST_F(Friends, OnlyTwentyNamedRequestsShowAndAFullListKeepsItsRow)
{
    FriendNotifyMainData many;
    for (int i = 0; i < 25; ++i) {
        FriendNotifyData& request = *many.add_notifylist();
        request.set_friendteamid(900 + i);
        // The second request has no name and must not get a row.
        request.set_friendname(i == 1 ? "" : fmt::format("路人{}", i));
        request.set_friendlogo(11001);
    }
    answer(ServerID::FriendNotice, many);
    open(ModuleName::FriendNotice);
    wait(0.1);
    // The limit of 20 is applied before the nameless request is left out: requests 0 to 19 count,
    // number 1 is skipped, 19 rows remain.
    ASSERT_EQ(rowCount(noticeGrid), 19);

    // A refused answer keeps its row; only a full list on either side says why.
    const std::pair<int, std::vector<std::string>> refusals[] = {
        {80061, {"好友已达上限，无法添加"}}, {80062, {"对方好友已达上限，无法添加"}}, {115, {}}};
    for (const auto& [code, said] : refusals) {
        // Set again in each round, because one answer serves one request.
        answer(ServerID::FriendComfirm, withCode(code));
        tap(noticeGrid + "/路人0/BtnAgree");
        wait(0.1);
        EXPECT_EQ(messages(), said) << code;
        EXPECT_TRUE(exists(noticeGrid + "/路人0")) << code;
        // Lets the message disappear, so that the next round sees only its own.
        wait(1.8);
    }
    sent();

    // The box starts ticked. Clearing it sends 0 and ticking it again sends 1.
    tap(notice + "CheckBox");
    EXPECT_FALSE(visible(notice + "CheckBox/SelectFB"));
    tap(notice + "CheckBox");
    EXPECT_TRUE(visible(notice + "CheckBox/SelectFB"));
    EXPECT_THAT(sent(), ElementsAre("FriendReject 0", "FriendReject 1"));

    tap(notice + "BtnDenyAll");
    const std::vector<std::string> answers = sent();
    EXPECT_EQ(answers.size(), 20U); // 19 answers, and the friend list
    // Request 0 has the id 900. The nameless one would be 901, and as it has no row it gets no
    // answer either.
    EXPECT_EQ(answers.front(), "FriendComfirm 900Ω2");
    EXPECT_THAT(answers, Not(Contains("FriendComfirm 901Ω2")));
    EXPECT_EQ(answers.back(), "FriendMain");
}

TEST_F(Friends, GreetingShowsTenMorePointsAndARefusalFreesTheButton)
{
    openFriends();
    const std::string points = friends + "Top/Panel/FriendPoints";
    const std::string tally = friends + "Top/Panel/num";
    const std::int64_t before = client().teamData.GetFriendPoints();
    // The ten points come from the friend in the first row, who was greeted before the test began.
    EXPECT_EQ(text(tally), "10");
    EXPECT_FALSE(tappable(row(friendGrid, 0) + "/BtnHello")); // greeted today already
    sent();

    tap(row(friendGrid, 1) + "/BtnHello");
    EXPECT_THAT(messages(), ElementsAre("已赠送"));
    // The button is locked by the tap itself, before any reply, so a second tap cannot greet
    // twice.
    EXPECT_FALSE(tappable(row(friendGrid, 1) + "/BtnHello"));
    // Set after the first greeting has gone out, so the refusal meets the second one.
    answer(ServerID::FriendGiveGift, withCode(111));
    scrollTo(row(friendGrid, 2) + "/BtnHello");
    tap(row(friendGrid, 2) + "/BtnHello");
    EXPECT_FALSE(tappable(row(friendGrid, 2) + "/BtnHello"));
    // The refusal arrives during this wait and unlocks the button again.
    wait(0.1);
    EXPECT_TRUE(tappable(row(friendGrid, 2) + "/BtnHello"));
    EXPECT_EQ(text(points), std::to_string(before + 20));
    // Both taps add their ten points when they are made, and the refused one keeps them on show:
    // 10 + 10 + 10.
    EXPECT_EQ(text(tally), "30");
    EXPECT_THAT(sent(), testing::SizeIs(2));

    const std::string toggle = friends + "Bottom/Panel/BtnDelete";
    tap(toggle);
    EXPECT_EQ(text(toggle + "/Title"), "退出删除");
    scrollTo(row(friendGrid, 0) + "/BtnHello");
    // Delete mode uses the same button under another title. It can be tapped even in the first
    // row, where it was locked as a greeting.
    EXPECT_EQ(text(row(friendGrid, 0) + "/BtnHello/Title"), "删除");
    EXPECT_TRUE(tappable(row(friendGrid, 0) + "/BtnHello"));
    tap(toggle);
    scrollTo(row(friendGrid, 2) + "/BtnHello");
    EXPECT_EQ(text(row(friendGrid, 1) + "/BtnHello/Title"), "问好");
    // Leaving delete mode brings back the state of each greeting: the second friend stays locked,
    // and the third, whose greeting was refused, can be greeted.
    EXPECT_FALSE(tappable(row(friendGrid, 1) + "/BtnHello"));
    EXPECT_TRUE(tappable(row(friendGrid, 2) + "/BtnHello"));
}

TEST_F(Friends, DeletionRemovesTheFriendItNamedAndARefusalKeepsTheRow)
{
    openFriends();
    const std::string count = friends + "Top/Panel/FriendAmounts";
    EXPECT_EQ(text(count), "6/20");
    tap(friends + "Bottom/Panel/BtnDelete");
    const std::string doomed = row(friendGrid, 1);
    const std::string other = row(friendGrid, 2);
    // Read now because the row will be gone later, and the question must name exactly this friend.
    const std::string name = find(doomed + "/Name")->get<Label>()->text();
    scrollTo(other); // before the request, which must still be on its way when the other is chosen

    tap(doomed + "/BtnHello");
    EXPECT_EQ(text("CfmPanel(Clone)/MainPanel/text"), "确定删除好友? " + name);
    tap("CfmPanel(Clone)/MainPanel/OkBtn");
    // The count drops when the deletion is confirmed, not when the server agrees.
    EXPECT_EQ(text(count), "5/20");
    // The reply has to remove the friend the request was about. If it went by the current choice,
    // this tap would make it remove the wrong row.
    tap(other); // chosen while the request is on its way
    wait(0.1);
    EXPECT_FALSE(exists(doomed));
    EXPECT_TRUE(exists(other));

    answer(ServerID::FriendDelete, withCode(115));
    tap(other + "/BtnHello");
    tap("CfmPanel(Clone)/MainPanel/OkBtn");
    // Goes down at once as before, from 5 to 4, and returns to 5 when the refusal arrives.
    EXPECT_EQ(text(count), "4/20");
    wait(0.1);
    EXPECT_EQ(text(count), "5/20");
    EXPECT_THAT(messages(), ElementsAre("目标不存在"));
    EXPECT_TRUE(exists(other));

    // The next list leaves delete mode.
    open(ModuleName::Friend);
    wait(0.1);
    EXPECT_EQ(text(friends + "Bottom/Panel/BtnDelete/Title"), "删除好友");
    // The refused deletion changed nothing on the server, so of six friends only the first one
    // deleted is missing.
    EXPECT_EQ(rowCount(friendGrid), 5);
}

TEST_F(Friends, AnEmptyListShowsNoDeleteButtonButAQuietPicture)
{
    openFriends();
    const std::string quiet = friends + "Center/Panel/Quiet";
    EXPECT_FALSE(visible(quiet));
    FriendMainData none;
    none.set_dayamount(30);
    // The usual list is already on the screen, so opening it again with this answer also shows
    // that the old rows are cleared.
    answer(ServerID::FriendMain, none);
    openFriends();
    EXPECT_EQ(rowCount(friendGrid), 0);
    EXPECT_EQ(text(friends + "Top/Panel/FriendAmounts"), "0/20");
    EXPECT_EQ(text(friends + "Top/Panel/num"), "30");
    EXPECT_FALSE(visible(friends + "Bottom/Panel/BtnDelete"));
    EXPECT_TRUE(visible(quiet));
}

TEST_F(Friends, NamesWithSlashesAndPercentsKeepTheirRows)
{
    FriendMainData two;
    for (const char* name : {"甲/乙", "五成%s"}) {
        FriendData& row = *two.add_friends();
        // The size already counts the friend just added, so the ids are 701 and 702.
        row.set_friendteamid(two.friends_size() + 700);
        row.set_friendname(name);
        row.set_logo(999); // no such hero: no portrait
    }
    answer(ServerID::FriendMain, two);
    openFriends();
    // A slash would split the path of the node, so the row is named with a look-alike character.
    // The label still shows the real name.
    const std::string slashed = friendGrid + "/甲\xE2\x88\x95乙";
    EXPECT_EQ(text(slashed + "/Name"), "甲/乙");
    EXPECT_EQ(find(slashed + "/Head")->childCount(), 0);
    tap(friends + "Bottom/Panel/BtnDelete");
    // The server does not know these made-up friends, so the success is supplied here.
    answer(ServerID::FriendDelete, withCode(0));
    tap(friendGrid + "/五成%s/BtnHello");
    // The percent sign must reach the question as it is; treated as a format, the name would come
    // out changed.
    EXPECT_EQ(text("CfmPanel(Clone)/MainPanel/text"), "确定删除好友? 五成%s");
    tap("CfmPanel(Clone)/MainPanel/OkBtn");
    wait(0.1);
    EXPECT_FALSE(exists(friendGrid + "/五成%s"));
    EXPECT_TRUE(exists(slashed));
}

TEST_F(Friends, AFriendlyFightIsAskedForAndTheBattleIsPushed)
{
    openFriends();
    sent();
    tap(row(friendGrid, 0) + "/BtnFight");
    wait(0.1);
    const std::vector<std::string> asked = sent();
    ASSERT_EQ(asked.size(), 1U);
    EXPECT_THAT(asked[0], testing::StartsWith("FriendFight "));
    // Counted by the handler from SetUp: asking for the fight is followed by one pushed battle.
    EXPECT_EQ(fights, 1);
}

TEST_F(Friends, TheSearchBoardFindsPlayersAndAsksThem)
{
    openBoard();
    ASSERT_EQ(rowCount(boardGrid), 6);
    const std::string first = row(boardGrid, 0);
    EXPECT_EQ(text(first + "/BtnAddFriend/Title"), "加为好友");
    // Remembered for the exact search further down.
    const std::string bot = find(first + "/Name")->get<Label>()->text();
    tap(first + "/BtnAddFriend");
    wait(0.1);
    // The button changes to "asked" and locks, so the same player cannot be asked twice from this
    // row.
    EXPECT_EQ(text(first + "/BtnAddFriend/Title"), "已申请");
    EXPECT_FALSE(tappable(first + "/BtnAddFriend"));
    EXPECT_THAT(sent(), ElementsAre(testing::StartsWith("FriendAdd ")));

    // The separator goes before the test, so it cannot stand for a name.
    const std::pair<std::string, std::string> refused[] = {
        {"", "请输入好友名称"}, {"Ω", "请输入好友名称"}, {"青史客", "不能查找自己"}};
    for (const auto& [typed, message] : refused) {
        type(board + "InputSearch", typed);
        tap(board + "BtnSearch");
        EXPECT_THAT(messages(), Contains(message)) << typed;
        // Waits until the message is gone, so the same text in the next round is a new one.
        wait(1.8);
    }
    // All three names are turned down by the client itself.
    EXPECT_THAT(sent(), IsEmpty());

    // The separator is taken out before sending, so the request carries the bare name.
    type(board + "InputSearch", "Ω" + bot);
    tap(board + "BtnSearch");
    wait(0.1);
    EXPECT_THAT(sent(), ElementsAre("FriendExactSearch " + bot));
    ASSERT_EQ(rowCount(boardGrid), 1);
    EXPECT_EQ(text(row(boardGrid, 0) + "/BtnAddFriend/Title"), "已是好友"); // the bot has agreed meanwhile
    EXPECT_FALSE(tappable(row(boardGrid, 0) + "/BtnAddFriend"));

    type(board + "InputSearch", "无名氏");
    tap(board + "BtnSearch");
    wait(0.1);
    EXPECT_THAT(messages(), Contains("好友不存在"));
    // A search that finds nobody empties the board rather than leaving the last result. The button
    // below then fetches six new offers.
    EXPECT_EQ(rowCount(boardGrid), 0);

    tap(board + "BtnChange");
    wait(0.1);
    EXPECT_EQ(rowCount(boardGrid), 6);
    sent();
    tap(board + "BtnBack");
    EXPECT_FALSE(exists("FriendMain(Clone)/FriendSearch(Clone)"));
    // Closing the board asks for the friend list again, since friends may have been won meanwhile.
    EXPECT_THAT(sent(), ElementsAre("FriendMain"));

    open(ModuleName::Friend);
    wait(0.1);
    // The six friends of the start and the bot that agreed.
    EXPECT_EQ(text(friends + "Top/Panel/FriendAmounts"), "7/20");
}

TEST_F(Friends, ThePlayerIsKnownInAnyLetterCase)
{
    client().teamData.team().set_teamname("Ming");
    SeachFriendMainData offers;
    // The player's own name in other letters, a longer name that begins with it, and no name at
    // all. Only the second may show, so whole names are compared, not beginnings.
    for (const char* name : {"mING", "Mingde", ""}) {
        SeachFriendData& offer = *offers.add_friends();
        offer.set_friendteamid(offers.friends_size() + 800);
        offer.set_friendname(name);
    }
    answer(ServerID::FriendSearchList, offers);
    openBoard();
    ASSERT_EQ(rowCount(boardGrid), 1);
    EXPECT_EQ(text(row(boardGrid, 0) + "/Name"), "Mingde");

    type(board + "InputSearch", "MING");
    tap(board + "BtnSearch");
    // The search uses the same comparison without regard to case. It stops before any request, and
    // the board keeps its row.
    EXPECT_THAT(messages(), ElementsAre("不能查找自己"));
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_EQ(rowCount(boardGrid), 1);
}

TEST_F(Friends, AFriendsTeamShowsItsHeroesInRowsOfFiveAndOutlivesTheScreen)
{
    openFriends();
    TeamInfoData team;
    team.set_name("张骞/50%");
    team.set_heroids("11001,11002,11003,11004,11005,11006,11007");
    team.mutable_ability()->set_xg(12);
    team.mutable_ability()->set_power(123456);
    answer(ServerID::FriendInfo, team);
    const std::string head = row(friendGrid, 0) + "/Head";
    // The portrait's node is the first child of Head, and its name is read from the tree instead
    // of being assumed.
    tap(head + "/" + find(head)->childAt(0)->name());
    wait(0.1);
    EXPECT_EQ(text(teamPopUp + "FriendName"), "张骞/50%");
    EXPECT_EQ(text(teamPopUp + "Prop1"), "12");
    // Large figures are shortened to thousands and cut after two decimals: 123456 is 123.456K and
    // shows as 123.45K, where rounding would give 123.46K.
    EXPECT_EQ(text(teamPopUp + "Prop5"), "123.45K");

    std::vector<Vec2> places;
    for (const Ref<Node>& card : find(teamPopUp + "Grid")->children())
        if (card->name() != "Shadow" && card->name() != "Shadow(Clone)")
            places.push_back(card->position());
    ASSERT_EQ(places.size(), 7U);
    EXPECT_EQ(places[0], (Vec2{-195, 160}));
    EXPECT_EQ(places[4], (Vec2{165, 160}));
    // The sixth card opens a second row, 90 lower and 35 to the right of the first card. The first
    // row spans 360 over four steps.
    EXPECT_EQ(places[5], (Vec2{-160, 70}));

    // The pop-up stays when another screen opens beneath it. Closing it must leave nothing in the
    // way of that screen's buttons.
    open(ModuleName::MAIN);
    tap(teamPopUp + "BtnClose");
    EXPECT_FALSE(exists("FriendHeroInfo(Clone)"));
    EXPECT_TRUE(tappable("MainMain(Clone)/Mode/Top/Panel/Mail"));
}

TEST_F(Friends, LongNamesAndLargeFiguresStayReadable)
{
    const std::string longest = "青史留名万古流芳天下无双独步江湖纵横四海威震八方龙腾虎跃气吞山河"; // 96 bytes

    // A request's name takes the row's height in several lines rather than two tiny ones.
    FriendNotifyMainData requests;
    FriendNotifyData& request = *requests.add_notifylist();
    request.set_friendteamid(901);
    request.set_friendname(longest);
    request.set_friendlogo(11001);
    answer(ServerID::FriendNotice, requests);
    open(ModuleName::FriendNotice);
    wait(0.1);
    const std::string asking = noticeGrid + "/" + longest;
    // Two lines shrunk to fit the width would be far lower than half the row, so the height shows
    // that the name was broken into more lines.
    EXPECT_GT(textArea(asking + "/Name").height(), node(asking).area.height() / 2);

    // In the list, a long name takes three lines above the status.
    FriendMainData list;
    FriendData& friendOfOld = *list.add_friends();
    friendOfOld.set_friendteamid(901);
    friendOfOld.set_friendname(longest);
    friendOfOld.set_logo(11001);
    answer(ServerID::FriendMain, list);
    tap(notice + "BtnBack"); // back to the list
    wait(0.1);
    const std::string listed = friendGrid + "/" + longest;
    EXPECT_GT(textArea(listed + "/Name").height(), node(listed).area.height() / 3);
    // The name's lower edge has to lie above the upper edge of the status, or the lines would
    // overlap.
    EXPECT_GT(textArea(listed + "/Name").bottom, textArea(listed + "/Online").top); // y rises

    // Five-digit attributes keep clear of the icon that follows each.
    TeamInfoData team;
    team.set_name(longest);
    team.set_heroids("11001");
    // Each pass picks another setter, so the three attributes all get 99999.
    for (auto set : {&TeamAbilityData::set_xg, &TeamAbilityData::set_fy, &TeamAbilityData::set_sb})
        (team.mutable_ability()->*set)(99999);
    answer(ServerID::FriendInfo, team);
    const std::string head = row(friendGrid, 0) + "/Head";
    tap(head + "/" + find(head)->childAt(0)->name());
    wait(0.1);
    for (int attribute = 1; attribute <= 3; ++attribute)
        EXPECT_LT(textArea(teamPopUp + "Prop" + std::to_string(attribute)).right,
            node(teamPopUp + "Icon" + std::to_string(attribute + 1)).area.left)
            << attribute;
}

TEST_F(Friends, TheShopButtonOpensTheFriendshipShop)
{
    openFriends();
    tap(friends + "Top/Panel/BtnShop");
    waitFor(ModuleName::SHOP);
    wait(0.2);
    EXPECT_THAT(sent(), Contains("ShopFriendEty"));
    EXPECT_FALSE(isOpen(ModuleName::Friend));
    // A tab cannot be tapped while it is the chosen one, so this tells which tab the shop opened
    // on.
    EXPECT_FALSE(tappable("ShopMain(Clone)/Mode/Top/Panel/tabContainer/friBtn"))
        << "the friendship tab is the one shown";
}

} // namespace
} // namespace annals
