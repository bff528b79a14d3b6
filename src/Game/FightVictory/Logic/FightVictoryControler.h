#pragma once

#include "Game/Common/UI/Controler.h"
#include "Game/FightVictory/View/FightVictoryView.h"

namespace annals {

/// The victory screen over the battle. Leaving it returns to the module that started the battle, which is told.
class FightVictoryControler final : public ModuleControler<FightVictoryView> {
public:
    using ModuleControler::ModuleControler;
    static constexpr auto module = ModuleName::WIN;

    /// The three ways back: a tap without rewards, a tap beside the rewards, or one of the rewards' buttons.
    enum class Exit { Plain, Beside, Button };
    void leave(Exit exit);

    /// At the frontier's fifth gate the client moves its campaign on at once, before the server's next reply.
    void advanceCampaign();
};

} // namespace annals
