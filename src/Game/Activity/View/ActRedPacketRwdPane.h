#pragma once

#include "Game/Activity/View/ActPane.h"

namespace annals {

/// Two drops of red packets an evening: which one is open, and the grab.
class ActRedPacketRwdPane final : public ActPane {
public:
    ActRedPacketRwdPane(Client& client, Ref<Node> pane);

    void request() override;

private:
    void setData(int step);
    void getRwd();
    void getRwdHandle(int code);
};

} // namespace annals
