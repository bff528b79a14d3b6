/*
 * Ties LoginView to the LOGIN module and adds no logic of its own.
 */
#pragma once

#include "Game/Common/UI/Controler.h"
#include "Game/Login/View/LoginView.h"

namespace annals {

class LoginControler final : public ModuleControler<LoginView> {
public:
    using ModuleControler::ModuleControler;
    static constexpr auto module = ModuleName::LOGIN;
};

} // namespace annals
