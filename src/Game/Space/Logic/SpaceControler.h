/*
 * Ties SpaceView to the SPACE module and leaves the rest to ModuleControler.
 */
#pragma once

#include "Game/Common/UI/Controler.h"
#include "Game/Space/View/SpaceView.h"

namespace annals {

class SpaceControler final : public ModuleControler<SpaceView> {
public:
    using ModuleControler::ModuleControler;
    static constexpr auto module = ModuleName::SPACE;
};

} // namespace annals
