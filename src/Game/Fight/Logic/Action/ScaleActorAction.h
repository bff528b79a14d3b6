#pragma once

#include "Game/Fight/Logic/BaseAction.h"

namespace annals {

/// Resizes its figures' bodies for the rest of the battle.
class ScaleActorAction final : public BaseAction {
public:
    using BaseAction::BaseAction;

    void onBegin() override;
    void doAction() override;
};

} // namespace annals
