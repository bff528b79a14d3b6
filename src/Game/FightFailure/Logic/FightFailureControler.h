#pragma once

#include "Game/Common/UI/Controler.h"
#include "Game/FightFailure/View/FightFailureView.h"

namespace annals {

/// The defeat screen over the battle. Early defeats are counted for a one-off hint.
class FightFailureControler final : public ModuleControler<FightFailureView> {
public:
    using ModuleControler::ModuleControler;
    static constexpr auto module = ModuleName::FAIL;

    /// Before the first chapter is cleared; the hint follows the first two.
    void countDefeat();
    void leave();

private:
    bool isEarly() const;
};

} // namespace annals
