/*
 * Covers the ways in: a device's login with its role, the web paths for accounts, and the key that
 * leads from a web sign-up to a game login. Refusals show up as codes in the game's records and as
 * the ret field in the web's JSON. Tests often repeat a request after a failed or competing one,
 * to show what that one left behind. The last tests look at a second login to the same account and
 * at the world a veteran finds.
 */
#include "Server/Wire.h"

#include <regex>

namespace annals::standin {
namespace {

using enum ServerID;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// Takes the first value under that name, quoted or bare, up to the next quote, comma or closing
// brace: from {"ret":"0"} it reads 0. A missing name gives an empty string, because a failed
// search leaves the group unmatched.
std::string field(const std::string& json, const std::string& name)
{
    std::smatch match;
    std::regex_search(json, match, std::regex('"' + name + R"(":"?([^",}]*))"));
    return match[1];
}

TEST(Login, NothingIsServedBeforeItAndARefusalReadsAsAnEmptyRecord)
{
    TestServer server(Preset::New);
    WireClient client(server);
    for (const ServerID service : {PlayerFB, SysDateSyn, CreateRole, ClearCache, ServerID(1)})
        EXPECT_EQ(client.refusal(service), Code::NotLoggedIn);
    EXPECT_FALSE(client.ask<TeamDungeonsData>(FB, 101, 1).has_dungeonsid());

    // Code 2 greets a device that has no role yet. It opens the way to CreateRole, as the next
    // test shows, but other services still treat the client as not logged in.
    EXPECT_EQ(client.ask(Login, 1, "secret", "device", "").code(), 2);
    EXPECT_FALSE(client.record().has_team());
    EXPECT_EQ(client.refusal(SysDateSyn), Code::NotLoggedIn);
}

TEST(Login, ADeviceCreatesOneRoleAndMustBringItsFirstToken)
{
    TestServer server(Preset::New);
    // Exists to hold a name that the second client then tries to take.
    const WireClient other(server, "先来者");
    WireClient client(server);
    const std::int64_t teamId = client.ask(Login, 1, "secret", "device", "").bignum();
    EXPECT_EQ(client.refusal(CreateRole, "先来者", 1), Code::NameTaken);
    for (const std::string& unfit : {std::string(), std::string("a b"), std::string(200, 'x')})
        EXPECT_EQ(client.refusal(CreateRole, unfit, 1), Code::BadRequest);
    EXPECT_EQ(client.ask(CreateRole, "木兰", 0).code(), 0);
    EXPECT_EQ(client.refusal(CreateRole, "又一个", 0), Code::BadRequest);

    const TeamLoadData record = client.record();
    EXPECT_EQ(record.team().teamname(), "木兰");
    EXPECT_EQ(record.team().heros(0).heroid(), 2);
    EXPECT_EQ(record.team().heroindexs_size(), 5);
    EXPECT_EQ(record.dungeons().gateinfo().gateid(), 10101);

    // The wrong token is refused and also ends the login that was there, so the next request is
    // turned away.
    EXPECT_EQ(client.ask(Login, 1, "guess", "device", "").code(), 1);
    EXPECT_EQ(client.refusal(SysDateSyn), Code::NotLoggedIn);
    EXPECT_EQ(client.ask(Login, 1, "", "", "").code(), 1);
    const DefaultData again = client.ask(Login, 1, "secret", "device", "");
    EXPECT_EQ(again.code(), 0);
    EXPECT_EQ(again.bignum(), teamId);
}

TEST(Login, AnAccountNeedsItsPasswordAndThenTheKeyThatWasHandedOut)
{
    TestServer server;
    // In a query, + and %20 both stand for a space and %26 for &. The sign-up with %20 below
    // therefore meets the same name, and the last login matches although its password is encoded
    // differently.
    const std::string first = server->get("/orka/reg?accountName=li+bai&password=p%26ss%20word&source=vzt").body;
    ASSERT_EQ(field(first, "ret"), "0");

    const std::pair<const char*, const char*> results[] = {
        {"/reg_zumet.php?accountName=li%20bai&password=123456", "3"},
        {"/orka/reg?accountName=%E6%9D%8E%E7%99%BD&password=123456", "2"},
        {"/orka/reg?accountName=dufu&password=12345", "2"},
        {"/orka/login?accountName=li+bai&password=p%", "1"},
        {"/orka/login", "1"},
        {"/login_zumet.php?accountName=li+bai&password=p%26ss+word", "0"},
    };
    for (const auto& [target, result] : results)
        EXPECT_EQ(field(server->get(target).body, "ret"), result) << target;

    WireClient client(server);
    // User id, key and time have to belong together: a wrong key fails, and so does the right key
    // with another user's id.
    EXPECT_EQ(client.ask(LoginPC, field(first, "userId"), "0123", field(first, "time")).code(), 1);
    EXPECT_EQ(client.ask(LoginPC, 1001, field(first, "key"), field(first, "time")).code(), 1);
    EXPECT_EQ(client.ask(LoginPC, field(first, "userId"), field(first, "key"), field(first, "time")).code(), 0);
    EXPECT_EQ(client.record().team().helpindex(), 530);

    EXPECT_THAT(server->get("/zumet/server/select?type=0").body, HasSubstr("127.0.0.1"));
    EXPECT_NE(field(server->get("/zumet/server/tips?type=0").body, "tips"), "");
    EXPECT_EQ(server->get("/other").status, 404);
}

TEST(Login, OnlyAGetActsOnAWebPathThatChangesSomething)
{
    TestServer server;
    // The suffix s below makes plain literals std::string, since a braced list in a loop needs a
    // single element type.
    const std::string signUp = "/orka/reg?accountName=wangwei&password=bright+moon";
    for (const std::string& target : {signUp, "/reg_zumet.php?accountName=wangwei&password=bright+moon"s,
             "/orka/login?accountName=wangwei&password=bright+moon"s, "/pay/notify?orderId=1"s})
        EXPECT_EQ(server->head(target).status, 405) << target;
    // The login fails, which proves that the HEAD request to sign up created nothing. It has to
    // come before the GET, which does create the account.
    EXPECT_EQ(field(server->get("/orka/login?accountName=wangwei&password=bright+moon").body, "ret"), "1");
    EXPECT_EQ(field(server->get(signUp).body, "ret"), "0");

    // What only reads is answered.
    EXPECT_EQ(server->head("/zumet/server/select?type=0").body, server->get("/zumet/server/select?type=0").body);
    EXPECT_EQ(server->head("/other").status, 404);
}

TEST(Login, AccountRequestsServedInTurnsSideBySideKeepOneAccountToAName)
{
    TestServer server;
    // Both requests are begun before either is finished, so the second starts while the first has
    // not yet stored its account. The results are joined in the order of the calls.
    const auto inTurns = [&](const std::string& first, const std::string& second) {
        const WebCall one = server->call(first);
        const WebCall other = server->call(second);
        one.meanwhile(); // the passwords' hashes, which a server with threads does outside
        other.meanwhile();
        const std::string answered = field(one.finish().body, "ret");
        return answered + field(other.finish().body, "ret");
    };
    EXPECT_EQ(
        inTurns("/orka/reg?accountName=wangwei&password=mountain", "/orka/reg?accountName=wangwei&password=rivers"),
        "03");
    EXPECT_EQ(
        inTurns("/orka/login?accountName=wangwei&password=rivers", "/orka/login?accountName=wangwei&password=mountain"),
        "10");
}

TEST(Login, TheOlderOfTwoIsToldAndServedNoMore)
{
    TestServer server;
    // Held by pointer so that it can be closed in the middle of the test. Its closing must not log
    // out the newer client on the same account, which the push at the end confirms.
    auto older = std::make_unique<WireClient>(server, "same");
    WireClient newer(server, "same");
    EXPECT_THAT(older->received(), ElementsAre(PlayerFB, LostConn));
    EXPECT_EQ(older->refusal(Guide_Save, 1), Code::NotLoggedIn);

    older.reset();
    server.wait(1);
    newer.arrange([](Player player) { player.grant(item::gold, 1); });
    EXPECT_THAT(newer.received(), testing::Contains(MnyChge));
}

TEST(Login, AVeteranIsReadyAndHasRivalsOnBothSides)
{
    TestServer server;
    WireClient client(server, "one");
    const TeamLoadData record = client.record();
    EXPECT_GE(record.team().heros_size(), 40);
    EXPECT_EQ(record.dungeons().gateinfo().gateid(), 11201);
    EXPECT_EQ(record.dungeons().dungeonslist(10).curlevel(), 4);
    EXPECT_NE(WireClient(server, "two").record().team().teamname(), record.team().teamname());

    client.arrange([](Player player) {
        const auto bots = player.world().bots();
        EXPECT_GE(bots.size(), 80u);
        // The bots are expected strongest first: one near the front beats the player, and one near
        // the end is weak.
        EXPECT_GT(bots[5].power(), player.power());
        EXPECT_LT(bots[bots.size() - 10].power(), 900); // what the tutorial's team can beat
        // Looking a bot up by name has to lead back to that same bot, which fails if two of them
        // share a name.
        for (const Player bot : bots)
            EXPECT_EQ(player.world().playerNamed(bot.name()), bot);
    });
}

} // namespace
} // namespace annals::standin
