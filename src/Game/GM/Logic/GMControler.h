/*
 * Ties the debug console's view to the module name it opens under.
 */
#pragma once

#include "Game/Common/UI/Controler.h"
#include "Game/GM/View/GMView.h"

namespace annals {

class GMControler final : public ModuleControler<GMView> {
public:
    using ModuleControler::ModuleControler;
    static constexpr auto module = ModuleName::GM;
};

} // namespace annals
