#pragma once

#include "Game/Common/UI/Script.h"
#include "Game/Login/Logic/ServerInfo.h"

namespace annals {

/// Offers the two most recent servers and the whole list, and closes once one is picked.
class SelectServerPanel final : public Script {
public:
    SelectServerPanel(Client& client, Ref<Node> node, const ServerList& servers);

    Callback<void(const ServerInfo&)> onListed;
    /// A recent server is known only by its id, name and address.
    Callback<void(const ServerInfo&)> onRecent;

private:
    void onDestroy() override;

    void showRecent(int slot);
    void addRow(const ServerInfo& server);

    Ref<Node> panel_ = child("Mode/Center/Panel");
    Ref<Node> rowTemplate_ = panel_->child("ServerTab");
    Ref<Node> grid_ = panel_->child("ScrollViewBG/ScrollView/Panel/Grid");
    Ref<Node> mask_;
};

} // namespace annals
