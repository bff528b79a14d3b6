#pragma once

#include "Game/Common/UI/BaseView.h"
#include "Game/Login/Logic/ServerInfo.h"

namespace annals {

/// The choice of a game server.
class EnterView final : public BaseView {
public:
    using BaseView::BaseView;

    void initPanel() override;
    /// Preselects the server entered last, or the first of the list.
    void initData(const ServerList& servers);

    void ShowAnnouncement(std::string_view tips) const;
    /// Records the chosen server as the most recent.
    void SetServerCache() const;
    void enableButtons(bool enabled) const;

private:
    void choose(const ServerInfo& server, std::string_view title);
    void SetAddress(const std::string& address) const;
    ServerInfo withTips(ServerInfo recent) const;
    void CreateSelectServerPanel();
    void enter();

    Ref<Label> title_ = label("Mode/Bottom/Panel/Server/Ribbon/Title");
    Ref<Label> area_ = label("Mode/Bottom/Panel/Server/Well/Area");
    Ref<Node> select_ = child("Mode/Bottom/Panel/Server/BtnSelect");
    Ref<Node> enter_ = child("Mode/Bottom/Panel/BtnEnter");

    ServerList servers_;
    std::optional<ServerInfo> chosen_;
};

} // namespace annals
