#pragma once

#include "Game/Common/UI/Controler.h"
#include "Game/Role/View/RoleView.h"

namespace annals {

/// The role's profile. It asks the server for nothing: the player's record holds all that it shows.
class RoleControler final : public ModuleControler<RoleView> {
public:
    using ModuleControler::ModuleControler;
    static constexpr auto module = ModuleName::ROLE;
};

} // namespace annals
