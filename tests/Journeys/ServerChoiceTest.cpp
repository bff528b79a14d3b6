#include "Game/Login/Logic/EnterControler.h"
#include "Game/Login/Logic/RecentServers.h"
#include "Journeys/LoginJourney.h"

namespace annals {
namespace {

constexpr auto title = "EnterMain(Clone)/Mode/Bottom/Panel/Server/Ribbon/Title";
constexpr auto area = "EnterMain(Clone)/Mode/Bottom/Panel/Server/Well/Area";
constexpr auto closePicker = "EnterMain(Clone)/SelectServer(Clone)/Mode/Bottom/Panel/BtnClose";

// One id is a text and the others are numbers, so both forms have to be read. The second and fifth
// servers share an address but differ in their announcements.
constexpr auto fiveServers = R"([
    {"sid": 11, "serverName": "甲", "serverIp": "a", "status": 0, "tips": ""},
    {"sid": "12", "serverName": "乙", "serverIp": "b", "status": 1, "tips": "乙的告示"},
    {"sid": 13, "serverName": "丙", "serverIp": "c", "status": 2, "tips": ""},
    {"sid": 14, "serverName": "丁", "serverIp": "d", "status": 10, "tips": ""},
    {"sid": 15, "serverName": "戊", "serverIp": "b", "status": 3, "tips": "戊的告示"}])";

// Rows count from 1, so the entry at index 0 of the list is row 1.
std::string row(int number)
{
    return fmt::format(
        "EnterMain(Clone)/SelectServer(Clone)/Mode/Center/Panel/ScrollViewBG/ScrollView/Panel/Grid/ServerTab_{}",
        number);
}

std::string recent(int slot)
{
    return fmt::format("EnterMain(Clone)/SelectServer(Clone)/Mode/Center/Panel/RecentServer/RecentServerTab_{}", slot);
}

class ServerChoice : public LoginJourney {
protected:
    void SetUp() override
    {
        start(Preset::Veteran);
        web().answer("/select", fiveServers);
    }

    // Works for a row of the list as well as for a recent server; the picker must be closed
    // beforehand.
    void pick(const std::string& tab)
    {
        tap(pickerButton);
        tap(tab);
    }

    // Entering is what records the server as a recent one. The way back ends at the server choice,
    // ready for the next pick.
    void playAndReturn()
    {
        enter();
        logOut();
        waitFor(ModuleName::LOGIN);
        reachServerChoice();
    }
};

TEST_F(ServerChoice, ThePickerShowsEveryServerAndNoRecentOneAtFirst)
{
    reachServerChoice();
    EXPECT_EQ(text(title), "区服选取");
    EXPECT_EQ(text(area), "11-甲");

    tap(pickerButton);
    EXPECT_FALSE(tappable(enterButton));
    // In the order of the list, whose statuses are 0, 1, 2, 10 and 3. The last two share the gold
    // lamp, and only status 10 also carries the mark for new.
    const char* lamps[] = {"Server_Gray", "Server_Green", "Server_Red", "Server_Gold", "Server_Gold"};
    for (int index = 0; index < 5; ++index) {
        const int column = index % 2;
        const int line = index / 2;
        EXPECT_EQ(sprite(row(index + 1) + "/Sprite"), lamps[index]);
        EXPECT_EQ(visible(row(index + 1) + "/New"), index == 3);
        EXPECT_EQ(find(row(index + 1))->position(), Vec2(column * 260.f, static_cast<float>(line) * -80.f));
    }
    EXPECT_EQ(text(recent(1)), "无上次登录");
    tap(recent(1));
    EXPECT_EQ(message(), "请选择下方服务器!");
    tap(closePicker);
    EXPECT_EQ(text(title), "区服选取");

    pick(row(3));
    EXPECT_EQ(text(title), "本次登录");
    EXPECT_EQ(text(area), "13-丙");
    EXPECT_EQ(host().gameDefine.ServerIp, "c");
    EXPECT_EQ(host().gameDefine.ServerPort, 8038);
    // Picked but not entered, so nothing has been recorded.
    EXPECT_FALSE(RecentServers(client().simpleCache).last());
}

TEST_F(ServerChoice, TheServersEnteredComeBackAsRecentOnes)
{
    reachServerChoice();
    pick(row(2));
    playAndReturn();
    EXPECT_EQ(text(title), "上次登录");
    EXPECT_EQ(text(area), "12-乙");
    pick(row(4));
    playAndReturn();

    tap(pickerButton);
    // The latest server entered stands first and pushes the earlier one to second place.
    EXPECT_EQ(text(recent(1)), "14-丁");
    EXPECT_EQ(text(recent(2)), "12-乙");
    tap(recent(2));
    tap(enterButton);
    EXPECT_EQ(text(notice), "戊的告示") << "of two servers at one address, the last gives the announcement";

    restart();
    reachServerChoice();
    EXPECT_EQ(text(area), "14-丁") << "though it is listed no more";
}

TEST_F(ServerChoice, RecordingMovesAServerToTheFront)
{
    RecentServers servers(client().simpleCache);
    const std::pair<std::string, std::string> orders[] = {{"A", "ABC"}, {"B", "BAC"}, {"C", "CAB"}, {"D", "DAB"}};
    for (const auto& [entered, order] : orders) {
        // Recording C, B and A first brings the order to ABC, whatever the row before left behind.
        // Recording B then gives BAC without a second B, and the new name D gives DAB, with C out
        // of the first three places.
        for (const std::string& name : {std::string("C"), std::string("B"), std::string("A"), entered})
            servers.record({.sid = "9", .serverName = name, .serverIp = name});
        EXPECT_EQ(servers.at(1)->serverName + servers.at(2)->serverName + servers.at(3)->serverName, order);
    }
}

TEST_F(ServerChoice, TheButtonsComeBackAfterARefusalAndAfterATimeOut)
{
    reachServerChoice();
    pick(row(2));
    // The picked server has an announcement, so the first tap on enter only shows it. The login
    // goes out after the announcement is confirmed, and both buttons are then locked.
    const auto enterPastTheAnnouncement = [this] {
        tap(enterButton);
        wait(1);
        EXPECT_THAT(sent(), IsEmpty());
        tap(noticeOk);
        EXPECT_FALSE(tappable(enterButton) || tappable(pickerButton));
    };

    for (const auto& [code, refusal] : {std::pair{9, ""}, {1, "账号验证失败"}}) {
        answer(ServerID::Login, withCode(code));
        enterPastTheAnnouncement();
        wait(0.6);
        EXPECT_EQ(message(), refusal);
        EXPECT_THAT(sent(), ElementsAre(StartsWith("Login ")));
        EXPECT_TRUE(tappable(pickerButton));
    }

    // Much longer than the twelve seconds waited below, so the login ends by time-out and not by a
    // reply.
    delay(60);
    enterPastTheAnnouncement();
    waitFor(ModuleName::LOAD);
    // Set back while the login is still pending, so that the last attempt is answered at once.
    delay(0);
    wait(12);
    EXPECT_THAT(modules(), ElementsAre("Enter"));
    EXPECT_TRUE(tappable(pickerButton));
    enter();
}

TEST_F(ServerChoice, APickerLeftOpenGoesWithTheScreen)
{
    reachServerChoice();
    tap(enterButton);
    // Opened after entering has begun, so the change to the main screen finds the picker and its
    // mask still up.
    tap(pickerButton);
    waitFor(ModuleName::MAIN);
    EXPECT_FALSE(visible("ScreenMask(Clone)"));
}

TEST_F(ServerChoice, ALateListIsKeptAndNothingIsDrawn)
{
    // Holds the web replies back until the player has already left for the login screen.
    web().hold(true);
    reachServerChoice();
    open(ModuleName::LOGIN);
    web().hold(false);
    wait(0.3);

    // The controller keeps the list although its screen is gone, but must not show the
    // announcement.
    EXPECT_EQ(client().GetCtrl<EnterControler>().data.value().size(), 5u);
    EXPECT_FALSE(visible(notice));
    EXPECT_EQ(host().gameDefine.ServerIp, "");
}

TEST_F(ServerChoice, EmptyRepliesAreReportedButAnEmptyAnnouncementIsNot)
{
    web().answer("/select", "[]");
    // A reply without the `tips` key is reported as a missing announcement, while one whose text
    // is empty, as used below, is passed over in silence.
    web().answer("/tips", "{}");
    reachServerChoice();
    EXPECT_THAT(messages(), testing::IsSupersetOf({"无服务器信息!", "无全服公告!"}));
    EXPECT_EQ(text(area), "");

    restart();
    web().answer("/tips", R"({"tips": ""})");
    tap(loginButton);
    wait(0.3);
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_TRUE(tappable(enterButton));
}

} // namespace
} // namespace annals
