/*
 * Shows the recent servers in fixed tabs and the whole list as rows cloned from a template. The
 * constructor builds it all, while `onListed` and `onRecent` are assigned afterwards by the
 * creator and have to be set before a click. A pick is reported first, and then the panel destroys
 * itself and takes its mask along.
 */
#include "Game/Login/View/SelectServerPanel.h"

#include "Game/Login/Logic/RecentServers.h"
#include "Host/Scene/Panel.h"
#include "Host/Widgets/Grid.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/Sprite.h"

namespace annals {
namespace {

// One fewer than the history keeps. A higher number needs a further tab node, such as
// RecentServerTab_3.
constexpr int recentShown = 2;

// A status without an entry, such as New or Unknown, leaves the sprite of the row template as it
// is.
constexpr std::pair<ServerStatus, std::string_view> lamps[] = {
    {ServerStatus::Gray, "Server_Gray"},
    {ServerStatus::Green, "Server_Green"},
    {ServerStatus::Red, "Server_Red"},
};

} // namespace

SelectServerPanel::SelectServerPanel(Client& client, Ref<Node> node, const ServerList& servers)
    : Script(client, std::move(node))
    , mask_(client.viewUtil.showScreenMask())
{
    mask_->require<Panel>()->depth = 0;
    client.viewUtil.sortLayerOrder(mask_, LayerName::Dialog);
    client.viewUtil.sortLayerOrder(gameObject, LayerName::Top);

    for (int slot = 1; slot <= recentShown; ++slot)
        showRecent(slot);
    for (const ServerInfo& server : servers)
        addRow(server);
    grid_->require<Grid>()->reposition();
    onClick("Mode/Bottom/Panel/BtnClose", [this] { gameObject->destroy(); });
}

void SelectServerPanel::onDestroy()
{
    // The click handlers destroy only the panel's own node, so the mask has to be removed here.
    mask_->destroy();
}

void SelectServerPanel::showRecent(int slot)
{
    const std::optional<ServerInfo> server = RecentServers(client.simpleCache).at(slot);
    const Ref<Node> tab = panel_->child(fmt::format("RecentServer/RecentServerTab_{}", slot));
    tab->child("Label")->require<Label>()->setText(server ? server->caption() : "无上次登录");
    // The handler keeps its own copy of `server`, since the local one is gone by the time of a
    // click.
    onClick(tab, [this, server] {
        if (!server)
            return client.viewUtil.showMsg("请选择下方服务器!");
        // The pick is reported before the panel goes, while the captured server is still there to
        // be read.
        onRecent(*server);
        gameObject->destroy();
    });
}

void SelectServerPanel::addRow(const ServerInfo& server)
{
    const Ref<Node> row = rowTemplate_->clone();
    row->hangUnder(grid_);
    // Counted after the row is hung, so in an empty grid the first row becomes ServerTab_1.
    row->setName(fmt::format("ServerTab_{}", grid_->childCount()));
    row->setActive(true);

    row->child("Label")->require<Label>()->setText(server.caption());
    row->child("New")->setActive(server.status == ServerStatus::New);
    for (const auto& [status, lamp] : lamps)
        if (status == server.status)
            row->child("Sprite")->require<Sprite>()->setSprite(lamp);

    onClick(row, [this, server] {
        onListed(server);
        gameObject->destroy();
    });
}

} // namespace annals
