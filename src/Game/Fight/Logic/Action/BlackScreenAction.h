#pragma once

#include "Game/Fight/Logic/BaseAction.h"

namespace annals {

/// Darkens the whole screen for its length.
class BlackScreenAction final : public BaseAction {
public:
    using BaseAction::BaseAction;

    void onBegin() override;
    void doAction() override;

private:
    Ref<Node> blackPrefab_;
};

} // namespace annals
