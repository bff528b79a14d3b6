/*
 * Walks the login and registration forms against scripted web answers and checks the requests
 * sent, the messages shown and the modules left open. One helper fills either form, since both
 * name their inputs and their button alike. What was sent is handed over and forgotten by the call
 * that reads it, so some tests call it only to clear the record before the step they care about.
 */
#include "Game/Common/Data/TeamData.h"
#include "Game/Login/Logic/Access.h"
#include "Journeys/LoginJourney.h"

namespace annals {
namespace {

const std::string loginForm = "LoginMain(Clone)/LoginDialog(Clone)/Mode/Center/Panel/";
const std::string registerForm = "RegisterMain(Clone)/Mode/Center/Panel/";

class Account : public LoginJourney {
protected:
    Account() { options.set("isSDKLogin=false"); }

    void submit(const std::string& form, std::string_view name, std::string_view password)
    {
        type(form + "InputAccount", name);
        type(form + "InputPassword", password);
        tap(form + "BtnConfirm");
    }

    void openRegistration()
    {
        tap(registerButton);
        waitFor(ModuleName::REG);
    }

    void enterAfterTheAnnouncement()
    {
        waitFor(noticeOk);
        tap(noticeOk);
        enter();
    }
};

TEST_F(Account, RegistersAndReturnsAfterAWrongPassword)
{
    start(Preset::Veteran);
    openRegistration();
    // Three characters miss the minimum of four for the name, while the password just meets its
    // six.
    submit(registerForm, "abc", "123456");
    EXPECT_EQ(message(), "账号和密码分别不小于4位和6位");
    web().takeSent();

    // The password has seven characters and shows as seven stars. In the address its two Chinese
    // characters become six escaped bytes and the underscore %5F, while the name keeps its dot and
    // hyphen and its space turns into a plus.
    submit(registerForm, "a b&c.d-e", "密码_1234");
    EXPECT_EQ(text(registerForm + "InputPassword"), "*******");
    EXPECT_THAT(web().takeSent(),
        ElementsAre("http://127.0.0.1:8080/orka/reg?accountName=a+b%26c.d-e&password=%E5%AF%86%E7%A0%81%5F1234"
                    "&source=vzt&system=Android"));
    EXPECT_EQ(message(), "注册成功");
    EXPECT_THAT(modules(), ElementsAre("Login", "Enter"));
    enterAfterTheAnnouncement();
    EXPECT_THAT(modules(), ElementsAre("Main", "Com")) << "the title went with the servers";
    const std::string role = client().teamData.GetRoleName();

    restart();
    tap(loginButton);
    // The name survives the restart but the password does not, so it has to be typed again.
    EXPECT_EQ(text(loginForm + "InputAccount"), "a b&c.d-e");
    EXPECT_EQ(text(loginForm + "InputPassword"), "");
    submit(loginForm, "a b&c.d-e", "wrong");
    EXPECT_EQ(message(), "账号或密码错误");
    submit(loginForm, "a b&c.d-e", "密码_1234");
    enterAfterTheAnnouncement();
    EXPECT_THAT(modules(), ElementsAre("Main", "Com"));
    EXPECT_EQ(client().teamData.GetRoleName(), role);
}

TEST_F(Account, LogsOutAndInAsSomeoneElseWithoutThePublisher)
{
    start(Preset::Veteran);
    openRegistration();
    submit(registerForm, "first", "123456");
    enterAfterTheAnnouncement();
    const std::string first = client().teamData.GetRoleName();
    // Drops what entering the game sent, so that the next check sees only what DoPay does.
    sent();
    client().get<Access>().DoPay(1003, 10, 60, "", "");
    EXPECT_THAT(sent(), IsEmpty());

    logOut();
    EXPECT_THAT(modules(), ElementsAre("Login"));
    openRegistration();
    // A different password does not help: the name alone decides whether an account is taken.
    submit(registerForm, "first", "654321");
    EXPECT_EQ(message(), "该账号已被注册");
    submit(registerForm, "second", "654321");
    enterAfterTheAnnouncement();

    EXPECT_NE(client().teamData.GetRoleName(), first);
    EXPECT_THAT(texts(), Not(Contains(first)));
    EXPECT_THAT(host().sdk.calls(), IsEmpty());
}

TEST_F(Account, AnInternalBuildAsksTheInternalServiceAndPassesItsTicketOn)
{
    start(Preset::New, {"isRelease=false", "internalAccounts=https://accounts", "internalServerList=http://list"});
    web().answer("/login_zumet.php", R"({"ret": "0", "userId": 42, "key": "signed", "time": 1700000000})");
    tap(loginButton);
    submit(loginForm, "name", "secret");
    waitFor(noticeOk);
    // The order of the three requests is left open.
    EXPECT_THAT(web().takeSent(),
        testing::UnorderedElementsAre(
            "https://accounts/login_zumet.php?accountName=name&password=secret&source=vzt&system=Android",
            "http://list/zumet/server/tips?type=0", "http://list/zumet/server/select?type=0"));

    tap(noticeOk);
    tap(enterButton);
    wait(0.7);
    // The user id, key and time of the web answer go on in this order, joined by the sign Ω; the
    // number 42 arrives as plain text.
    EXPECT_THAT(sent(), ElementsAre("LoginPC 42ΩsignedΩ1700000000"));
    EXPECT_EQ(message(), "账号验证失败");
    EXPECT_THAT(modules(), ElementsAre("Enter"));
}

TEST_F(Account, TheLoginButtonRestsForThreeSecondsWithoutAnAnswer)
{
    start();
    tap(loginButton);
    EXPECT_FALSE(tappable(registerButton));
    // A password of two blanks is turned down on the client, so no request goes out.
    submit(loginForm, "name", "  ");
    EXPECT_EQ(message(), "账号或密码输入非法");
    EXPECT_THAT(web().takeSent(), IsEmpty());
    wait(3);

    web().answer("/orka/login", "<html>");
    submit(loginForm, "name", "secret");
    EXPECT_EQ(message(), "登录服务器拒绝访问!");
    // 2.8 s fall just short of the three seconds and 0.2 more reach them, so the two checks
    // enclose the moment the button comes back.
    wait(2.8);
    EXPECT_FALSE(tappable(loginForm + "BtnConfirm"));
    wait(0.2);
    EXPECT_TRUE(tappable(loginForm + "BtnConfirm"));

    tap(loginForm + "BtnBack");
    EXPECT_TRUE(tappable(registerButton));
}

TEST_F(Account, RegistrationIsSilentAboutAnEmptyAnswerAndLeadsBack)
{
    start();
    openRegistration();
    // An empty object is readable but says nothing, so no message appears, unlike the page that is
    // no JSON in the test above.
    web().answer("/orka/reg", "{}");
    submit(registerForm, "name", "secret");
    EXPECT_EQ(message(), "");
    // Sent straight after the first try: the button here does not rest after such an answer.
    submit(registerForm, "", "secret");
    EXPECT_EQ(message(), "账号或密码输入非法");

    tap(registerForm + "BtnBack");
    EXPECT_THAT(modules(), ElementsAre("Login"));
    EXPECT_TRUE(tappable(loginButton));
}

} // namespace
} // namespace annals
