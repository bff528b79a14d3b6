#pragma once

#include "Game/Common/UI/Controler.h"
#include "Game/Login/View/SelectRoleView.h"

namespace annals {

class SelectRoleControler final : public ModuleControler<SelectRoleView> {
public:
    using ModuleControler::ModuleControler;
    static constexpr auto module = ModuleName::SR;

    /// Asks for the role, and goes on into the game once it exists.
    void createRole(const std::string& roleName, Sex sex);
};

} // namespace annals
