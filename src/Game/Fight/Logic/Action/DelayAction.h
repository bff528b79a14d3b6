#pragma once

#include "Game/Fight/Logic/BaseAction.h"

namespace annals {

/// Shows nothing: it only holds back the actions that wait for it.
class DelayAction final : public BaseAction {
public:
    using BaseAction::BaseAction;

    void onBegin() override
    {
        BaseAction::onBegin();
        doAction();
    }
};

} // namespace annals
