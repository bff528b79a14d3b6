/*
 * Binds the shared hero list controller to HeroChangeView and module HC, adding nothing else.
 */
#pragma once

#include "Game/Hero/Logic/HeroListControler.h"
#include "Game/Hero/View/HeroChangeView.h"

namespace annals {

class HeroChangeControler final : public HeroListControler<HeroChangeView, ModuleName::HC> {
public:
    using HeroListControler::HeroListControler;
};

} // namespace annals
