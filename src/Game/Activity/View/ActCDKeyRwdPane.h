#pragma once

#include "Game/Activity/View/ActPane.h"

namespace annals {

/// The permanent tab: a typed gift code, which the server pays into the bag.
class ActCDKeyRwdPane final : public ActPane {
public:
    ActCDKeyRwdPane(Client& client, Ref<Node> pane);

private:
    void getRwd();
    void getRwdHandle(int code);
};

} // namespace annals
