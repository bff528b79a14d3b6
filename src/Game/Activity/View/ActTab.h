#pragma once

#include "Game/Common/UI/Script.h"

namespace annals {

/// A tab of the events screen's strip.
class ActTab final : public Script {
public:
    ActTab(Client& client, Ref<Node> tab, std::function<void(int actId)> onTap);

    /// Also names the tab's picture after the event.
    void initData(int id);

    int actId = 0;
};

} // namespace annals
