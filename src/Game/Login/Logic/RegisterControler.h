/*
 * Ties RegisterView to the REG module; the view itself handles the registration.
 */
#pragma once

#include "Game/Common/UI/Controler.h"
#include "Game/Login/View/RegisterView.h"

namespace annals {

class RegisterControler final : public ModuleControler<RegisterView> {
public:
    using ModuleControler::ModuleControler;
    static constexpr auto module = ModuleName::REG;
};

} // namespace annals
