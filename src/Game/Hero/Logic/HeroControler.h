/*
 * Ties HeroView to module HERO and leaves all other behaviour to the base controller.
 */
#pragma once

#include "Game/Common/UI/Controler.h"
#include "Game/Hero/View/HeroView.h"

namespace annals {

class HeroControler final : public ModuleControler<HeroView> {
public:
    using ModuleControler::ModuleControler;
    static constexpr auto module = ModuleName::HERO;
};

} // namespace annals
