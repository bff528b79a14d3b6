/*
 * Ties TreasureView to the TR module and leaves the rest to ModuleControler.
 */
#pragma once

#include "Game/Common/UI/Controler.h"
#include "Game/Treasure/View/TreasureView.h"

namespace annals {

class TreasureControler final : public ModuleControler<TreasureView> {
public:
    using ModuleControler::ModuleControler;
    static constexpr auto module = ModuleName::TR;
};

} // namespace annals
