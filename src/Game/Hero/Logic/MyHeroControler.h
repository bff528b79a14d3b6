/*
 * Binds the shared sort-choice handling of HeroListControler to MyHeroView and the module MH.
 */
#pragma once

#include "Game/Hero/Logic/HeroListControler.h"
#include "Game/Hero/View/MyHeroView.h"

namespace annals {

class MyHeroControler final : public HeroListControler<MyHeroView, ModuleName::MH> {
public:
    using HeroListControler::HeroListControler;
};

} // namespace annals
