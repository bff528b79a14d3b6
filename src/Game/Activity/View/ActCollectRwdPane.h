#pragma once

#include "Game/Activity/View/ActPane.h"
#include "Protocol/Records.h"
#include "Records/Active.pb.h"

namespace annals {

/// Owning four given heroes pays a fifth.
class ActCollectRwdPane final : public ActPane {
public:
    ActCollectRwdPane(Client& client, Ref<Node> pane);

    void request() override;

private:
    void setData(const CollectActiveMain& reply);
    void setButton(bool claimed);
    void getRwd();
    void getRwdHandle(int code);

    /// One for each hero of the configuration, in its order.
    std::vector<Ref<Sprite>> marks_;
};

} // namespace annals
