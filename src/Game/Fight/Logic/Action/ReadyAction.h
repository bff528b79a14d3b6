#pragma once

#include "Game/Fight/Logic/BaseAction.h"

namespace annals {

/// The signal that opens every battle; it lasts as long as its effect.
class ReadyAction final : public BaseAction {
public:
    using BaseAction::BaseAction;

    void onBegin() override;
    void onEnd() override;
    void doAction() override;

private:
    Ref<Node> go_;
};

} // namespace annals
