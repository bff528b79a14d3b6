#pragma once

#include "Game/Common/UI/Script.h"

#include <optional>

namespace annals {

class Sprite;

/// What the events screen asks of the pane of its open tab.
class ActPane : public Script {
public:
    ActPane(Client& client, Ref<Node> pane, std::optional<int> actId)
        : Script(client, std::move(pane))
        , actId(actId)
    {
    }

    /// Asks the server for the pane's progress, which lands in the rows that the pane has.
    virtual void request() {}

    /// The event that the pane shows; the gift-code pane has none.
    const std::optional<int> actId;

protected:
    /// Shows the rule text while the control is held.
    void showRuleWhilePressed(const Ref<Node>& control, std::string rule) const;
    /// The configuration string of this pane's event.
    std::string config() const;
};

} // namespace annals
