/*
 * Leads the player from the server list into the game. Login sends the stored credentials over a
 * new connection, or skips that step when no reconnect is asked for; receiveVerdict then sorts the
 * answer, requestRecord fetches the player's record and enterGame opens the screens. The openAgain
 * flag is handed through all these steps, because it matters at the end, where it chooses between
 * the player's current screen and the first one.
 */
#include "Game/Login/Logic/EnterControler.h"

#include "Define/Calls.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Common/Global.h"
#include "Game/Common/Network/Network.h"
#include "Game/Common/UI/ViewManager.h"
#include "Game/Login/Logic/Access.h"
#include "Game/Login/Logic/WebReplies.h"

namespace annals {
namespace {

// The codes of the server's login reply; the numbers are part of the protocol and must not be
// changed here alone.
enum class Verdict { KnownRole = 0, Refused = 1, NoRoleYet = 2 };

constexpr double enteringSeconds = 0.3;
constexpr auto serverListPath = "/zumet/server/select?type=0";
constexpr auto announcementPath = "/zumet/server/tips?type=0";

} // namespace

void EnterControler::Start()
{
    fetchServers(client.global.serverListAddress(), [this] { showData(); });
}

// Fetches twice: the list from the given service is stored, then Start asks the global address and
// shows that result. If the first list is empty, Start does not run.
void EnterControler::GetServerInfo(const std::string& service)
{
    fetchServers(service, [this] { Start(); });
}

void EnterControler::fetchServers(const std::string& service, std::function<void()> then)
{
    RequestURL(client.host, service + serverListPath, owned([this, then](const std::string& text) {
        ServerList servers = readServerList(text);
        // An empty list ends here, so the old data stay and the follow-up step is not taken.
        if (servers.empty())
            return client.viewUtil.showMsg("无服务器信息!");
        data = std::move(servers);
        then();
    }));
}

void EnterControler::GetAnnouncementInfo(const std::string& service)
{
    RequestURL(client.host, service + announcementPath, owned([this](const std::string& text) {
        const std::optional<std::string> tips = readAnnouncement(text);
        if (!tips)
            client.viewUtil.showMsg("无全服公告!");
        else if (view)
            view->ShowAnnouncement(*tips);
    }));
}

// The buttons are freed before a repeated attempt, not after it, so the player can act even if no
// answer comes. Without reconnect the credentials are not sent, so the connection must have been
// accepted already.
void EnterControler::Login(bool reconnect, bool openAgain)
{
    if (openAgain)
        allowAnotherTry();
    if (reconnect)
        client.network.DoConnect(owned([=, this](bool) { sendCredentials(openAgain); }));
    else
        requestRecord(openAgain);
}

// A role that has yet to be created counts as not accepted here, although receiveVerdict treats it
// as a valid login.
bool EnterControler::acceptsLogin(const Session& reply) const
{
    return Verdict(client.network.GetProtoTable<DefaultData>(reply).code()) == Verdict::KnownRole;
}

void EnterControler::sendCredentials(bool openAgain)
{
    const auto onReply = owned([=, this](const DefaultData& reply) { receiveVerdict(reply, openAgain); });
    const LoginData& login = client.playerData.getLoginData();
    // std::get_if gives null for a kind that is not held, so at most one message goes out, with
    // the fields of the matching kind.
    if (const auto* sdk = std::get_if<SdkLoginData>(&login))
        client.network.SendMoData<DefaultData>(
            ServerID::Login, {sdk->packageId, sdk->token, sdk->uid, sdk->exInfo}, onReply);
    else if (const auto* account = std::get_if<AccountLoginData>(&login))
        client.network.SendMoData<DefaultData>(
            ServerID::LoginPC, {account->userId, account->key, account->timestamp}, onReply);
}

void EnterControler::receiveVerdict(const DefaultData& reply, bool openAgain)
{
    // Both good verdicts return from inside the switch. A refusal shows its message and then frees
    // the buttons; a code outside the enum, such as 7, frees them without a message.
    switch (Verdict(reply.code())) {
    case Verdict::KnownRole:
        client.playerData.SetRoleTeamId(reply.bignum());
        // The view may be gone, as a login can be repeated from inside the game.
        if (view)
            view->SetServerCache();
        return requestRecord(openAgain);
    case Verdict::NoRoleYet:
        client.playerData.SetRoleTeamId(reply.bignum());
        return client.viewUtil.gotoViewWhenFree(ModuleName::SR, {});
    case Verdict::Refused: client.viewUtil.showMsg("账号验证失败"); break;
    }
    allowAnotherTry();
}

void EnterControler::requestRecord(bool openAgain)
{
    client.network.SendMoData<TeamLoadData>(
        ServerID::PlayerFB, {}, owned([=, this](const TeamLoadData& record) { enterGame(record, openAgain); }));
}

void EnterControler::enterGame(const TeamLoadData& record, bool openAgain)
{
    // A refusal reads as an empty record, which must not replace the player's.
    if (!record.has_team())
        return client.viewUtil.CreateLostBoard(LostKind::Disconnected);

    client.playerData.fillFromLogin(record);
    client.network.ReqGotHeroInfo();
    client.network.ReqGetSysDate();
    client.network.ReqActInfo();
    reportEntry();

    // The screens open on the connection that brought the record: once it is lost, the way back from the lost board
    // decides where the player goes, and the title that it may have opened must not end up beneath the game.
    const Action enter = owned([=, this] {
        // Reopening is tried if it was asked for and the current screen still exists; otherwise
        // the player starts at the first screen as in a fresh login.
        if (openAgain && canOpenAgain())
            client.viewUtil.openCurView();
        else
            client.viewManager.whenFree(client.host.net.whileConnected(Action(owned([this] { openFirstScreen(); }))));
    });
    // The connection is guarded over two waits: this wrapper covers the 0.3 seconds, the inner one
    // the time until the view manager is free.
    client.host.calls.invokeCall(enteringSeconds, client.host.net.whileConnected(enter));
}

void EnterControler::reportEntry()
{
    client.get<Access>().submitData(QuiloGameData::ENTER_GAME);
    // A record without the role's hero reports level 0. The analytics call and the flag below are
    // reached with or without the SDK, while submitData does nothing without it.
    const std::optional<HeroData> role = client.teamData.getMyRoleHeroData();
    client.host.analytics.playerLevel(role ? role->level() : 0);
    client.host.gameDefine.EnterGame = true;
}

/// A time-out during role creation leaves no screen to return to: the role exists now.
bool EnterControler::canOpenAgain() const
{
    // The order of the tests matters: the optional must hold a value before it is read.
    const std::optional<ModuleName> current = client.viewManager.currentModule;
    return current && current != ModuleName::SR && client.viewManager.isExistView(*current);
}

void EnterControler::openFirstScreen()
{
    // Capturing this reference in the callbacks below refers to the client's own ViewUtil, not to
    // the local name, so it stays valid after the method returns.
    ViewUtil& views = client.viewUtil;
    // A registration leads to the servers over the title, which must not stay beneath the game.
    const Action closeLoginScreens = owned([&views] {
        views.closeView(ModuleName::ENTER);
        views.closeView(ModuleName::SR);
        views.closeView(ModuleName::LOGIN);
    });
    // An unfinished tutorial opens first and the main screen follows from its callback. Either way
    // the login screens are closed from the main screen's callback, so they stay until it has
    // opened.
    if (client.playerData.guideNotEnd())
        views.openView(
            ModuleName::GUIDE, true, owned([=, &views] { views.openView(ModuleName::MAIN, true, closeLoginScreens); }));
    else
        views.openView(ModuleName::MAIN, false, closeLoginScreens);
}

// Does nothing when the login comes from elsewhere and this screen is not open.
void EnterControler::allowAnotherTry()
{
    if (view)
        view->enableButtons(true);
}

} // namespace annals
