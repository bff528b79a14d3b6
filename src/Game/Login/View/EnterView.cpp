/*
 * Holds the server list and the chosen server for the screen that leads into the game. `initData`
 * preselects a server and the picker can replace it; both go through `choose`, which keeps the
 * caption, the choice and the host's address in step. `enter` then logs in through EnterControler,
 * by way of the server's announcement if it has one.
 */
#include "Game/Login/View/EnterView.h"

#include "Game/Common/Global.h"
#include "Game/Login/Logic/EnterControler.h"
#include "Game/Login/Logic/RecentServers.h"
#include "Game/Login/View/SelectServerPanel.h"
#include "Host/Widgets/Button.h"
#include "Host/Widgets/Label.h"

namespace annals {
namespace {

/// What the server picker calls the server that was chosen.
constexpr auto recentTitle = "本次登录";

} // namespace

void EnterView::initPanel()
{
    onClick(select_, [this] { CreateSelectServerPanel(); });
    onClick(enter_, [this] { enter(); });
}

void EnterView::initData(const ServerList& servers)
{
    // An empty list leaves the earlier list and choice as they were.
    if (servers.empty())
        return;

    servers_ = servers;
    if (const std::optional<ServerInfo> last = RecentServers(client.simpleCache).last())
        choose(withTips(*last), "上次登录");
    else
        choose(servers_.front(), "区服选取");
}

void EnterView::choose(const ServerInfo& server, std::string_view title)
{
    chosen_ = server;
    title_->setText(title);
    area_->setText(server.caption());
    SetAddress(server.serverIp);
}

// A ServerInfo brings no port of its own, so the same global port is set for whichever server is
// chosen.
void EnterView::SetAddress(const std::string& address) const
{
    client.host.gameDefine.ServerIp = address;
    client.host.gameDefine.ServerPort = client.global.gamePort;
}

// The recent servers are stored without tips, so these come from the listed server with the same
// address. One that is no longer listed keeps empty tips and is entered without an announcement.
ServerInfo EnterView::withTips(ServerInfo recent) const
{
    for (const ServerInfo& listed : servers_)
        if (listed.serverIp == recent.serverIp)
            recent.tips = listed.tips;
    return recent;
}

void EnterView::CreateSelectServerPanel()
{
    auto& picker = create<SelectServerPanel>("UI/SelectServer", gameObject, servers_);
    picker.onListed = whileOpen([this](const ServerInfo& server) { choose(server, recentTitle); });
    // A listed server already carries its tips; a recent one has to look them up first.
    picker.onRecent = whileOpen([this](const ServerInfo& server) { choose(withTips(server), recentTitle); });
}

void EnterView::enter()
{
    const Action logIn = whileOpen([this] { client.GetCtrl<EnterControler>().Login(true); });
    if (!chosen_ || chosen_->tips.empty())
        return logIn();

    // The login now waits on the announcement panel, so both buttons are disabled to keep the
    // player from entering twice or changing the server meanwhile.
    enableButtons(false);
    client.viewUtil.comAnnouncePanel(chosen_->tips, logIn);
}

void EnterView::enableButtons(bool enabled) const
{
    for (const Ref<Node>& button : {enter_, select_})
        EnableButton(button, enabled ? ButtonState::Normal : ButtonState::Disabled, enabled);
}

void EnterView::ShowAnnouncement(std::string_view tips) const
{
    if (!tips.empty())
        client.viewUtil.comAnnouncePanel(tips);
}

void EnterView::SetServerCache() const
{
    if (chosen_)
        RecentServers(client.simpleCache).record(*chosen_);
}

} // namespace annals
