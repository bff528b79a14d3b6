#pragma once

#include "Game/Fight/Logic/BaseAction.h"

namespace annals {

/// Fades its figures out or in over its length, hiding their shadows while they are gone.
class AlphaAction final : public BaseAction {
public:
    AlphaAction(FightControler& fight, bool isShow)
        : BaseAction(fight)
        , isShow(isShow)
    {
    }

    /// Fades in; otherwise out.
    const bool isShow;

    void onBegin() override;
    void doAction() override;
};

} // namespace annals
