/*
 * Offers a cache-clearing button and a few quick logins with account ids taken from the global
 * debug settings. A quick login connects first, sends the login from the connection's callback and
 * then closes the view.
 */
#include "Game/GM/View/GMView.h"

#include "Game/Common/Global.h"
#include "Game/Common/Network/Network.h"
#include "Records/Default.pb.h"

namespace annals {
namespace {

constexpr std::size_t quickLogins = 3;

} // namespace

void GMView::initPanel()
{
    shadeOpacity = true;
    onClick("Centent/btn_clear", [this] { clearCache(); });
    for (std::size_t index = 0; index < quickLogins; ++index)
        addQuickLogin(index);
}

void GMView::addQuickLogin(std::size_t index)
{
    const std::vector<std::string>& ids = client.global.debugAccountIds;
    const std::string accountId = index < ids.size() ? ids[index] : "";
    // The buttons are numbered from 1, so index 0 is "btn_id1". The lookup must come before the
    // renaming below, which replaces that name.
    const Ref<Node> button = child(fmt::format("Centent/btn_id{}", index + 1));
    if (!accountId.empty())
        button->setName(accountId);
    onClick(button, [=, this] { client.network.DoConnect(whileOpen([=, this](bool) { reqLogin(accountId); })); });
}

void GMView::clearCache()
{
    // The callback uses only the log and belongs to the client, so it does not need this view.
    client.network.SendMoData<DefaultData>(ServerID::ClearCache, {},
        client.owned([&log = client.host.log](const DefaultData&) { log.info("清理成功~~"); }));
}

void GMView::reqLogin(const std::string& accountId)
{
    const std::string& signature = client.global.debugSignature;
    client.network.SendMoData(ServerID::Login, {accountId, signature, signature});
    closeView();
}

} // namespace annals
